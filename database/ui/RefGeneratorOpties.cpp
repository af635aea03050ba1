/*
 * Implements the two generator option dialogs. The base form lays out the period, count, spread,
 * start date, place and constellation rows inside the dialog's content area. Every edit runs Toets
 * through WerkBij, so OK is enabled only while Toets returns an empty string. The event form
 * reuses that layout, hides the start date and place rows, and appends its start-age and target
 * rows. Opties, StartDatum, StartJaren and NaarKopie read the entries back for the caller.
 */
#include "database/ui/RefGeneratorOpties.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdio>
#include <ctime>

#include "horoscope/Q4Konstell.h"
#include "horoscope/ui/Q4KonstellDlg.h"
#include "astro/AstroTermen.h"
#include "shell/GetalTekst.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/ui/KiesPlaats.h"

namespace orvan {

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

// Trims spaces only, not tabs: "  12 " gives "12", and a string of only spaces gives an empty one.
std::string Kaal(std::string s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Only plain digits are accepted, at most 9 of them, so std::stol cannot overflow; "007" reads as
// 7, while "-5" and "1e3" are refused. n is written even when it then falls outside 1..max.
bool LeesAantal(const QLineEdit* e, long max, long& n) {
  const std::string t = Kaal(e->text().toStdString());
  if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return false;
  n = std::stol(t);
  return n >= 1 && n <= max;
}

// Setting 1 selects American date entry; any other value selects international entry.
int DatumMode() { return Instellingen.Datuminvoermode == 1 ? DatumAmerikaans : DatumInternationaal; }

}  // namespace

TQ4RefBestOptForm::TQ4RefBestOptForm(QWidget* parent)
    : TBasisDialoogForm(parent),
      spreiding_(new QGroupBox),
      dagen_(new QLineEdit(QStringLiteral("365"))),
      aantal_(new QLineEdit(QStringLiteral("1"))),
      regelmatig_(new QRadioButton),
      willekeurig_(new QRadioButton),
      start_(new QLineEdit),
      plaatsBtn_(new QPushButton),
      konstBox_(new QCheckBox) {
  setObjectName("Q4RefBestOptForm");
  ZetHelpContext(7210);
  auto* form = new QFormLayout;
  form->addRow(Label(dagenLabel_, dagen_), dagen_);
  form->addRow(Label(aantalLabel_, aantal_), aantal_);
  auto* groep = new QVBoxLayout(spreiding_);
  groep->addWidget(regelmatig_);
  groep->addWidget(willekeurig_);
  regelmatig_->setChecked(true);
  form->addRow(spreiding_);
  form->addRow(Label(startLabel_, start_), start_);
  form->addRow(Label(plaatsLabel_, plaatsBtn_), plaatsBtn_);
  form->addRow(konstBox_);
  auto* layout = new QVBoxLayout(Inhoud());
  layout->addLayout(form);

  // The start date defaults to January 1 of the current local year; tm_year counts years since
  // 1900, hence the addition.
  const std::time_t nu = std::time(nullptr);
  std::tm tm{};
  localtime_r(&nu, &tm);
  start_->setText(Tekst(DatumTekst(0, {1, 1, static_cast<std::int16_t>(tm.tm_year + 1900)}, DatumMode())));
  for (QLineEdit* e : {dagen_, aantal_, start_}) connect(e, &QLineEdit::textChanged, this, [this] { WerkBij(); });
  connect(plaatsBtn_, &QPushButton::clicked, this, [this] {
    // The chooser edits a copy, so plaats_ stays as it was when the choice is cancelled.
    PlaatsRec p = plaats_;
    if (KiesPlaats(p, "Plaats", "Plaats", this)) ZetPlaats(p);
  });
  connect(konstBox_, &QCheckBox::clicked, this, &TQ4RefBestOptForm::KonstellatieGeklikt);
  plaats_ = Instellingen.StdPlaats;   // the standard place until another is chosen
  plaatsBtn_->setText(Tekst(plaats_.Naam));
  Labels();
}

// Stores the new caption in the referenced member, so Labels can retitle it later, and returns it
// for addRow.
QLabel* TQ4RefBestOptForm::Label(QLabel*& label, QWidget* veld) {
  label = new QLabel;
  label->setBuddy(veld);   // the & of the caption moves to the field
  return label;
}

void TQ4RefBestOptForm::ZetPlaats(const PlaatsRec& p) {
  plaats_ = p;
  // An empty name shows "...". The dialog is checked again because Toets refuses an empty place
  // name.
  plaatsBtn_->setText(Tekst(p.Naam.empty() ? "..." : p.Naam));
  WerkBij();
}

void TQ4RefBestOptForm::KonstellatieGeklikt(bool aan) {
  // Ticking the box opens the constellation chooser; a cancelled chooser and an unticked box both
  // store a value-initialized constellation, and the box then follows its aan flag.
  if (aan && KiesKonstellatie(true, this)) {
    const TKonstellKeuze& k = KonstellKeuze();
    ZetKonstellatie({true, k.Object1, k.Object2, k.Hoek});
  } else {
    ZetKonstellatie({});
  }
}

void TQ4RefBestOptForm::ZetKonstellatie(const TGenKonstellatie& k) {
  konst_ = k;
  konstBox_->setChecked(k.aan);
  // Labels rebuilds the check box caption so that it shows the chosen objects and angle.
  Labels();
}

// The first failing entry wins, in this order: days (1..999999), count (1..1000000), then start
// date and place. Start date and place are checked only while the start field is visible.
std::string TQ4RefBestOptForm::Toets() const {
  long n = 0;
  if (!LeesAantal(dagen_, 999999, n)) return "# " + Vertaal("Dagen&");
  if (!LeesAantal(aantal_, 1000000, n)) return "# " + Vertaal("Horoskopen&");
  if (!start_->isHidden()) {
    TDatumRec d;
    if (!LeesDatum(start_->text().toStdString(), DatumMode(), d)) return Vertaal("Startdatum");
    if (plaats_.Naam.empty()) return Vertaal("Plaats");
  }
  return {};
}

// An entry that does not parse leaves the matching TGenOpties field at its default.
TGenOpties TQ4RefBestOptForm::Opties() const {
  TGenOpties o;
  long n = 0;
  if (LeesAantal(dagen_, 999999, n)) o.dagen = static_cast<std::int32_t>(n);
  if (LeesAantal(aantal_, 1000000, n)) o.aantal = static_cast<int>(n);
  o.willekeurig = willekeurig_->isChecked();
  o.konstellatie = konst_;
  return o;
}

TDatumRec TQ4RefBestOptForm::StartDatum() const {
  TDatumRec d;
  // When the text cannot be read, the default-constructed date is returned.
  LeesDatum(start_->text().toStdString(), DatumMode(), d);
  return d;
}

void TQ4RefBestOptForm::WerkBij() { OKBtn()->setEnabled(Toets().empty()); }

void TQ4RefBestOptForm::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(Tekst(Vertaal("OptiesVrGenRefHor")));
  dagenLabel_->setText(Tekst("# " + Vertaal("Dagen&") + ":"));
  aantalLabel_->setText(Tekst("# " + Vertaal("Horoskopen&") + ":"));
  spreiding_->setTitle(Tekst(Vertaal("Spreiding&") + ":"));
  regelmatig_->setText(Tekst(Vertaal("OpRegelmInterval")));
  willekeurig_->setText(Tekst(Vertaal("WillekeurigeData")));
  startLabel_->setText(Tekst(Vertaal("Startdatum") + " (" +
                             Vertaal(DatumMode() == DatumAmerikaans ? "DatumAmerika" : "DatumIntl") + "):"));
  plaatsLabel_->setText(Tekst(Vertaal("Plaats") + ":"));
  std::string konst = Vertaal("KonstZoekenBijElkMoment&");
  if (konst_.aan) {
    // The angle goes through GradenInDm and is printed with two decimals between the two trimmed
    // object names; snprintf truncates anything longer than the 32-byte buffer.
    char hoek[32];
    std::snprintf(hoek, sizeof hoek, " %1.2f ", GradenInDm(konst_.hoek));
    konst += "  (" + Kaal(ObjektNaam(konst_.object1)) + hoek + Kaal(ObjektNaam(konst_.object2)) + ")";
  }
  konstBox_->setText(Tekst(konst));
  if (plaatsBtn_->text().isEmpty()) plaatsBtn_->setText(QStringLiteral("..."));
  // Every relabel ends by checking the entries again, so the state of OK follows the current
  // texts.
  WerkBij();
}

TQ4MomRefBestOptForm::TQ4MomRefBestOptForm(QWidget* parent)
    : TQ4RefBestOptForm(parent),
      leeftijd_(new QLineEdit(QStringLiteral("0"))),
      doel_(new QGroupBox),
      huidige_(new QRadioButton),
      kopie_(new QRadioButton) {
  setObjectName("Q4MomRefBestOptForm");
  ZetHelpContext(7220);
  // Hiding the start field also makes the base Toets skip its date and place checks.
  start_->hide();
  startLabel_->hide();
  plaatsBtn_->hide();
  plaatsLabel_->hide();
  auto* groep = new QVBoxLayout(doel_);
  groep->addWidget(huidige_);
  groep->addWidget(kopie_);
  kopie_->setChecked(true);
  // Relies on the base constructor having put a QVBoxLayout on Inhoud(), so these rows are added
  // below the base form.
  auto* layout = qobject_cast<QVBoxLayout*>(Inhoud()->layout());
  auto* form = new QFormLayout;
  form->addRow(Label(leeftijdLabel_, leeftijd_), leeftijd_);
  form->addRow(doel_);
  layout->addLayout(form);
  connect(leeftijd_, &QLineEdit::textChanged, this, [this] { WerkBij(); });
  Labels();
}

// Same days and count limits as the base, but with the count caption of this form; the start age
// must read as a real number from 0 to 9999.
std::string TQ4MomRefBestOptForm::Toets() const {
  long n = 0;
  if (!LeesAantal(dagen_, 999999, n)) return "# " + Vertaal("Dagen&");
  if (!LeesAantal(aantal_, 1000000, n)) return Vertaal("nHorPerOrvan&");
  double jaren = 0;
  if (!leeftijd_ || !LeesReeelGetal(leeftijd_->text().toStdString(), jaren) || jaren < 0 || jaren > 9999)
    return Vertaal("GeefStartLeeftijd");
  return {};
}

double TQ4MomRefBestOptForm::StartJaren() const {
  double jaren = 0;
  // When the text cannot be read, 0 years is returned.
  LeesReeelGetal(leeftijd_->text().toStdString(), jaren);
  return jaren;
}

bool TQ4MomRefBestOptForm::NaarKopie() const { return kopie_->isChecked(); }

void TQ4MomRefBestOptForm::Labels() {
  TQ4RefBestOptForm::Labels();
  if (!leeftijdLabel_) return;   // during the base's construction
  setWindowTitle(Tekst(Vertaal("OptiesVrGenRefMom")));
  aantalLabel_->setText(Tekst(Vertaal("nHorPerOrvan&")));
  leeftijdLabel_->setText(Tekst(Vertaal("Startleeftijd&")));
  doel_->setTitle(Tekst(Vertaal("MomToevoegenAan&")));
  huidige_->setText(Tekst(Vertaal("HuidigeDatabank")));
  kopie_->setText(Tekst(Vertaal("KopieDatabank")));
}

}  // namespace orvan
