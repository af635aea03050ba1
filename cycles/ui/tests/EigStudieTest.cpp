// The property study wizard on a small database in the test's program folder: the page paths and
// captions of Next and Back, the refusal without properties, the scale validation, the model task
// with its report, and the probability analysis with its report and files.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <filesystem>

#include "cycles/EigStudieData.h"
#include "cycles/ui/EigStudie.h"
#include "reports/RTFBestanden.h"
#include "research/ui/tests/OnderzoekFixture.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/StandaardPlaats.h"

namespace orvan::test {
namespace {

// A fixture on the research fixture makes a new wizard for each test and replaces its two display
// hooks with recorders. The probability report's picture and lines, and the number of fit graphs
// shown, can then be checked without any window opening. MetEigenschap gives the database a
// property and resets the wizard. Tests drive the wizard only through its Next and Back clicks and
// its choice buttons. They read the page, the caption of Next (matched through its translation
// key), the last message and the files written.
class EigStudieTest : public OnderzoekTest {
 protected:
  // The wizard is made after the base SetUp. KansRapportToner keeps the last picture and lines in
  // the fixture, and FitGrafiekToner only counts its calls.
  void SetUp() override {
    OnderzoekTest::SetUp();
    studie = std::make_unique<TFQ5EigStudie>();
    studie->KansRapportToner = [this](QWidget*, const QImage& beeld, const QStringList& regels) {
      rapportBeeld = beeld;
      rapport = regels;
    };
    studie->FitGrafiekToner = [this](QWidget*) { ++fitGrafieken; };
  }
  void TearDown() override {
    // The wizard, whose hooks capture this fixture, is destroyed before the base teardown, in the
    // reverse order of SetUp.
    studie.reset();
    OnderzoekTest::TearDown();
  }

  // The property "Score" with a value for every natal record.
  void MetEigenschap() {
    TQ4DataModule& dm = Q4DataModule();
    ASSERT_TRUE(dm.GebTabel.MaakEigenschap("Score"));
    for (int i = 0; i < dm.GebTabel.AantalRecords(); ++i) {
      ASSERT_TRUE(dm.GebTabel.GaNaar(i));
      // Record i gets 3i + 1. With the four records the later tests count (n = 4), the values are
      // 1, 4, 7 and 10, which is why the automatic scale reads 1 to 10.
      ASSERT_TRUE(dm.GebTabel.SchrijfEigenschap(1, 3.0 * i + 1));
    }
    // Called after the values are written, so the wizard starts over with Score in its list; the
    // next test expects it preselected.
    studie->Reset();
  }

  // The caption as shown. T turns a key into the text of the current language, so a caption is
  // compared through its key.
  QString Verder() const { return studie->VerderBtn()->text(); }
  static QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

  std::unique_ptr<TFQ5EigStudie> studie;
  // The last picture and lines passed to the report hook; they stay empty until an analysis has
  // run.
  QImage rapportBeeld;
  QStringList rapport;
  // Rises by one for each fit graph the wizard asks to show.
  int fitGrafieken = 0;
};

TEST_F(EigStudieTest, WithoutPropertiesNextStaysWithAMessage) {
  studie->VerderBtnClick();
  EXPECT_EQ(studie->Pagina(), PagEigenschap);
  ASSERT_FALSE(Meldingen().empty());
  EXPECT_EQ(Meldingen().back(), Vertaal("GeenEigGedefinieerd"));
  // isVisibleTo is relative to the wizard, so it tells whether Back is hidden even though the
  // wizard itself is never shown.
  EXPECT_FALSE(studie->TerugBtn()->isVisibleTo(studie.get()));
}

// Each row: a button, the page it leads to and the caption of Next there.
TEST_F(EigStudieTest, NextAndBackWalkThePagesWithTheirCaptions) {
  MetEigenschap();
  EXPECT_EQ(studie->EigLijst()->currentItem()->text(), "Score") << "first property preselected";
  // Each step holds a label for the trace, the action, the page expected after it and the
  // translation key of Next's caption there.
  struct Stap {
    const char* wat;
    std::function<void(TFQ5EigStudie&)> doe;
    TStudiePagina pagina;
    const char* verder;
  } stappen[] = {
      {"property -> task", [](TFQ5EigStudie& s) { s.VerderBtnClick(); }, PagTaak, "Verder"},
      {"task one cycle -> cycle", [](TFQ5EigStudie& s) { s.VerderBtnClick(); }, PagCyklus, "Verder"},
      {"cycle -> fit", [](TFQ5EigStudie& s) { s.VerderBtnClick(); }, PagFit, "Verder"},
      {"fit -> scale", [](TFQ5EigStudie& s) { s.VerderBtnClick(); }, PagSchaal, "ToonCyklusgrafiek"},
      {"back to fit", [](TFQ5EigStudie& s) { s.TerugBtnClick(); }, PagFit, "Verder"},
      {"back to cycle", [](TFQ5EigStudie& s) { s.TerugBtnClick(); }, PagCyklus, "Verder"},
      {"probability type chosen", [](TFQ5EigStudie& s) { s.AnalyseKeuze()->button(AnalyseWaarschijnlijkheid)->click(); },
       PagCyklus, "Verder"},
      {"cycle -> fit, Next starts the analysis", [](TFQ5EigStudie& s) { s.VerderBtnClick(); }, PagFit, "StartAnalyse"},
      {"back to cycle", [](TFQ5EigStudie& s) { s.TerugBtnClick(); }, PagCyklus, "Verder"},
      {"back to task", [](TFQ5EigStudie& s) { s.TerugBtnClick(); }, PagTaak, "Verder"},
      {"model task chosen", [](TFQ5EigStudie& s) { s.TaakKeuze()->button(1)->click(); }, PagTaak, "Verder"},
      {"task -> model cycles", [](TFQ5EigStudie& s) { s.VerderBtnClick(); }, PagModel, "Verder"},
      {"model cycles -> fit", [](TFQ5EigStudie& s) {
         // A model cycle is checked first: on the model page Next stays disabled while none is
         // checked.
         s.ModelLijst()->item(0)->setCheckState(Qt::Checked);
         s.VerderBtnClick();
       }, PagFit, "MaakModel"},
      {"back to the model cycles", [](TFQ5EigStudie& s) { s.TerugBtnClick(); }, PagModel, "Verder"},
      {"back to task", [](TFQ5EigStudie& s) { s.TerugBtnClick(); }, PagTaak, "Verder"},
      {"back to property", [](TFQ5EigStudie& s) { s.TerugBtnClick(); }, PagEigenschap, "Verder"},
  };
  for (const auto& s : stappen) {
    // The label names the failing step in the test output.
    SCOPED_TRACE(s.wat);
    s.doe(*studie);
    EXPECT_EQ(studie->Pagina(), s.pagina);
    EXPECT_EQ(Verder(), T(s.verder));
    // Back must show on every page except the property page.
    EXPECT_EQ(studie->TerugBtn()->isVisibleTo(studie.get()), s.pagina != PagEigenschap);
  }
}

TEST_F(EigStudieTest, TheModelPathBuildsAReportAndComesBackOverTheScale) {
  MetEigenschap();
  studie->VerderBtnClick();
  // Task button 1 is the model task; button 0, the default, leads to the cycle page.
  studie->TaakKeuze()->button(1)->click();
  studie->VerderBtnClick();
  ASSERT_EQ(studie->Pagina(), PagModel);
  // Next waits until at least one cycle is checked.
  EXPECT_FALSE(studie->VerderBtn()->isEnabled()) << "no cycle checked";
  studie->ModelLijst()->item(0)->setCheckState(Qt::Checked);   // Sun
  studie->ModelLijst()->item(1)->setCheckState(Qt::Checked);   // Moon
  EXPECT_TRUE(studie->VerderBtn()->isEnabled());
  // One harmonic only, so that four records are enough.
  studie->VerderBtnClick();
  studie->VrijheidKeuze()->button(static_cast<int>(TVrijheid::AlleenHarm))->click();
  studie->VerderBtnClick();
  // On failure the last message, if any, is printed with the assertion.
  ASSERT_EQ(studie->Pagina(), PagResultaten) << (Meldingen().empty() ? "" : Meldingen().back());
  const QStringList regels = studie->ResultaatTekst()->toPlainText().split('\n');
  ASSERT_GE(regels.size(), 3);
  // The four natal records give n = 4.
  EXPECT_EQ(regels[0], "# data points   n = 4");
  EXPECT_EQ(regels[1], "Weights of cycles in this model:");
  // One component for each checked cycle, Sun and Moon.
  EXPECT_EQ(studie->Model().Komponenten.size(), 2u);
  EXPECT_TRUE(studie->BewaarBtn()->isEnabled());
  studie->VerderBtnClick();
  EXPECT_EQ(studie->Pagina(), PagModelGrafiek);
  studie->VerderBtnClick();
  // After the model graph the scale page offers the time graph, not the cycle graph of the cycle
  // path.
  EXPECT_EQ(studie->Pagina(), PagSchaal);
  EXPECT_EQ(Verder(), T("ToonTijdgrafiek"));
  // Back retraces model graph, results and fit in that order.
  studie->TerugBtnClick();
  EXPECT_EQ(studie->Pagina(), PagModelGrafiek);
  studie->TerugBtnClick();
  EXPECT_EQ(studie->Pagina(), PagResultaten);
  studie->TerugBtnClick();
  EXPECT_EQ(studie->Pagina(), PagFit);
}

TEST_F(EigStudieTest, TheScaleIsCheckedBeforeAGraphAndTheSecondLookDoesNotFitAgain) {
  MetEigenschap();
  // Three clicks lead from property through task and cycle to the fit page.
  for (int i = 0; i < 3; ++i) studie->VerderBtnClick();
  studie->VrijheidKeuze()->button(static_cast<int>(TVrijheid::AlleenHarm))->click();
  studie->VerderBtnClick();
  ASSERT_EQ(studie->Pagina(), PagSchaal);
  // The automatic scale: the smallest and largest value, and n in the status bar.
  EXPECT_EQ(studie->MinEdit()->text(), "1");
  EXPECT_EQ(studie->MaxEdit()->text(), "10");
  // Each case must give its message and draw no graph: equal bounds, a bound that is not a number,
  // and an empty bound.
  struct Geval {
    const char* min;
    const char* max;
    const char* melding;
  } gevallen[] = {{"5", "5", "MaxMoetGroterDanMin"}, {"x", "5", "VerkeerdeInvoer"}, {"", "5", "VerkeerdeInvoer"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.melding);
    studie->MinEdit()->setText(g.min);
    studie->MaxEdit()->setText(g.max);
    studie->VerderBtnClick();
    ASSERT_FALSE(Meldingen().empty());
    EXPECT_EQ(Meldingen().back(), Vertaal(g.melding));
    EXPECT_EQ(fitGrafieken, 0);
  }
  studie->MinEdit()->setText("0");
  studie->MaxEdit()->setText("12");
  // A valid range 0 to 12 passes the check and draws the first graph.
  studie->VerderBtnClick();
  EXPECT_EQ(fitGrafieken, 1);
  const int iteraties = studie->Model().Fitter.Iteraties;
  // The first graph comes with a fit of ten iterations.
  EXPECT_EQ(iteraties, 10);
  studie->VerderBtnClick();
  EXPECT_EQ(fitGrafieken, 2);
  // The second Next draws again; an unchanged iteration count shows the earlier fit was reused.
  EXPECT_EQ(studie->Model().Fitter.Iteraties, iteraties) << "redrawn without iterating";
  // Drawing the graph leaves the data and parameter files of the study.
  EXPECT_TRUE(std::filesystem::exists(StudieBestand(StudieDataBestand)));
  EXPECT_TRUE(std::filesystem::exists(StudieBestand(StudieParameterBestand)));
}

TEST_F(EigStudieTest, BeforeAStandardPlaceIsChosenTheModelPlaceIsTheCapitalOfTheSystem) {
  const PlaatsRec vorige = Instellingen.StdPlaats;
  // The setting is empty only while the wizard is built and is restored right after, so only the
  // wizard sees no standard place.
  Instellingen.StdPlaats = PlaatsRec{};
  auto nieuw = std::make_unique<TFQ5EigStudie>();
  Instellingen.StdPlaats = vorige;
  const std::string verwacht = StandaardPlaatsNaam();
  // An empty expected name would make the comparisons below meaningless.
  ASSERT_FALSE(verwacht.empty());
  // Looked up when the model graph first needs it.
  EXPECT_EQ(nieuw->ModelPlaats().Naam, verwacht);
  // The label ends with ": " and the place name.
  EXPECT_TRUE(nieuw->PlaatsLabel()->text().endsWith(": " + QString::fromStdString(verwacht)))
      << nieuw->PlaatsLabel()->text().toStdString();
}

TEST_F(EigStudieTest, TheProbabilityAnalysisReportsSeedRunsAndMethod) {
  MetEigenschap();
  studie->VerderBtnClick();
  studie->VerderBtnClick();
  studie->AnalyseKeuze()->button(AnalyseWaarschijnlijkheid)->click();
  // A fixed seed makes the shuffled fits repeatable.
  studie->ZaadEdit()->setText("7");
  studie->VerderBtnClick();
  studie->VrijheidKeuze()->button(static_cast<int>(TVrijheid::AlleenHarm))->click();
  // This Next starts the analysis; the wizard stays on the fit page.
  studie->VerderBtnClick();
  EXPECT_EQ(studie->Pagina(), PagFit);
  ASSERT_FALSE(rapport.isEmpty()) << (Meldingen().empty() ? "" : Meldingen().back());
  // The first line names the cycle and the count of the status bar.
  EXPECT_EQ(rapport[0], "Cycle: onderzoek - Score vs. Sun (harmonic fit), n=4");
  EXPECT_TRUE(rapport.contains("Random seed: 7, shuffled fits: 100, iterations per fit: 10"))
      << rapport.join('\n').toStdString();
  // Exactly one line states the method.
  EXPECT_TRUE(rapport.filter(QRegularExpression("^Method: ")).size() == 1) << rapport.join('\n').toStdString();
  // The real fit's harmonics with their intervals close the report.
  EXPECT_EQ(rapport.filter(QRegularExpression("^(Fitted parameters with 95% intervals|No intervals)")).size(), 1)
      << rapport.join('\n').toStdString();
  // The histogram picture is 1000 by 1000 pixels.
  EXPECT_EQ(rapportBeeld.size(), QSize(1000, 1000));
  EXPECT_TRUE(std::filesystem::exists(StudieBestand(StudieLijstBestand)));
  EXPECT_TRUE(std::filesystem::exists(StudieBestand(StudieHistogramBestand)));
  // The same seed gives the same report; another number of runs is stated as chosen.
  const QStringList eerste = rapport;
  studie->VerderBtnClick();
  EXPECT_EQ(rapport, eerste);
  // Entry 1 of the runs combo gives 1000 shuffled fits instead of the 100 of the default entry.
  studie->RondenCombo()->setCurrentIndex(1);
  studie->VerderBtnClick();
  EXPECT_TRUE(rapport.contains("Random seed: 7, shuffled fits: 1000, iterations per fit: 10"))
      << rapport.join('\n').toStdString();
}

}  // namespace
}  // namespace orvan::test
