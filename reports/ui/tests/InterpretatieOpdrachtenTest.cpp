// The interpretation commands: every interpretation button of the navigation page chooses a file
// of its kind, runs it on the active charts and shows the report at help context 6006; an error of
// the file is shown and the text before it kept; the editor command creates a new file with its
// template line, opens it in the editor and checks it on request.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "reports/ui/TekstUitvoer.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ZetPeriode.h"
#include "app/tests/support/NavigatieFixture.h"
#include "reports/InterpretatieBestand.h"
#include "reports/ui/InterpretatieOpdrachten.h"
#include "shell/ProgrammaMap.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/BestandSelekt.h"
#include "shell/ui/tests/support/Modaal.h"

namespace orvan {
namespace {

class InterpretatieOpdrachtenTest : public test::TNavigatieTest {
 protected:
  void SetUp() override {
    TNavigatieTest::SetUp();
    ZetEvent();
    ZetPeriode(AktieveHoroskopen().Natal(), {1, 1, 2020}, 60);
    TOrvanHoroskoop& p = AktieveHoroskopen().Partner();
    p.Data = AktieveHoroskopen().Natal().Data;
    p.Data.Name = "Bram";
    p.Data.Datum = {3, 7, 1998};
    p.Geladen = true;
    nav->Vernieuw();
  }

  // Clicks the button and chooses `naam` in the file chooser (Cancel when empty); a text window
  // that opens is recorded and closed.
  void Klik(const char* knop, const std::string& naam) {
    QPushButton* k = nav->Knop(knop);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << knop;
    venster = false;
    tekst.clear();
    extensie.clear();
    kiezer = test::BijModaalDialoog<TBestandSelektForm>([this, naam](TBestandSelektForm& dlg) {
      extensie = dlg.Extensie();
      help = 0;
      if (naam.empty()) {
        dlg.reject();
        return;
      }
      dlg.NaamCombo()->setCurrentText(QString::fromStdString(naam));
      test::BijModaalDialoog<TTekstUitvoerForm>([this](TTekstUitvoerForm& w) {
        venster = true;
        help = w.HelpContext();
        tekst = w.Edit()->toPlainText().toStdString();
        w.reject();
      });
      dlg.accept();
    });
    k->click();
  }

  test::TOpnameInteraktie ui;
  std::shared_ptr<bool> kiezer;
  bool venster = false;
  std::string tekst, extensie;
  int help = 0;
};

TEST_F(InterpretatieOpdrachtenTest, EveryButtonRunsTheSampleOfItsKind) {
  const struct {
    const char* knop;
    const char* extensie;
    const char* inTekst;
  } gevallen[] = {
      {"GebInterprBtn", "REN", "Interpretation: Anna"},
      {"TraMomInterprBtn", "TEN", "Sample texts for transits"},
      {"SekProgMomInterprBtn", "SEN", "progressed"},
      {"PrimDirMomInterprBtn", "PEN", "directed"},
      {"TraPerInterprBtn", "TEN", "Transits"},
      {"SekProgPerInterpBtn", "SEN", "progressed"},
      {"PrimDirPerInterprBtn", "PEN", "directed"},
      {"SynInterprBtn", "OEN", "Interpretation: Anna & Bram"},
      {"KompInterprBtn", "KEN", "Interpretation: Anna & Bram(Composite)"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.knop);
    Klik(g.knop, "");
    EXPECT_TRUE(*kiezer);
    EXPECT_FALSE(venster);
    Klik(g.knop, "Sample");
    EXPECT_TRUE(*kiezer);
    EXPECT_EQ(extensie, g.extensie);
    EXPECT_TRUE(venster);
    EXPECT_EQ(help, HelpInterpretatie);
    EXPECT_NE(tekst.find(g.inTekst), std::string::npos) << tekst;
    // The chart runs end with the bars; a list run writes its texts literally and has none.
    const bool lijst = std::string(g.knop).find("Per") != std::string::npos;
    EXPECT_EQ(tekst.find("Balance") != std::string::npos, !lijst) << tekst;
  }
  EXPECT_TRUE(ui.meldingen.empty());
}

// The chooser opens on the full shipped set, not on the file that sorts first (in German the
// sample "Beispiel" sorts before "Orvan").
TEST_F(InterpretatieOpdrachtenTest, TheChooserPreselectsTheFullSet) {
  test::SchrijfBestand(ProgrammaMap() + "Aaa.REN", "description\n");
  test::SchrijfBestand(ProgrammaMap() + "Orvan.REN", "description\n");
  QString gekozen;
  const auto gezien = test::BijModaalDialoog<TBestandSelektForm>([&gekozen](TBestandSelektForm& dlg) {
    gekozen = dlg.NaamCombo()->currentText();
    dlg.reject();
  });
  nav->Knop("GebInterprBtn")->click();
  EXPECT_TRUE(*gezien);
  EXPECT_EQ(gekozen, QStringLiteral("Orvan"));
}

TEST_F(InterpretatieOpdrachtenTest, AnErrorIsShownAndTheTextBeforeItKept) {
  test::SchrijfBestand(ProgrammaMap() + "Fout.REN", "description\n[\nbefore the error\n]\nSUN IN 13\n#\nx\n#\n");
  Klik("GebInterprBtn", "Fout");
  EXPECT_TRUE(venster);
  EXPECT_NE(tekst.find("before the error"), std::string::npos) << tekst;
  ASSERT_EQ(ui.meldingen.size(), 1u);
  EXPECT_NE(ui.meldingen[0].tekst.find("line 5"), std::string::npos) << ui.meldingen[0].tekst;
  EXPECT_NE(ui.meldingen[0].tekst.find("SUN IN 13"), std::string::npos);
  EXPECT_EQ(ui.meldingen[0].helpSleutel, InterpretatieHelpSleutel);
}

TEST_F(InterpretatieOpdrachtenTest, TheEditorCommandCreatesOpensAndChecksTheFile) {
  std::vector<std::string> geopend;
  auto vorige = OpenInEditor();
  OpenInEditor() = [&geopend](const std::string& pad) {
    geopend.push_back(pad);
    return true;
  };
  const auto gezien = test::BijModaalDialoog<TBestandSelektForm>([](TBestandSelektForm& dlg) {
    dlg.NaamCombo()->setCurrentText("Mine");
    dlg.accept();
  });
  ASSERT_TRUE(BewerkInterpretatieBestand('T', nullptr));
  OpenInEditor() = vorige;
  EXPECT_TRUE(*gezien);
  const std::string pad = ProgrammaMap() + "Mine.TEN";
  ASSERT_EQ(geopend, std::vector<std::string>{pad});
  EXPECT_EQ(test::LeesBestand(pad), std::string(InterpretatieSjabloon) + "\n");

  TIntBestandKontroleForm venster(pad);
  venster.Kontroleer();
  EXPECT_EQ(venster.Uitslag()->toPlainText().toStdString(), "No errors found.");
  test::SchrijfBestand(pad, "description\nSUN IN 1\n#\ntext\n");
  venster.KontroleerBtn()->click();
  EXPECT_EQ(venster.Uitslag()->toPlainText().toStdString(),
            "Line 4: the file ends inside a block: SUN IN 1\n");
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TIntBestandKontroleForm*>(w) && w != &venster) w->close();
}

// The base rates of a natal file: offered only for kind R and when the program has a source; the
// source gets the file's blocks and the reference choice, and its counts come back as a report at
// help context 6010.
TEST_F(InterpretatieOpdrachtenTest, TheCheckWindowShowsTheBaseRatesOfANatalFile) {
  const std::string natal = ProgrammaMap() + "Rates.REN";
  const std::string transit = ProgrammaMap() + "Rates.TEN";
  test::SchrijfBestand(natal, "description\nSun in Aries:\n#\ntext\n#\nMoon in Leo\nSun in Leo\n#\n#\n");
  test::SchrijfBestand(transit, "description\n");
  {
    TIntBestandKontroleForm zonder(natal);
    EXPECT_FALSE(zonder.BasisBtn()->isVisibleTo(&zonder)) << "no source, no base rates";
  }
  std::vector<TVoorwaardeBlok> gekregen;
  bool referentie = false;
  BasisFrequentieBron() = [&](const std::vector<TVoorwaardeBlok>& blokken, bool ref, TBasisFrequenties& uit) {
    gekregen = blokken;
    referentie = ref;
    uit.Databank = "test";
    uit.Records = uit.Kaarten = 200;
    for (const TVoorwaardeBlok& b : blokken) uit.Blokken.push_back({b, b.RegelNummer == 2 ? 17 : 190});
    return true;
  };
  TIntBestandKontroleForm andere(transit);
  EXPECT_FALSE(andere.BasisBtn()->isVisibleTo(&andere)) << "a transit file";
  TIntBestandKontroleForm venster(natal);
  ASSERT_TRUE(venster.BasisBtn()->isVisibleTo(&venster));
  venster.ReferentieCBx()->setChecked(true);
  const auto getoond = test::BijModaalDialoog<TTekstUitvoerForm>([this](TTekstUitvoerForm& w) {
    help = w.HelpContext();
    tekst = w.Edit()->toPlainText().toStdString();
    w.reject();
  });
  venster.BasisBtn()->click();
  BasisFrequentieBron() = {};
  EXPECT_TRUE(*getoond);
  ASSERT_EQ(gekregen.size(), 2u);
  EXPECT_EQ(gekregen[1].Voorwaarden, (std::vector<std::string>{"Moon in Leo", "Sun in Leo"}));
  EXPECT_TRUE(referentie);
  EXPECT_EQ(help, HelpBasisFrequenties);
  EXPECT_NE(tekst.find("Line     2:   8.5 % (17 of 200)  Sun in Aries:"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("! Line     6:  95.0 % (190 of 200)  Moon in Leo (+1)"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Reference database: test"), std::string::npos) << tekst;
}

}  // namespace
}  // namespace orvan
