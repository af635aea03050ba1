// The steps of the property study wizard: Next and Back, the automatic scale and period, the fits,
// the model and its file, the model graph and its place.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <cstdio>

#include "cycles/CyklusLijst.h"
#include "cycles/EigStudieData.h"
#include "cycles/FitStatistiek.h"
#include "cycles/ui/EigStudie.h"
#include "cycles/FitTekObjekt.h"
#include "cycles/Waarschijnlijkheid.h"
#include "cycles/WaarschijnlijkheidBeeld.h"
#include "cycles/ui/ModelGrafiek.h"
#include "database/DatabankBeheer.h"
#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "reports/RTFBestanden.h"
#include "shell/GetalTekst.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/ui/BestandSelekt.h"
#include "time_place/JulDayF.h"
#include "time_place/ui/FDatumEnPeriode.h"
#include "time_place/ui/KiesPlaats.h"

namespace orvan {

namespace {

// A progress callback over the progress window: the percentage shown, messages processed between
// steps, false once the user asked to abort.
TStudieVoortgang VoortgangVenster() {
  // Turns done and total into a percentage: 3 of 8 gives 300 / 8 = 37, and a total of 0 or less
  // shows 100. The product is taken in long long so that klaar * 100 cannot overflow an int.
  // Processing messages between steps keeps the window painted and lets an abort request be
  // noticed.
  return [](int klaar, int totaal) {
    Voortgang().Zet(totaal > 0 ? static_cast<int>(static_cast<long long>(klaar) * 100 / totaal) : 100);
    Toepassing().VerwerkBerichten();
    return !Voortgang().AfbrekenGevraagd();
  };
}

// The progress window for the time of one step, hidden whichever way the step ends.
class TVoortgangStap {
 public:
  // The destructor hides the progress window, so every return from a step's block, early ones
  // included, leaves it hidden before a message or graph appears. Copying is deleted, so only one
  // object hides it.
  TVoortgangStap() = default;
  ~TVoortgangStap() { Voortgang().Verberg(); }
  TVoortgangStap(const TVoortgangStap&) = delete;
  TVoortgangStap& operator=(const TVoortgangStap&) = delete;
};

// Reads a real number from a field after trimming spaces; ok tells whether the text read as a
// number.
double Getal(const QLineEdit* edit, bool& ok) {
  double w = 0;
  ok = LeesReeelGetal(edit->text().trimmed().toStdString(), w);
  return w;
}

}  // namespace

// Runs the step of the current page and moves on. Most pages only change the page shown; the fit
// and scale pages run the work.
void TFQ5EigStudie::VerderBtnClick() {
  const TStudiePagina p = Pagina();
  const TStudieKeuze k = Keuze();
  switch (p) {
    case PagEigenschap: {
      // An empty property list (no database open, or no property defined) keeps the wizard on this
      // page.
      if (eigLijst_->count() == 0) {
        Meldingen().Melding("", Vertaal("GeenEigGedefinieerd"), "");
        return;
      }
      // Rebuilding only after a change keeps the user's checks, scale and period when the same
      // table and property come back through Back.
      if (!invoerOngewijzigd_) {
        BouwCyklusLijst();
        AutomatischeSchaal();
        AutomatischePeriode();
        invoerOngewijzigd_ = true;
      }
      model_->Soort = Soort();
      ToonPagina(PagTaak);
      // The status bar fills now that the first page is left.
      VulStatusBalk();
      return;
    }
    case PagTaak:
      // For a model, cykli_ takes the current checks before the model page is shown, so Next's
      // enabled state there is right.
      if (k.Model) ModelLijstGewijzigd();
      ToonPagina(VolgendePagina(p, k));
      return;
    case PagCyklus:
    case PagModel:
      ToonPagina(PagFit);
      return;
    case PagFit:
      // A new fit is due, so the next Next on the scale page fits with 10 iterations instead of
      // only redrawing.
      alGefit_ = false;
      if (k.Model) {
        MaakModel();
        return;
      }
      // A valid cycle row makes its pair a_ and b_. With no valid row, the previous pair (1 and 0
      // at start) stays.
      if (cyklusLijst_->currentRow() >= 0 && cyklusLijst_->currentRow() < static_cast<int>(cykli_.size())) {
        const CyklusDef& c = cykli_[static_cast<std::size_t>(cyklusLijst_->currentRow())];
        a_ = c.Primair;
        b_ = c.Secundair;
      }
      // The probability analysis ends here and does not go on to the scale page.
      if (k.Analyse == AnalyseWaarschijnlijkheid) {
        Waarschijnlijkheid();
        return;
      }
      ToonPagina(PagSchaal);
      return;
    case PagSchaal: {
      // The first look fits; every further look redraws the same fit.
      const int iteraties = alGefit_ ? 0 : 10;
      if (k.Model)
        TekenModelGrafiek();
      else
        Fit(true, iteraties);
      alGefit_ = true;
      return;
    }
    // For events and relationships, the natal list is refilled from GebTabel2 each time. Each
    // item's data is the record's input number, which TekenModelGrafiek passes as the reference.
    case PagResultaten:
      if (Soort() != StudieGeboorten) {
        natalLijst_->clear();
        TQ4HorTabel& geb = Q4DataModule().GebTabel2;
        for (int i = 0; i < geb.AantalRecords(); ++i)
          natalLijst_->addItem(QString::fromStdString(geb.WaardeOp(i, VeldName).AlsTekst()),
                               QVariant::fromValue<qlonglong>(geb.InputNrOp(i)));
      }
      ToonPagina(PagModelGrafiek);
      return;
    // From the graph page, Next returns to the scale page, whose Next draws the model graph.
    case PagModelGrafiek:
      ToonPagina(PagSchaal);
      return;
    default:
      return;
  }
}

void TFQ5EigStudie::TerugBtnClick() { ToonPagina(VorigePagina(Pagina(), Keuze())); }

// A property number of 0 or less skips the statistics and leaves a count of 0. The count goes to
// the status bar. The fields are overwritten only when there are two or more values; otherwise the
// old texts stay.
void TFQ5EigStudie::AutomatischeSchaal() {
  TPelqTabel& tabel = StudieTabel(Q4DataModule(), Soort());
  const int n = tabel.EigenschapNummer(Eigenschap());
  int aantal = 0;
  double afwijking = 0, gemiddelde = 0, maximum = 0, minimum = 0;
  long double kwadraten = 0, som = 0;
  if (n > 0) tabel.EigStatistiek(n, aantal, afwijking, gemiddelde, kwadraten, som, maximum, minimum);
  aantalWaarden_ = aantal;
  if (aantal > 1) {
    minEdit_->setText(QString::fromStdString(ReeelTekst(minimum)));
    maxEdit_->setText(QString::fromStdString(ReeelTekst(maximum)));
  }
}

// The period defaults to 1950 to 2050, and relationship tables keep that default. Other tables
// take their first and last date, unless the first date has year and month 0, which counts as no
// dates. The length is at least 1 day, so equal first and last dates give 1.
void TFQ5EigStudie::AutomatischePeriode() {
  TDatumRec start{1, 1, 1950};
  TDatumRec einde{1, 1, 2050};
  if (Soort() != StudieRelaties) {
    TDatumRec eerste, laatste;
    static_cast<THorTabel&>(StudieTabel(Q4DataModule(), Soort())).DatumStatistiek(eerste, laatste);
    if (eerste.Jaar != 0 || eerste.Maand != 0) {
      start = eerste;
      einde = laatste;
    }
  }
  const double dagen = JulDag(einde.Maand, einde.Dag, einde.Jaar, true, 0) -
                       JulDag(start.Maand, start.Dag, start.Jaar, true, 0);
  periode_->ZetPeriode(start, static_cast<std::int32_t>(std::max(1.0, dagen)));
}

// Packs the choices of all pages into one fit request. The seed text becomes a number (an empty
// text gives 0), and the work files are fixed paths in the temporary folder.
TFitVraag TFQ5EigStudie::FitVraag(int a, int b, int iteraties, bool geschud) const {
  TFitVraag v;
  v.Data.Soort = Soort();
  v.Data.Eigenschap = Eigenschap();
  v.Data.A = a;
  v.Data.B = b;
  v.Keuzes = FitKeuzes();
  v.Iteraties = iteraties;
  v.Geschud = geschud;
  v.Zaad = zaadEdit_->text().toULongLong();
  v.DataBestand = StudieBestand(StudieDataBestand);
  v.ParameterBestand = StudieBestand(StudieParameterBestand);
  return v;
}

void TFQ5EigStudie::Fit(bool metGrafiek, int iteraties) {
  // The shuffled analysis sets Geschud.
  const TFitVraag vraag = FitVraag(a_, b_, iteraties, Keuze().Analyse == AnalyseGeschud);
  TQ4DataModule& dm = Q4DataModule();
  std::string fout;
  TFitStatus status;
  {
    TVoortgangStap stap;
    const std::string titel = StudieTitel(DatabankNaam(dm.Map()), vraag.Data.Eigenschap, vraag.Data.Soort, a_, b_);
    Voortgang().Toon(Vertaal("DataBestandAantMaken") + " (" + titel + ")...", true);
    bool itereren = false;
    const TStudieVoortgang venster = VoortgangVenster();
    // Two callbacks are passed. The first covers building the data file. The second swaps the
    // progress text to iterating on its first call, then reports like the first.
    status = FitCyklus(dm, vraag, model_->Fitter, Vertaal("SinusFit"), venster,
                       [&](int klaar, int totaal) {
                         if (!itereren) {
                           Voortgang().Verberg();
                           Voortgang().Toon(Vertaal("AanHetItereren"), true);
                           itereren = true;
                         }
                         return venster(klaar, totaal);
                       },
                       fout);
  }
  // The block above has already hidden the progress window, so these messages are not covered by
  // it.
  switch (status) {
    case TFitStatus::Afgebroken: return;
    case TFitStatus::TeWeinigData: Meldingen().Melding("", Vertaal("NietGenoegData"), ""); return;
    case TFitStatus::Fout: Meldingen().Melding(Vertaal("Fout"), fout, ""); return;
    case TFitStatus::Gelukt: break;
  }
  if (!metGrafiek) return;
  double minimum = 0, maximum = 1;
  // A bad scale is reported and nothing is drawn, but the fit stays in the fitter.
  if (!LeesSchaal(minimum, maximum, true)) return;
  TAstroFitTekObjekt& t = *tekening_;
  // The drawing shows the model's fitter from 0 to 360 on x in 12 divisions, with the scale in 8
  // divisions.
  t.Fitter = &model_->Fitter;
  t.XMin = 0;
  t.XMax = 360;
  t.YMin = minimum;
  t.YMax = maximum;
  t.FoutBalken = 0;
  t.VerbondenBakken = 0;
  // A longitude of one object gets the twelve signs under its axis; an angle between two does not.
  t.GeenTekens = b_ != 0 ? 1 : 0;
  t.XDelingen = 12;
  t.YDelingen = 8;
  if (FitGrafiekToner) FitGrafiekToner(this);
}

void TFQ5EigStudie::Waarschijnlijkheid() {
  // Each fit runs 10 iterations. The real data are prepared first, then the chosen number of
  // rounds runs with the seed from the field.
  TFitVraag vraag = FitVraag(a_, b_, 10, false);
  TQ4DataModule& dm = Q4DataModule();
  TSinusHarmFitter& fitter = model_->Fitter;
  std::string fout;
  TWaarschijnlijkheidUitslag uitslag;
  {
    TVoortgangStap stap;
    const std::string titel = StudieTitel(DatabankNaam(dm.Map()), vraag.Data.Eigenschap, vraag.Data.Soort, a_, b_);
    Voortgang().Toon(Vertaal("DataBestandAantMaken") + " (" + titel + ")...", true);
    const TFitStatus status = BereidFitVoor(dm, vraag, fitter, Vertaal("SinusFit"), VoortgangVenster(), fout);
    // The progress window is hidden before the error message. Any other failed status ends the
    // step without a message.
    if (status == TFitStatus::Fout) {
      Voortgang().Verberg();
      Meldingen().Melding(Vertaal("Fout"), fout, "");
    }
    if (status != TFitStatus::Gelukt) return;
    Voortgang().Verberg();
    Voortgang().Toon(Vertaal("AanHetRekenen") + "...", true);
    TWaarschijnlijkheidOpties opties;
    opties.Runs = rondenCombo_->currentData().toInt();
    opties.Iteraties = vraag.Iteraties;
    opties.Zaad = vraag.Zaad;
    opties.Voortgang = VoortgangVenster();
    uitslag = Waarschijnlijkheidsanalyse(fitter, opties);
  }
  // The results are checked in this order: too little data, then abort, then any other failure.
  if (uitslag.TeWeinig) {
    TFitter::TeWeinigData(1);
    return;
  }
  if (uitslag.Afgebroken) return;
  if (!uitslag.Gelukt) {
    Meldingen().Melding(Vertaal("Fout"), uitslag.Fout, "");
    return;
  }
  // A failure to write the list or the picture is reported, but the report is still built and
  // shown.
  if (!SchrijfS(StudieBestand(StudieLijstBestand), uitslag, fout)) Meldingen().Melding(Vertaal("Fout"), fout, "");
  const QImage beeld = WaarschijnlijkheidBeeld(uitslag);
  if (!BewaarWaarschijnlijkheidBeeld(beeld, StudieBestand(StudieHistogramBestand), fout))
    Meldingen().Melding(Vertaal("Fout"), fout, "");
  // The fitter holds the real data and its fit again: the report ends with every fitted harmonic's
  // amplitude and phase and their 95 % intervals.
  const TFitStatistiek statistiek = BerekenFitStatistiek(fitter);
  // Kept for KansRegels, built with the fitter's title and suffix and the value count.
  kansRegels_ = WaarschijnlijkheidRegels(uitslag, fitter.Titel + fitter.Achtervoegsel, StatusAantal(),
                                         &statistiek);
  QStringList regels;
  for (const std::string& r : kansRegels_) regels << QString::fromStdString(r);
  if (KansRapportToner) KansRapportToner(this, beeld, regels);
}

// Both fields must read as numbers, and the maximum must exceed the minimum; 5 and 5 gives
// MaxMoetGroterDanMin. When melden is set, the error is shown and the focus moves to the minimum
// field.
bool TFQ5EigStudie::LeesSchaal(double& minimum, double& maximum, bool melden) {
  bool okMin = false, okMax = false;
  minimum = Getal(minEdit_, okMin);
  maximum = Getal(maxEdit_, okMax);
  const char* fout = !okMin || !okMax ? TaalSleutel("VerkeerdeInvoer")
                     : maximum <= minimum ? TaalSleutel("MaxMoetGroterDanMin")
                                          : nullptr;
  if (!fout) return true;
  if (melden) {
    Meldingen().Melding(Vertaal("Fout"), Vertaal(fout), "EigGrafiek");
    minEdit_->setFocus();
  }
  return false;
}

// Fits a model of the checked cycles; with none checked nothing happens, which matches Next being
// disabled on the model page then. BouwModel gets the cycles through gekozen and the other choices
// through the request.
void TFQ5EigStudie::MaakModel() {
  std::vector<CyklusDef> gekozen;
  for (const CyklusDef& c : cykli_)
    if (c.Gekozen) gekozen.push_back(c);
  if (gekozen.empty()) return;
  TQ4DataModule& dm = Q4DataModule();
  std::string fout;
  TFitStatus status;
  {
    TVoortgangStap stap;
    Voortgang().Toon(Vertaal("AanHetItereren"), true);
    status = BouwModel(dm, gekozen, FitVraag(1, 0, 10, false), *model_, Vertaal("SinusFit"), VoortgangVenster(),
                       VoortgangVenster(), fout);
  }
  switch (status) {
    case TFitStatus::Afgebroken: return;
    case TFitStatus::TeWeinigData: Meldingen().Melding("", Vertaal("NietGenoegData"), ""); return;
    case TFitStatus::Fout: Meldingen().Melding(Vertaal("Fout"), fout, ""); return;
    case TFitStatus::Gelukt: break;
  }
  // On success, the report goes to the results page and the model name, save button and prediction
  // box are brought up to date.
  model_->Soort = Soort();
  QString tekst;
  for (const std::string& r : ModelRapport(*model_)) tekst += QString::fromStdString(r) + "\n";
  resultaatTekst_->setPlainText(tekst);
  modelNaamLabel_->setText(QString::fromStdString(model_->Bestandsnaam));
  ZetModelOpties();
  ToonPagina(PagResultaten);
}

void TFQ5EigStudie::ZetModelOpties() {
  // Saving needs at least one cycle.
  bewaarBtn_->setEnabled(!model_->Komponenten.empty());
  grafiekGroep_->setEnabled(true);
  // A prediction needs the model's cycles; a relationship model has none to offer.
  voorspellingBox_->setEnabled(!model_->Komponenten.empty() && model_->Soort != ModelRelatie);
  // A disabled box is also unchecked, so TekenModelGrafiek never reads a stale check.
  if (!voorspellingBox_->isEnabled()) voorspellingBox_->setChecked(false);
}

void TFQ5EigStudie::TekenModelGrafiek() {
  double minimum = 0, maximum = 1;
  if (!LeesSchaal(minimum, maximum, true)) return;
  std::vector<std::string> modellen;
  if (voorspellingBox_->isChecked() && !model_->Komponenten.empty()) {
    // The graph reads its models from files: an unsaved model goes to the temporary folder first.
    std::string bestand = model_->Bestandsnaam;
    // Bewaar sets Bestandsnaam to the file it wrote, so the path is taken from there and the old
    // name is put back. The model then still counts as unsaved, and the name label does not
    // change.
    if (bestand.empty() || bestand == "noname") {
      const std::string naam = model_->Bestandsnaam;
      if (!model_->Bewaar(TijdelijkeMap() + "noname")) {
        Meldingen().Melding(Vertaal("Fout"), model_->Fout, "");
        return;
      }
      bestand = model_->Bestandsnaam;
      model_->Bestandsnaam = naam;
    }
    modellen.push_back(bestand);
  }
  // A value of -1 means no reference: the table is natal, or no natal record is chosen.
  std::int32_t referentie = -1;
  if (Soort() != StudieGeboorten && natalLijst_->currentIndex() >= 0)
    referentie = static_cast<std::int32_t>(natalLijst_->currentData().toLongLong());
  ToonModelGrafiek(Soort(), referentie, Eigenschap(), minimum, maximum, periode_->StartJD50(),
                   periode_->AantalDagen(), modellen, ModelPlaats());
}

// Stores the scale and title in the model, then saves it under a name the user picks. Returns
// false on a bad scale, a cancelled dialog or a failed write.
bool TFQ5EigStudie::BewaarModel() {
  double minimum = 0, maximum = 1;
  if (!LeesSchaal(minimum, maximum, true)) return false;
  model_->NormaalMin = minimum;
  model_->NormaalMax = maximum;
  // The title goes to the description of the current language: HuidigeTaal is clamped to 1 to 4,
  // then 1 is subtracted, so language 6 uses slot 3.
  model_->Beschrijving[std::clamp<int>(HuidigeTaal, 1, 4) - 1] = titelEdit_->text().toStdString();
  const QString extensie = QString::fromStdString(model_->Bestandsextensie());
  const QString naam = QFileDialog::getSaveFileName(this, windowTitle(), QString::fromStdString(ProgrammaMap()),
                                                    "*." + extensie);
  if (naam.isEmpty()) return false;
  if (!model_->Bewaar(naam.toStdString())) {
    Meldingen().Melding(Vertaal("Fout"), model_->Fout, "");
    return false;
  }
  modelNaamLabel_->setText(QString::fromStdString(model_->Bestandsnaam));
  return true;
}

void TFQ5EigStudie::LaadModel() {
  // This model object only supplies the file extension for the current table kind.
  TAstroModel soort(Soort());
  TBestandSelektForm keuze(this);
  keuze.Zet(false, true, ProgrammaMap(), 0, Vertaal("SelektModelBest"), Vertaal("GeenBestGev"),
            soort.Bestandsextensie());
  if (keuze.exec() != QDialog::Accepted || keuze.Resultaat().empty()) return;
  // On failure the message shows model_->Fout, and the checks are left as they were.
  if (!model_->Lees(keuze.Resultaat())) {
    Meldingen().Melding(Vertaal("Fout"), model_->Fout, "");
    return;
  }
  const QSignalBlocker blok(modelLijst_);
  // Checks each cycle whose primary and secondary pair occurs in the model and unchecks the rest.
  // Signals are blocked because cykli_ is set directly. Row i of modelLijst_ is cykli_[i], as
  // BouwCyklusLijst builds them.
  for (std::size_t i = 0; i < cykli_.size(); ++i) {
    bool inModel = false;
    for (const CyklusDef& k : model_->Komponenten)
      inModel = inModel || (k.Primair == cykli_[i].Primair && k.Secundair == cykli_[i].Secundair);
    cykli_[i].Gekozen = inModel;
    modelLijst_->item(static_cast<int>(i))->setCheckState(inModel ? Qt::Checked : Qt::Unchecked);
  }
  modelNaamLabel_->setText(QString::fromStdString(model_->Bestandsnaam));
  titelEdit_->setText(QString::fromStdString(model_->Beschrijving[std::clamp<int>(HuidigeTaal, 1, 4) - 1]));
  ZetModelOpties();
  // Shows the page again so Next follows the new checks.
  ToonPagina(Pagina());
}

// The chosen place goes to both the wizard and the model, and Labels shows its name.
void TFQ5EigStudie::VeranderPlaats() {
  TKiesPlaatsDlg dlg(TaalSleutel("Modelgrafiek"), TaalSleutel("Plaats"), this);
  dlg.ZetHelpContext(EigStudieHelp);
  if (dlg.exec() != QDialog::Accepted) return;
  plaats_ = dlg.Plaats();
  model_->Plaats = plaats_;
  Labels();
}

}  // namespace orvan
