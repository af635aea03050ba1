#pragma once
// The option dialogs asked before a list of transits ('T'), secondary progressions ('S') or
// primary directions ('P'): which moving objects take part (TraObj, SekProgObj, PrimDirObj of the
// settings), which contacts are shown (the ts settings) and, for the birthday lists, the age
// range. Each dialog fills itself from the settings when it is shown and writes them back only on
// OK; Cancel changes nothing.

#include <cstdint>

#include "shell/ui/BasisDialoog.h"

class QCheckBox;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace orvan {

// Help contexts of the list options and of the birthday list options.
inline constexpr std::int32_t HelpTraProgDirOpties = 3210;
inline constexpr std::int32_t HelpVerjaardagOpties = 3220;

// The object list shared by every options dialog: the kind, its objects with their check boxes and
// the changed flag.
class TQ4AbstractTraProgDirPerOptForm : public TBasisDialoogForm {
  Q_OBJECT

 public:
  explicit TQ4AbstractTraProgDirPerOptForm(QWidget* parent = nullptr);

  // Sets the kind ('T', 'S' or 'P'; another letter is taken as 'T') and with it the number of
  // listed objects: 13 for transits, 19 otherwise.
  void ZetLijstSoort(char soort);
  char LijstSoort() const { return soort_; }
  int AantalObjekten() const { return soort_ == 'T' ? 13 : 19; }
  // The object number of list row 0..AantalObjekten()-1.
  int ObjectVanRij(int rij) const;

  // Whether the user changed any choice since the dialog was last shown.
  bool Gewijzigd() const { return gewijzigd_; }

  QListWidget* ObjectLijst() const { return lijst_; }
  QLabel* ObjectLabel() const { return lijstLabel_; }

 protected:
  void Labels() override;
  // Fills the controls from the settings; derived dialogs add their own controls.
  virtual void Vul();
  // Writes the controls back into the settings (on OK only).
  virtual void Bewaar();
  // For derived dialogs: a control was changed by the user.
  void Wijziging();

  void showEvent(QShowEvent* event) override;
  // OK writes the choices back before the dialog closes.
  void done(int resultaat) override;

  // The layout of Inhoud(), beside which derived dialogs put their groups.
  QHBoxLayout* Rij() const { return rij_; }

 private:
  char soort_ = 'T';
  bool gewijzigd_ = false;
  bool vullen_ = false;
  QLabel* lijstLabel_;
  QListWidget* lijst_;
  QHBoxLayout* rij_;
};

// The options of the period lists (help context 3210): the objects and the "show" group.
class TQ4TraProgDirPerOptForm : public TQ4AbstractTraProgDirPerOptForm {
  Q_OBJECT

 public:
  explicit TQ4TraProgDirPerOptForm(QWidget* parent = nullptr);

  using TQ4AbstractTraProgDirPerOptForm::ZetLijstSoort;
  // As ZetLijstSoort (soort), with the cusp and ingress boxes shown or hidden.
  void ZetLijstSoort(char soort, bool toonKuspenEnIntrede);
  bool ToonKuspenEnIntrede() const { return toonKuspen_; }

  QGroupBox* ToonGroep() const { return toonGroep_; }
  QCheckBox* MajeurBox() const { return majeur_; }
  QCheckBox* MineurBox() const { return mineur_; }
  QCheckBox* MidpuntenBox() const { return midpunten_; }
  QCheckBox* KuspenBox() const { return kuspen_; }
  QCheckBox* IntredeBox() const { return intrede_; }

 protected:
  void Labels() override;
  void Vul() override;
  void Bewaar() override;

 private:
  bool toonKuspen_ = true;
  QGroupBox* toonGroep_;
  QCheckBox* majeur_;
  QCheckBox* mineur_;
  QCheckBox* midpunten_;
  QCheckBox* kuspen_;
  QCheckBox* intrede_;
};

// The options of the birthday lists (help context 3220): the objects and the age range, which is
// kept for the run only (VerjaardagBereik).
class TQ4VerjProgDirOptDlg : public TQ4AbstractTraProgDirPerOptForm {
  Q_OBJECT

 public:
  explicit TQ4VerjProgDirOptDlg(QWidget* parent = nullptr);

  QGroupBox* LeeftijdGroep() const { return leeftijdGroep_; }
  QSpinBox* VanEdit() const { return van_; }
  QSpinBox* TotEdit() const { return tot_; }

 protected:
  void Labels() override;
  void Vul() override;
  void Bewaar() override;

 private:
  QGroupBox* leeftijdGroep_;
  QLabel* vanLabel_;
  QLabel* totLabel_;
  QLabel* eenheidLabel_;
  QSpinBox* van_;
  QSpinBox* tot_;
};

// The options of the circular graphic ephemeris: the transiting objects 1..13 of TraObj.
class TQ4PerTraRondTekOptDlg : public TQ4AbstractTraProgDirPerOptForm {
  Q_OBJECT

 public:
  explicit TQ4PerTraRondTekOptDlg(QWidget* parent = nullptr);
};

}  // namespace orvan
