/*
 * Lets the user check how a CSV file will be read before anything is imported. LeesBestand reads
 * the file with the chosen encoding and separator and guesses a column map when the headings are
 * new. VulKaartTabel gives each column a combo box to edit that map, and every change ends in
 * ToonVoorbeeld, which converts bestand_ with kaart_ again and enables OK only when the map is
 * usable. Map files are loaded into kaart_ or saved from it, MagSluiten runs the import and keeps
 * its audit, and ToonCsvAudit shows an audit as a text document.
 */
#include "database/ui/CsvImportDialoog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "database/Q4DataModuleUnit.h"
#include "reports/RTFBestanden.h"
#include "reports/ui/TekstUitvoer.h"
#include "shell/Cp1252.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/VeiligSchrijven.h"
#include "time_place/KonvUtil.h"
#include "time_place/TijdzoneMap.h"

namespace orvan {

namespace {

QString Tekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Indexed by the separator combo position; the order must match ScheidingSleutels, which Labels
// uses to fill the box.
inline constexpr char Scheidingen[] = {',', ';', '\t'};
inline constexpr const char* ScheidingSleutels[] = {"CsvKomma", "CsvPuntkomma", "CsvTab"};
// The field names of the map's choice list; the last stands for a property named as its column.
inline constexpr const char* EigenschapKeuze = "property";

// Formats a time from its second count as hours:minutes:seconds, with a sign only when teken is
// set; -3725 seconds gives "-1:02:05" with teken and "1:02:05" without.
std::string TijdTekstKort(const TTijdRec& t, bool teken) {
  const std::int32_t s = TijdInSec(t);
  const std::int32_t a = s < 0 ? -s : s;
  char buf[24];
  std::snprintf(buf, sizeof buf, "%s%d:%02d:%02d", teken ? (s < 0 ? "-" : "+") : "", a / 3600, a / 60 % 60, a % 60);
  return buf;
}

// Gegeven, and any value not listed, fall through to the file caption.
const char* BronSleutel(TVerschilBron b) {
  switch (b) {
    case TVerschilBron::ZoneTabel: return "CsvBronZone";
    case TVerschilBron::LokaleTijd: return "CsvBronLmt";
    case TVerschilBron::Universeel: return "CsvBronUt";
    case TVerschilBron::Gegeven: break;
  }
  return "CsvBronBestand";
}

}  // namespace

TCsvImportDialoog::TCsvImportDialoog(TQ4DataModule& dm, const std::string& pad, QWidget* parent)
    : TBasisDialoogForm(parent),
      dm_(dm),
      pad_(pad),
      opzoeken_(TijdzoneMap(), {}),
      bestandLabel_(new QLabel),
      scheidingLabel_(new QLabel),
      scheiding_(new QComboBox),
      coderingLabel_(new QLabel),
      codering_(new QComboBox),
      kaartLabel_(new QLabel),
      kaartTabel_(new QTableWidget),
      ladenBtn_(new QPushButton),
      bewarenBtn_(new QPushButton),
      voorbeeldLabel_(new QLabel),
      voorbeeld_(new QTableWidget) {
  setObjectName("CsvImportDialoog");
  scheiding_->setObjectName("ScheidingKeuze");
  codering_->setObjectName("CoderingKeuze");
  kaartTabel_->setObjectName("KaartTabel");
  voorbeeld_->setObjectName("VoorbeeldTabel");
  ZetHelpContext(CsvImportHelpContext);
  resize(1100, 700);

  auto* keuzes = new QHBoxLayout;
  keuzes->addWidget(scheidingLabel_);
  keuzes->addWidget(scheiding_);
  keuzes->addSpacing(20);
  keuzes->addWidget(coderingLabel_);
  keuzes->addWidget(codering_);
  keuzes->addStretch(1);
  keuzes->addWidget(ladenBtn_);
  keuzes->addWidget(bewarenBtn_);
  auto* layout = new QVBoxLayout(Inhoud());
  layout->addWidget(bestandLabel_);
  layout->addLayout(keuzes);
  layout->addWidget(kaartLabel_);
  layout->addWidget(kaartTabel_, 2);
  layout->addWidget(voorbeeldLabel_);
  layout->addWidget(voorbeeld_, 3);
  kaartTabel_->verticalHeader()->hide();
  voorbeeld_->verticalHeader()->hide();
  voorbeeld_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  // Labels must run before LeesBestand, because it fills the separator and encoding boxes whose
  // positions LeesBestand reads and sets.
  Labels();
  codering_->setCurrentIndex(0);
  LeesBestand();
  // Connected only after the first reading; activated fires on user choices only, so LeesBestand
  // setting the separator index does not read the file again.
  connect(scheiding_, &QComboBox::activated, this, [this] { LeesBestand(); });
  connect(codering_, &QComboBox::activated, this, [this] { LeesBestand(); });
  connect(ladenBtn_, &QPushButton::clicked, this, &TCsvImportDialoog::KaartLadenClick);
  connect(bewarenBtn_, &QPushButton::clicked, this, &TCsvImportDialoog::KaartBewarenClick);
}

void TCsvImportDialoog::LeesBestand() {
  const int c = codering_->currentIndex();
  // Positions follow the items Labels adds: 0 automatic, 1 UTF-8, 2 CP1252.
  const TCsvCodering codering = c == 1 ? TCsvCodering::Utf8 : c == 2 ? TCsvCodering::Cp1252 : TCsvCodering::Automatisch;
  // The first reading sniffs the separator; the choice shows it and may change it.
  const bool eerste = bestand_.pad.empty();
  // A separator of 0 leaves the choice to LeesCsvBestand; later readings pass the one the box
  // shows, and an empty box counts as a comma.
  const char gekozen = eerste ? 0 : Scheidingen[std::max(0, scheiding_->currentIndex())];
  // Copied before bestand_ is replaced, to tell whether the headings changed.
  const std::vector<std::string> vorigeKoppen = bestand_.koppen;
  bestand_ = LeesCsvBestand(pad_, codering, gekozen);
  // The box follows the separator actually used; a separator outside the three leaves the box as
  // it was.
  for (int i = 0; i < 3; ++i)
    if (Scheidingen[i] == bestand_.scheiding) scheiding_->setCurrentIndex(i);
  // The map chosen so far stays while the headings do.
  if (eerste || bestand_.koppen != vorigeKoppen) kaart_ = RaadKaartVan(bestand_);
  VulKaartTabel();
  ToonVoorbeeld();
}

void TCsvImportDialoog::VulKaartTabel() {
  kaartTabel_->clear();
  kaartTabel_->setColumnCount(3);
  kaartTabel_->setHorizontalHeaderLabels({Tekst("CsvKolom"), Tekst("CsvEersteWaarde"), Tekst("CsvVeld")});
  kaartTabel_->setRowCount(static_cast<int>(bestand_.koppen.size()));
  std::vector<std::string> namen = CsvDoelNamen();
  namen.back() = EigenschapKeuze;
  for (std::size_t i = 0; i < bestand_.koppen.size(); ++i) {
    const int r = static_cast<int>(i);
    auto* kop = new QTableWidgetItem(Q(bestand_.koppen[i]));
    kop->setFlags(kop->flags() & ~Qt::ItemIsEditable);
    kaartTabel_->setItem(r, 0, kop);
    // The second column shows the first data row's value, or nothing when there are no rows or
    // that row is shorter than the headings.
    const std::string eerste =
        !bestand_.rijen.empty() && i < bestand_.rijen[0].velden.size() ? bestand_.rijen[0].velden[i] : "";
    auto* waarde = new QTableWidgetItem(Q(eerste));
    waarde->setFlags(waarde->flags() & ~Qt::ItemIsEditable);
    kaartTabel_->setItem(r, 1, waarde);
    auto* keuze = new QComboBox;
    for (const auto& n : namen) keuze->addItem(Q(n));
    // Any property entry is shown as the single property choice, whatever its property name.
    const std::string huidig = kaart_[i].doel == TCsvDoel::Eigenschap ? EigenschapKeuze : CsvDoelNaam(kaart_[i]);
    keuze->setCurrentText(Q(huidig));
    connect(keuze, &QComboBox::activated, this, [this, i, keuze] {
      const std::string naam = keuze->currentText().toStdString();
      // A property takes the trimmed heading as its name; a blank heading gets "C" and the 1-based
      // column number, so a blank third column becomes property C3.
      if (naam == EigenschapKeuze)
        kaart_[i] = TCsvKolom{TCsvDoel::Eigenschap, Snoei(bestand_.koppen[i]).empty() ? "C" + std::to_string(i + 1)
                                                                                      : Snoei(bestand_.koppen[i])};
      else if (auto d = CsvDoelVanNaam(naam))
        kaart_[i] = *d;
      // Only the preview is rebuilt; the map table keeps its combo boxes.
      ToonVoorbeeld();
    });
    kaartTabel_->setCellWidget(r, 2, keuze);
  }
  kaartTabel_->resizeColumnsToContents();
}

void TCsvImportDialoog::ToonVoorbeeld() {
  voorbeeld_->clear();
  std::vector<std::string> eigenschappen;
  for (const auto& k : kaart_)
    if (k.doel == TCsvDoel::Eigenschap) eigenschappen.push_back(k.eigenschap);
  // Thirteen fixed columns (the line number, then the twelve record cells filled below), followed
  // by one column per property entry in map order.
  QStringList koppen = {Tekst("CsvRegel"), "name", "sex", "date", "calendar", "time", "gmt-diff", Tekst("CsvBron"),
                        "zone", "place", "lat", "long", "keywords"};
  for (const auto& e : eigenschappen) koppen << Q(e);
  voorbeeld_->setColumnCount(static_cast<int>(koppen.size()));
  voorbeeld_->setHorizontalHeaderLabels(koppen);
  std::string fout;
  // An unreadable file or an unusable map gives one row that spans all columns with the reason,
  // and OK is disabled.
  if (!bestand_.Gelukt() || !KaartIsBruikbaar(kaart_, fout)) {
    voorbeeld_->setRowCount(1);
    voorbeeld_->setItem(0, 0, new QTableWidgetItem(Q(bestand_.Gelukt() ? fout : bestand_.fout)));
    voorbeeld_->setSpan(0, 0, 1, voorbeeld_->columnCount());
    OKBtn()->setEnabled(false);
    return;
  }
  OKBtn()->setEnabled(true);
  const auto rijen = CsvVoorbeeld(bestand_, kaart_, opzoeken_);
  voorbeeld_->setRowCount(static_cast<int>(rijen.size()));
  static const char* const sexen[] = {"male", "female", "unknown", "neutral"};
  for (std::size_t i = 0; i < rijen.size(); ++i) {
    const int r = static_cast<int>(i);
    const TCsvVoorbeeld& v = rijen[i];
    voorbeeld_->setItem(r, 0, new QTableWidgetItem(QString::number(v.regel)));
    // A refused row keeps its line number and shows the reason in red across the remaining
    // columns.
    if (!v.geldig) {
      auto* item = new QTableWidgetItem(Tekst("CsvGeweigerdKort") + ": " + Q(v.reden));
      item->setForeground(Qt::red);
      voorbeeld_->setItem(r, 1, item);
      voorbeeld_->setSpan(r, 1, 1, voorbeeld_->columnCount() - 1);
      continue;
    }
    const THorData& d = v.record.data;
    char datum[32];
    std::snprintf(datum, sizeof datum, "%d.%d.%d", d.Datum.Dag, d.Datum.Maand, d.Datum.Jaar);
    // A sex code outside the four names shows as an empty cell; the date is day.month.year without
    // padding.
    const std::vector<std::string> cellen = {d.Name,
                                             d.Sex < 4 ? sexen[d.Sex] : "",
                                             datum,
                                             Vertaal(d.GregKal ? "Gregoriaanse" : "Juliaanse"),
                                             TijdTekstKort(d.Tijd, false),
                                             TijdTekstKort(d.Verschil, true),
                                             Vertaal(BronSleutel(v.record.bron)),
                                             d.Plaats.Zone,
                                             d.Plaats.Naam,
                                             GeoKort(d.Plaats.Breedte, true),
                                             GeoKort(d.Plaats.Lengte, false),
                                             d.KeyWords};
    for (std::size_t c = 0; c < cellen.size(); ++c)
      voorbeeld_->setItem(r, static_cast<int>(c) + 1, new QTableWidgetItem(Q(cellen[c])));
    // Property values follow the twelve record cells, so property e goes to column 13 + e; an
    // absent value leaves the cell empty.
    for (std::size_t e = 0; e < v.record.eigenschappen.size(); ++e) {
      const auto& w = v.record.eigenschappen[e];
      voorbeeld_->setItem(r, static_cast<int>(cellen.size() + e) + 1,
                          new QTableWidgetItem(w ? QString::number(*w) : QString()));
    }
  }
  voorbeeld_->resizeColumnsToContents();
}

bool TCsvImportDialoog::LaadKaart(const std::string& tekst, std::string& fout) {
  // The map text is applied on top of the map guessed from the current headings; kaart_ and both
  // tables change only when PasKaartToe succeeds.
  TCsvKaart kaart = RaadKaartVan(bestand_);
  if (!PasKaartToe(kaart, bestand_.koppen, KaartRegels(tekst), fout)) return false;
  kaart_ = std::move(kaart);
  VulKaartTabel();
  ToonVoorbeeld();
  return true;
}

void TCsvImportDialoog::KaartLadenClick() {
  const QString pad = QFileDialog::getOpenFileName(this, Tekst("CsvKaartLaden"), QString(),
                                                   QStringLiteral("Column maps (*.map *.txt)"));
  if (pad.isEmpty()) return;
  std::ifstream in(pad.toStdString());
  std::ostringstream s;
  s << in.rdbuf();
  std::string fout;
  // A file that cannot be opened gives no error text, so the message then shows its path.
  if (!in || !LaadKaart(s.str(), fout)) Meldingen().Melding(Vertaal("Opgelet"), fout.empty() ? pad.toStdString() : fout, "");
}

void TCsvImportDialoog::KaartBewarenClick() {
  const QString pad = QFileDialog::getSaveFileName(this, Tekst("CsvKaartBewaren"), QString(),
                                                   QStringLiteral("Column maps (*.map)"));
  if (pad.isEmpty()) return;
  std::string fout;
  // The map is written together with the current headings; only a failure is reported.
  if (!SchrijfBestandVeilig(pad.toStdString(), KaartTekst(kaart_, bestand_.koppen), fout))
    Meldingen().Melding(Vertaal("Opgelet"), fout, "");
}

// Properties that the map names but the natal table lacks are listed, and the user must answer yes
// before anything is written.
bool TCsvImportDialoog::MagSluiten() {
  const std::vector<std::string> ontbrekend = OntbrekendeEigenschappen(dm_.GebTabel, kaart_);
  if (!ontbrekend.empty()) {
    std::string namen;
    for (const auto& n : ontbrekend) namen += (namen.empty() ? "" : ", ") + n;
    if (Meldingen().Vraag(Vertaal("Opgelet"), VulIn(Vertaal("CsvEigenschappenMaken?"), namen), "EigenschBijHor") !=
        TAntwoord::Ja)
      return false;
  }
  TCsvAudit a = ImporteerCsv(dm_, bestand_, kaart_, opzoeken_, true, false);
  // A result that failed with no rows at all is reported and returns false, with audit_ left
  // unset; a failure after some rows returns true and keeps its audit for the caller.
  if (!a.Gelukt() && a.rijen == 0) {
    Meldingen().Melding(Vertaal("Opgelet"), a.fout, "");
    return false;
  }
  audit_ = std::move(a);
  return true;
}

void TCsvImportDialoog::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(Tekst("CsvImportTitel"));
  bestandLabel_->setText(Tekst("CsvBestand") + ": " + Q(pad_));
  scheidingLabel_->setText(Tekst("CsvScheiding") + ":");
  coderingLabel_->setText(Tekst("CsvCodering") + ":");
  kaartLabel_->setText(Tekst("CsvKaart"));
  voorbeeldLabel_->setText(Tekst("CsvVoorbeeld"));
  ladenBtn_->setText(Tekst("CsvKaartLaden"));
  bewarenBtn_->setText(Tekst("CsvKaartBewaren"));
  // Both boxes are refilled in the new language with their positions saved and restored, so a
  // language change keeps the choices; -1 on the first call becomes 0.
  const int s = scheiding_->currentIndex();
  scheiding_->clear();
  for (const char* k : ScheidingSleutels) scheiding_->addItem(Tekst(k));
  scheiding_->setCurrentIndex(std::max(0, s));
  const int c = codering_->currentIndex();
  codering_->clear();
  codering_->addItems({Tekst("CsvAutomatisch"), QStringLiteral("UTF-8"), QStringLiteral("CP1252")});
  codering_->setCurrentIndex(std::max(0, c));
}

void ToonCsvAudit(const TCsvAudit& audit) {
  // The RTF report goes to a temporary file named from the current date and time, which the text
  // window then opens; a write failure is reported instead.
  const std::string bestand = TijdelijkeBestandsNaam(HuidigeDagTijd());
  std::string fout;
  if (!SchrijfBestandVeilig(bestand, CsvAuditRtf(audit), fout)) {
    Meldingen().Melding(Vertaal("Opgelet"), fout, "");
    return;
  }
  ToonTekst(bestand, CsvImportHelpContext);
}

}  // namespace orvan
