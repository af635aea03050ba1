#pragma once
// The pages of the preferences, apart from the aspect table (app/AspDefPagina.h). The help
// context of each page is the one its Help button opens while it is shown.

#include <QString>
#include <array>
#include <functional>
#include <string>

#include "app/VoorkeurPagina.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

class QComboBox;

namespace orvan {

// The colour and bitmap choosers the pages open; tests replace them. A chooser returns false when
// the user cancelled.
using TKleurKiezer = std::function<bool(QWidget* ouder, TKleur& kleur)>;
using TBitmapKiezer = std::function<bool(QWidget* ouder, std::string& pad)>;
TKleurKiezer& KleurKiezer();
TBitmapKiezer& BitmapKiezer();

// House system, node, composite start house and primary direction system.
class TBerekeningenPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5005;
  explicit TBerekeningenPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  TKeuzeGroep* HuisSys;
  TKeuzeGroep* Knoop;
  TKeuzeGroep* Komposiet;
  TKeuzeGroep* PrimDir;
};

// The kinds of sensitive points.
class TGevPtnPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5090;
  explicit TGevPtnPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  TVinkGroep* Soorten;
};

// Transit and midpoint orbs and the width factor of the transit concentration chart.
class TOrbsPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5080;
  explicit TOrbsPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  bool Controleer() override;
  void Labels() override;
  QLineEdit* TraOrb;
  QLineEdit* MidOrb;
  QLineEdit* BrFac;

 private:
  QLabel* traLabel_;
  QLabel* midLabel_;
  QLabel* brFacLabel_;
};

// The weights of the fifteen counted objects, with their total.
class TGewichtenPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5050;
  static constexpr int MaxGewicht = 1000;
  explicit TGewichtenPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  // Reads the cells (one that holds no whole number 0..1000 is emptied and counts 0) and shows the
  // total; returns it.
  int Tel();
  QTableWidget* Grid;
  QLabel* Totaal;
};

// Colours of the wheel: planet glyphs, circles, houses, elements and each body, and a palette
// that sets them all at once.
class TKleurPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5070;
  static constexpr int AantalAlgemeen = 8;   // the colours before the bodies in the list
  explicit TKleurPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  // Opens the colour chooser for the chosen entry.
  void VeranderKlik();
  TKleur Kleur(int rij) const;
  // Sets every colour of the list to palette `palet` (TPalet); the user's own colours are the
  // entry after the palettes, chosen by changing a single colour.
  void KiesPalet(int palet);
  QListWidget* Lijst;
  QLabel* Staal;
  QPushButton* Verander;
  QComboBox* Palet;

 private:
  TKleur& KleurVan(int rij);
  void ToonStaal();
  void ToonPalet();
  TKleuren kleuren_;
};

// What the wheel shows: rotation, house numbers, sensitive point ticks, the bodies, whose aspects,
// and the Pluto glyph of the symbol set.
class TTekeningPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5021;
  explicit TTekeningPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  TKeuzeGroep* Rotatie;
  QCheckBox* HuisNummering;
  TKeuzeGroep* Streepjes;
  TVinkGroep* PlaOpTek;
  TVinkGroep* AspOpTek;
  TKeuzeGroep* Symbolen;
};

// The planet and sign glyph bitmaps.
class TSymbolenPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5100;
  explicit TSymbolenPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  // Opens the bitmap chooser for the chosen glyph.
  void VeranderKlik();
  // The bitmap of list row `rij`: the signs 1..12 first, then the bodies 1..13.
  const std::string& Pad(int rij) const;
  QListWidget* Lijst;
  QLabel* Voorbeeld;
  QLabel* PadLabel;
  QPushButton* Verander;

 private:
  std::string& PadVan(int rij);
  void ToonVoorbeeld();
  std::array<std::string, TInstellingen::AantalPla + 1> pla_;
  std::array<std::string, TInstellingen::AantalTekens + 1> teken_;
};

// Black or white background of the chart screens.
class TGrafAchtergrondPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5060;
  explicit TGrafAchtergrondPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  TKeuzeGroep* GrafSchermen;
};

// Day before month or month before day.
class TDatumformaatPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5400;
  explicit TDatumformaatPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  TKeuzeGroep* Formaat;
};

// The four lines of personal information printed on charts.
class TPersInfoPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5500;
  explicit TPersInfoPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  std::array<QLineEdit*, 5> Lijn{};   // lines 1..4

 private:
  QLabel* uitleg_;
  std::array<QLabel*, 5> labels_{};
};

// Print margins, colour or black and white, portrait or landscape.
class TGrafAfdrukPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 5550;
  explicit TGrafAfdrukPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  std::array<QSpinBox*, 4> Marge{};   // left, top, right, bottom
  TKeuzeGroep* Kleur;
  TKeuzeGroep* Richting;

 private:
  QGroupBox* margeGroep_;
  std::array<QLabel*, 4> labels_{};
};

// Where reports open, and the transiting planet's name in interpretation lists.
class TTekstAfdrukPagina : public TVoorkeurPagina {
 public:
  static constexpr std::int32_t Help = 3900;
  explicit TTekstAfdrukPagina(QWidget* parent = nullptr);
  void Laad(const TInstellingen& s) override;
  void Bewaar(TInstellingen& s) const override;
  void Labels() override;
  TKeuzeGroep* UitvoerRapport;
  QCheckBox* ToonPlaInTraLijst;
};

}  // namespace orvan
