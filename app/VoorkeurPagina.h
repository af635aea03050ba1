#pragma once
// One page of the preferences: the controls of a group of settings. A page copies its settings
// from a settings record when the dialog is shown (Laad), checks its value fields (Controleer,
// which shows the message and puts the focus on the field at fault) and copies them back into a
// record when OK is pressed (Bewaar). Each page edits only its own settings.

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "shell/Instellingen.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;

namespace orvan {

// The text of a translation key as a QString.
QString VkTekst(const char* sleutel);
// The texts of several keys, in their order (the items of a drop-down or a radio group).
QStringList VkTeksten(std::initializer_list<const char*> sleutels);

class TVoorkeurPagina : public QWidget {
  Q_OBJECT

 public:
  // `titelSleutel` is the page's title in the page list; `help` its help context.
  TVoorkeurPagina(const char* naam, const char* titelSleutel, std::int32_t help,
                  QWidget* parent = nullptr);

  const char* TitelSleutel() const { return titel_; }
  std::int32_t HelpContext() const { return help_; }

  virtual void Laad(const TInstellingen& s) = 0;
  virtual void Bewaar(TInstellingen& s) const = 0;
  // True when every value field holds a valid value; otherwise the message has been shown and the
  // field at fault has the focus.
  virtual bool Controleer() { return true; }
  // Captions from the language table.
  virtual void Labels() = 0;

 private:
  const char* titel_;
  std::int32_t help_;
};

// A titled group of radio buttons, one of which is chosen.
class TKeuzeGroep : public QGroupBox {
  Q_OBJECT

 public:
  TKeuzeGroep(const char* naam, int aantal, QWidget* parent = nullptr, int kolommen = 1);
  void ZetTeksten(const QString& titel, const QStringList& teksten);
  int Keuze() const;   // 0-based; -1 when none is chosen
  void ZetKeuze(int i);
  QAbstractButton* Knop(int i) const;

 private:
  QButtonGroup* groep_;
};

// A titled group of check boxes.
class TVinkGroep : public QGroupBox {
  Q_OBJECT

 public:
  TVinkGroep(const char* naam, int aantal, QWidget* parent = nullptr, int kolommen = 1);
  void ZetTeksten(const QString& titel, const QStringList& teksten);
  bool Vink(int i) const;
  void ZetVink(int i, bool aan);
  QCheckBox* Knop(int i) const { return vakjes_[static_cast<std::size_t>(i)]; }
  int Aantal() const { return static_cast<int>(vakjes_.size()); }

 private:
  std::vector<QCheckBox*> vakjes_;
};

// Reads a number as typed in a value field: blanks around it allowed, a decimal comma read as a
// point. False when the text is no number.
bool LeesVeldGetal(const QString& tekst, double& x);
// A number as a value field shows it.
QString VeldGetalTekst(double x);

}  // namespace orvan
