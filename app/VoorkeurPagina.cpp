/*
 * Translation helpers, the preference page base, two grid-laid button groups and number field
 * parsing. Each group takes its object name and makes `aantal` buttons named "naam_i", filling its
 * columns top to bottom, so they can be found and labelled by index. ZetTeksten labels them in the
 * same index order later, after construction. Value fields are read with LeesVeldGetal and shown
 * with VeldGetalTekst.
 */
#include "app/VoorkeurPagina.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>

#include "shell/GetalTekst.h"
#include "shell/LangUtils.h"

namespace orvan {

QString VkTekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

QStringList VkTeksten(std::initializer_list<const char*> sleutels) {
  QStringList l;
  for (const char* s : sleutels) l << VkTekst(s);
  return l;
}

TVoorkeurPagina::TVoorkeurPagina(const char* naam, const char* titelSleutel, std::int32_t help,
                                 QWidget* parent)
    : QWidget(parent), titel_(titelSleutel), help_(help) {
  setObjectName(naam);
}

TKeuzeGroep::TKeuzeGroep(const char* naam, int aantal, QWidget* parent, int kolommen)
    : QGroupBox(parent), groep_(new QButtonGroup(this)) {
  setObjectName(naam);
  auto* l = new QGridLayout(this);
  // Rows per column, rounded up: 5 buttons in 2 columns give 3 rows, so buttons 0–2 fill column 0
  // and buttons 3–4 fill rows 0–1 of column 1.
  const int perKolom = (aantal + kolommen - 1) / kolommen;
  for (int i = 0; i < aantal; ++i) {
    auto* k = new QRadioButton(this);
    k->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(naam)).arg(i));
    // The button id equals its index, so Keuze's checkedId is the 0-based choice, or -1 while none
    // is checked.
    groep_->addButton(k, i);
    l->addWidget(k, i % perKolom, i / perKolom);
  }
}

void TKeuzeGroep::ZetTeksten(const QString& titel, const QStringList& teksten) {
  setTitle(titel);
  // Texts beyond the last button are skipped, because button(i) then gives null.
  for (int i = 0; i < teksten.size(); ++i)
    if (QAbstractButton* k = groep_->button(i)) k->setText(teksten[i]);
}

int TKeuzeGroep::Keuze() const { return groep_->checkedId(); }

void TKeuzeGroep::ZetKeuze(int i) {
  if (QAbstractButton* k = groep_->button(i)) k->setChecked(true);
}

QAbstractButton* TKeuzeGroep::Knop(int i) const { return groep_->button(i); }

TVinkGroep::TVinkGroep(const char* naam, int aantal, QWidget* parent, int kolommen)
    : QGroupBox(parent) {
  setObjectName(naam);
  auto* l = new QGridLayout(this);
  const int perKolom = (aantal + kolommen - 1) / kolommen;
  for (int i = 0; i < aantal; ++i) {
    auto* k = new QCheckBox(this);
    k->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(naam)).arg(i));
    vakjes_.push_back(k);
    l->addWidget(k, i % perKolom, i / perKolom);
  }
}

void TVinkGroep::ZetTeksten(const QString& titel, const QStringList& teksten) {
  setTitle(titel);
  for (int i = 0; i < teksten.size() && i < Aantal(); ++i) Knop(i)->setText(teksten[i]);
}

bool TVinkGroep::Vink(int i) const { return Knop(i)->isChecked(); }

void TVinkGroep::ZetVink(int i, bool aan) { Knop(i)->setChecked(aan); }

bool LeesVeldGetal(const QString& tekst, double& x) {
  QString t = tekst.trimmed();
  // Trimming first, then a comma becomes a point, so " 1,5 " reads as 1.5.
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return LeesReeelGetal(t.toStdString(), x);
}

QString VeldGetalTekst(double x) { return QString::fromStdString(ReeelTekst(x)); }

}  // namespace orvan
