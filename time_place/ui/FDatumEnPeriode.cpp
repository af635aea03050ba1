/*
 * Keeps a start date, an end date and a day count consistent in both directions: leaving a date
 * edit recomputes the count, and changing the count recomputes the end date. The flag bezig_ marks
 * a count set by code, so that the spin box's change signal does not move the end date back again.
 * Bewaar and Herstel save and restore the start text and the count around a dialog showing.
 * ControleerBijOK is the last check before the owner accepts.
 */
#include "time_place/ui/FDatumEnPeriode.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "time_place/ui/DatumEdit.h"
#include "time_place/ui/PeriodeRekening.h"

namespace orvan {

TFDatumEnPeriode::TFDatumEnPeriode(QWidget* parent)
    : QFrame(parent),
      startLabel_(new QLabel(this)),
      startDatumEdit_(new TDatumEdit(Instellingen.Datuminvoermode, this)),
      eindLabel_(new QLabel(this)),
      eindDatumEdit_(new TDatumEdit(Instellingen.Datuminvoermode, this)),
      dagenLabel_(new QLabel(this)),
      aantalDagenEdit_(new QSpinBox(this)) {
  setObjectName("FDatumEnPeriode");
  startDatumEdit_->setObjectName("StartDatumEdit");
  eindDatumEdit_->setObjectName("EindDatumEdit");
  aantalDagenEdit_->setObjectName("AantalDagenEdit");
  startLabel_->setBuddy(startDatumEdit_);
  eindLabel_->setBuddy(eindDatumEdit_);
  dagenLabel_->setBuddy(aantalDagenEdit_);
  // The count may be negative while editing; only ControleerBijOK refuses a negative count.
  aantalDagenEdit_->setRange(-MaxPeriodeDagen, MaxPeriodeDagen);
  aantalDagenEdit_->setAlignment(Qt::AlignRight);

  auto* layout = new QGridLayout(this);
  layout->addWidget(startLabel_, 0, 0);
  layout->addWidget(startDatumEdit_, 0, 1);
  layout->addWidget(eindLabel_, 1, 0);
  layout->addWidget(eindDatumEdit_, 1, 1);
  layout->addWidget(dagenLabel_, 2, 0);
  layout->addWidget(aantalDagenEdit_, 2, 1);
  layout->setColumnStretch(1, 1);

  connect(startDatumEdit_, &QLineEdit::editingFinished, this, &TFDatumEnPeriode::DatumEditExit);
  connect(eindDatumEdit_, &QLineEdit::editingFinished, this, &TFDatumEnPeriode::DatumEditExit);
  connect(aantalDagenEdit_, &QSpinBox::valueChanged, this,
          &TFDatumEnPeriode::AantalDagenEditChange);

  ZetPeriode(EersteVanDezeMaand(), StandaardDagen);
  Labels();
  // Bewaar comes last, so the state Herstel returns to is this first period.
  Bewaar();
}

void TFDatumEnPeriode::Labels() {
  // Any mode other than American is taken as international, as the date edit itself does.
  const int mode = Instellingen.Datuminvoermode == DatumAmerikaans ? DatumAmerikaans
                                                                   : DatumInternationaal;
  startDatumEdit_->ZetMode(mode);
  eindDatumEdit_->ZetMode(mode);
  const std::string volgorde = mode == DatumAmerikaans ? Vertaal("DatumAmerika") : Vertaal("DatumIntl");
  startLabel_->setText(QString::fromStdString(Vertaal("Startdatum") + " (" + volgorde + "):"));
  eindLabel_->setText(QString::fromStdString(Vertaal("Einddatum")));
  dagenLabel_->setText(QString::fromStdString(Vertaal("AantalDagen") + ":"));
  const std::string fout = Vertaal("OngeldigeDatum");
  startDatumEdit_->ZetFoutmelding(fout);
  eindDatumEdit_->ZetFoutmelding(fout);
}

TDatumRec TFDatumEnPeriode::StartDatum() const { return startDatumEdit_->Datum(); }

double TFDatumEnPeriode::StartJD50() const { return DatumJD50(StartDatum()); }

std::int32_t TFDatumEnPeriode::AantalDagen() const { return aantalDagenEdit_->value(); }

void TFDatumEnPeriode::ZetPeriode(const TDatumRec& start, std::int32_t dagen) {
  startDatumEdit_->ZetDatum(start);
  // The flag keeps AantalDagenEditChange from computing the end during setValue, so the end is
  // computed once, by the explicit BerekenEind below.
  bezig_ = true;
  aantalDagenEdit_->setValue(dagen);
  bezig_ = false;
  BerekenEind();
}

void TFDatumEnPeriode::Bewaar() {
  bewaardeStart_ = startDatumEdit_->text();
  bewaardeDagen_ = aantalDagenEdit_->value();
}

void TFDatumEnPeriode::Herstel() {
  startDatumEdit_->setText(bewaardeStart_);
  startDatumEdit_->Valideer();
  bezig_ = true;
  aantalDagenEdit_->setValue(bewaardeDagen_);
  bezig_ = false;
  BerekenEind();
}

bool TFDatumEnPeriode::ControleerBijOK(QWidget* dialoog) {
  if (!startDatumEdit_->Controleer() || !eindDatumEdit_->Controleer()) return false;
  // Without a dialog, only the frame's own value edits are checked.
  if (!ControleerAlles(dialoog ? dialoog : this)) return false;
  // The count is taken again from the checked dates, so a negative value here means the end lies
  // before the start.
  BerekenDagen();
  // A period runs forward: an end before the start is refused, not turned into a negative count.
  if (AantalDagen() < 0) {
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("EindVoorBegin"), "");
    eindDatumEdit_->setFocus();
    return false;
  }
  return true;
}

void TFDatumEnPeriode::DatumEditExit() {
  // When either date does not read, the count keeps its old value.
  if (startDatumEdit_->Valideer() && eindDatumEdit_->Valideer()) BerekenDagen();
}

void TFDatumEnPeriode::AantalDagenEditChange(int) {
  if (!bezig_) BerekenEind();
}

void TFDatumEnPeriode::BerekenEind() {
  TDatumRec eind;
  // If the start does not read or DatumNaDagen fails, the end date keeps its old value.
  if (startDatumEdit_->Valideer() && DatumNaDagen(startDatumEdit_->Datum(), AantalDagen(), eind))
    eindDatumEdit_->ZetDatum(eind);
}

void TFDatumEnPeriode::BerekenDagen() {
  // The flag stops the new count from moving the end date. QSpinBox clamps to plus or minus
  // MaxPeriodeDagen, so for dates farther apart the count shows the limit while the end date stays
  // as typed.
  bezig_ = true;
  aantalDagenEdit_->setValue(
      DagenTussen(DatumJD50(startDatumEdit_->Datum()), DatumJD50(eindDatumEdit_->Datum())));
  bezig_ = false;
}

}  // namespace orvan
