// The preferences dialog: its pages and topics, the checks of its value fields, the aspect table
// editor, and OK putting every change in force at once (and into "orvan.ini" at program end) while
// Cancel changes nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "astro/PlaCalculator.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/KleurPaletten.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/tests/ProefKaart.h"
#include "astro/AstroTermen.h"
#include "reports/PositieRapport.h"
#include "shell/AspektenTabel.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "app/AspDefPagina.h"
#include "app/FQ5_Voorkeuren.h"
#include "app/VoorkeurPaginas.h"
#include "app/VoorkeurenDlg.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace fs = std::filesystem;

namespace orvan {
namespace {

// Builds a fresh preferences dialog per test. It drives the dialog through its widgets and checks
// the settings in force, the aspect file and the active charts afterwards.
class VoorkeurenTest : public test::TVensterTest {
 public:
  // Looks up a page by object name and also brings it to the front. Every call, Asp() included,
  // therefore switches the visible page.
  template <class P>
  P& Pagina(const char* naam) {
    auto* p = dynamic_cast<P*>(frame().Pagina(naam));
    EXPECT_NE(p, nullptr) << naam;
    frame().KiesPagina(frame().PaginaIndex(naam));
    return *p;
  }
  TFQ5Voorkeuren& frame() { return *dlg->Frame(); }

 protected:
  // Each test starts from restored settings and symbols and newly started active charts. The
  // global colour and picture choosers are saved so that tests may replace them with stubs.
  void SetUp() override {
    TVensterTest::SetUp();
    HerstelPlaCalculator();
    ASSERT_TRUE(StartPlaCalculator());
    HerstelInstellingen();
    ASSERT_TRUE(StartInstellingen());
    LaadSymbolen();
    StopAktieveHoroskopen();
    StartAktieveHoroskopen();
    kleurKiezer_ = KleurKiezer();
    bitmapKiezer_ = BitmapKiezer();
  }
  void TearDown() override {
    // The dialog goes first, before the charts, symbols and settings it was built from are stopped
    // or restored.
    dlg.reset();
    // Restoring the choosers also drops stubs that capture locals of a test body, such as the
    // gekozen string.
    KleurKiezer() = kleurKiezer_;
    BitmapKiezer() = bitmapKiezer_;
    StopAktieveHoroskopen();
    VrijSymbolen();
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  // Opens the dialog as the menu item does (values copied from the settings in force).
  void Open() {
    dlg = std::make_unique<TVoorkeurenDlg>();
    dlg->show();
  }
  TAspDefPagina& Asp() { return Pagina<TAspDefPagina>("AspDef"); }
  // OK: true when the dialog closed.
  bool OK() {
    dlg->OKBtn()->click();
    return !dlg->isVisible();
  }
  void Annuleer() { dlg->AnnuleerBtn()->click(); }

  // Replaces the whole field through key events, as a user would, rather than through setText.
  static void Typ(QLineEdit* e, const QString& tekst) {
    e->selectAll();
    e->del();
    QTest::keyClicks(e, tekst);
  }

  std::string AspektPad() const { return map.Pad() + AspektenBestand; }
  // Reads the aspect file byte for byte, so tests can prove that a refused or cancelled dialog
  // wrote nothing. A file that cannot be opened gives an empty string.
  std::string AspektInhoud() const {
    std::ifstream in(AspektPad(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The positions report of the active natal chart as plain text.
  std::string Rapport() {
    TRTFUitBestand uit;
    uit.Maak("");
    PositieRapport(AktieveHoroskopen().Natal(), uit);
    EXPECT_TRUE(uit.Sluit());
    return RtfNaarTekst(uit.Inhoud());
  }

  // Loads and calculates the fixed chart as the active natal chart.
  void LaadNatal() {
    TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
    test::ZetProefKaart(n.Data);
    // Geladen is set before Bereken, which the assertion requires to succeed.
    n.Geladen = true;
    ASSERT_TRUE(n.Bereken());
  }

  // Records messages, help requests and exit codes, and supplies queued answers to questions.
  test::TOpnameInteraktie ui;
  std::unique_ptr<TVoorkeurenDlg> dlg;

 private:
  TKleurKiezer kleurKiezer_;
  TBitmapKiezer bitmapKiezer_;
};

// Checks the page order, each page's help context, and the topic box that jumps to the page
// holding a topic's setting.
TEST_F(VoorkeurenTest, CaptionHelpPagesAndTopics) {
  dlg = std::make_unique<TVoorkeurenDlg>();
  EXPECT_EQ(dlg->HelpContext(), 5000);
  dlg->show();
  EXPECT_EQ(dlg->windowTitle().toStdString(), "Preferences");

  const std::pair<const char*, std::int32_t> paginas[] = {
      {"Berekeningen", 5005}, {"GevPtn", 5090},       {"AspDef", 5002},   {"Kleur", 5070},
      {"Orbs", 5080},         {"Gewichten", 5050},    {"Tekening", 5021}, {"Symbolen", 5100},
      {"GrafAchtergrond", 5060}, {"Datumformaat", 5400}, {"PersInfo", 5500},
      {"GrafAfdruk", 5550},   {"TekstAfdruk", 3900}};
  ASSERT_EQ(frame().AantalPaginas(), 13);
  test::THelpOpname help;
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(frame().Pagina(i)->objectName().toStdString(), paginas[i].first);
    // Selecting a row in the page list switches pages. The help button must then ask for exactly
    // one more context, the one of the shown page.
    frame().PaginaLijst()->setCurrentRow(i);
    dlg->HelpBtn()->click();
    ASSERT_EQ(help.gevraagd.size(), static_cast<std::size_t>(i + 1));
    EXPECT_EQ(help.gevraagd.back().kontekst, paginas[i].second) << paginas[i].first;
  }

  // Every topic shows the page that holds its setting, under its translated text.
  const std::pair<const char*, const char*> onderwerpen[] = {
      {"VKAchtergrondGrafSch", "GrafAchtergrond"}, {"VKAspektenDef", "AspDef"},
      {"VKAspektenOp", "Tekening"},      {"VKBerekeningen", "Berekeningen"},
      {"VKBreedteFak", "Orbs"},          {"VKDatumformaat", "Datumformaat"},
      {"VKGevPtnBerek", "GevPtn"},       {"VKGevPtnTek", "Tekening"},
      {"VKGewichten", "Gewichten"},      {"VKGrafAfdruk", "GrafAfdruk"},
      {"VKHuizenOpTek", "Tekening"},     {"VKHuizensys", "Berekeningen"},
      {"VKKleurenAsp", "AspDef"},        {"VKKleurenPlaEnz", "Kleur"},
      {"VKKnoop", "Berekeningen"},       {"VKKomposiet", "Berekeningen"},
      {"VKMidpOrbs", "Orbs"},            {"VKOrbsOrvanAsp", "AspDef"},
      {"VKOrbsTraMidp", "Orbs"},         {"VKPersInfo", "PersInfo"},
      {"VKPlanetenTek", "Tekening"},     {"VKPrimDirBerek", "Berekeningen"},
      {"VKTekening", "Tekening"},        {"VKTekstuitvoer", "TekstAfdruk"},
      {"VKSymbolenTekPla", "Symbolen"},  {"VKSymbolenAsp", "AspDef"}};
  // Several topics lead to the same page; Tekening, for one, serves five of them.
  QComboBox* box = frame().OnderwerpBox();
  ASSERT_EQ(box->count(), 26);
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(box->itemText(i).toStdString(), Vertaal(onderwerpen[i].first));
    // Choosing a topic must switch the page and leave the box on that topic.
    frame().KiesOnderwerp(i);
    EXPECT_EQ(frame().Pagina(frame().HuidigePagina())->objectName().toStdString(),
              onderwerpen[i].second)
        << onderwerpen[i].first;
    EXPECT_EQ(box->currentIndex(), i);
  }
  // Choosing a page shows one of its topics.
  frame().PaginaLijst()->setCurrentRow(frame().PaginaIndex("Gewichten"));
  EXPECT_EQ(box->currentText().toStdString(), Vertaal("VKGewichten"));
}

// Accepted orbs run from 0.1 up to but not including 20. A comma also serves as the decimal point.
TEST_F(VoorkeurenTest, OrbsOutsideATenthToTwentyAreRefused) {
  const struct {
    const char* veld;
    const char* tekst;
    bool goed;
  } gevallen[] = {
      {"TraOrbEdit", "20", false}, {"TraOrbEdit", "0", false},   {"TraOrbEdit", "19.9", true},
      {"TraOrbEdit", "-1", false}, {"TraOrbEdit", "abc", false}, {"MidOrbEdit", "20", false},
      {"MidOrbEdit", "0,5", true},  {"TraOrbEdit", "0.000001", false}, {"TraOrbEdit", "0.1", true},
      {"MidOrbEdit", "0.09", false},
  };
  for (const auto& g : gevallen) {
    // Each case reopens the dialog on restored settings, so an accepted value of one case does not
    // carry into the next.
    HerstelInstellingen();
    ui.meldingen.clear();
    Open();
    auto& orbs = Pagina<TOrbsPagina>("Orbs");
    QLineEdit* veld = orbs.findChild<QLineEdit*>(g.veld);
    ASSERT_NE(veld, nullptr);
    // Page 0 is Berekeningen.
    frame().KiesPagina(0);   // the page at fault comes to the front
    veld->setText(QString::fromLatin1(g.tekst));
    EXPECT_EQ(OK(), g.goed) << g.veld << " " << g.tekst;
    if (g.goed) {
      EXPECT_TRUE(ui.meldingen.empty());
      double x = 0;
      // The expected value comes from the same parser the field uses, so "0,5" compares as 0.5.
      ASSERT_TRUE(LeesVeldGetal(QString::fromLatin1(g.tekst), x));
      EXPECT_EQ(veld == orbs.TraOrb ? Instellingen.TraOrb : Instellingen.MidOrb, x);
    } else {
      ASSERT_EQ(ui.meldingen.size(), 1u) << g.tekst;
      EXPECT_EQ(ui.meldingen[0].tekst, Vertaal("OrbMoet"));
      EXPECT_EQ(frame().HuidigePagina(), frame().PaginaIndex("Orbs"));
      // A refused orb must leave both orbs at their values from before the dialog, which here are
      // 1.0 and 2.0.
      EXPECT_EQ(Instellingen.TraOrb, 1.0);
      EXPECT_EQ(Instellingen.MidOrb, 2.0);
      // A refused OK leaves the dialog open.
      Annuleer();
    }
  }
}

// Grid row r holds Gewicht[r + 1]. The total drops from 100 to 84 when the Sun's 16 is lost, then
// goes 84 - 10 + 25 = 99.
TEST_F(VoorkeurenTest, ALetterInAWeightCellEmptiesItAndCountsZero) {
  Open();
  auto& g = Pagina<TGewichtenPagina>("Gewichten");
  EXPECT_EQ(g.Totaal->text().toStdString(), "Total: 100");
  g.Grid->item(0, 0)->setText("x");   // the Sun's 16
  EXPECT_EQ(g.Grid->item(0, 0)->text().toStdString(), "");
  EXPECT_EQ(g.Totaal->text().toStdString(), "Total: 84");
  g.Grid->item(13, 0)->setText("25");   // the Ascendant's 10
  EXPECT_EQ(g.Totaal->text().toStdString(), "Total: 99");
  ASSERT_TRUE(OK());
  EXPECT_EQ(Instellingen.Gewicht[1], 0);
  EXPECT_EQ(Instellingen.Gewicht[14], 25);
  LaadNatal();
  const std::string rapport = Rapport();
  // Two blanks pad the single digit to the width of "25".
  EXPECT_NE(rapport.find(ObjektAfk(1) + ":  0"), std::string::npos) << "a report shows it";
  EXPECT_NE(rapport.find(ObjektAfk(14) + ": 25"), std::string::npos) << rapport;
}

TEST_F(VoorkeurenTest, CancelAfterChangingTheHouseSystemLeavesTheChartsAsTheyWere) {
  LaadNatal();
  TOrvanHoroskoop& partner = AktieveHoroskopen().Partner();
  test::ZetProefKaart(partner.Data, "Ben");
  // A second date gives the partner other cusps than the natal chart.
  partner.Data.Datum = {3, 8, 1985};
  partner.Geladen = true;
  ASSERT_TRUE(partner.Bereken());
  // Copies taken before the dialog, to compare after Cancel and after OK.
  const auto kuspen = AktieveHoroskopen().Natal().Kusp;
  const auto partnerKuspen = partner.Kusp;
  Open();
  Pagina<TBerekeningenPagina>("Berekeningen").HuisSys->ZetKeuze(4);   // Koch
  Annuleer();
  // Choice 4 maps to HuisSys 4, and 5 is the system in force before.
  EXPECT_EQ(Instellingen.HuisSys, 5);
  EXPECT_EQ(AktieveHoroskopen().Natal().Kusp, kuspen);
  EXPECT_TRUE(AktieveHoroskopen().Natal().Berekend);

  // OK puts the new house system in force at once: the active chart is calculated anew.
  Open();
  Pagina<TBerekeningenPagina>("Berekeningen").HuisSys->ZetKeuze(4);
  ASSERT_TRUE(OK());
  EXPECT_EQ(Instellingen.HuisSys, 4);
  EXPECT_TRUE(AktieveHoroskopen().Natal().Berekend);
  EXPECT_EQ(AktieveHoroskopen().Natal().Kusp[1], kuspen[1]) << "the Ascendant stays";
  EXPECT_NE(AktieveHoroskopen().Natal().Kusp[2], kuspen[2]) << "cusp 2 follows Koch";
  EXPECT_NE(Rapport().find("Houses (Koch):"), std::string::npos) << "a report shows it";
  EXPECT_TRUE(partner.Berekend);
  EXPECT_EQ(partner.Kusp[1], partnerKuspen[1]);
  EXPECT_NE(partner.Kusp[2], partnerKuspen[2]) << "the partner chart too";
}

// The file is padded to 39 rows, so the dialog can add exactly one.
TEST_F(VoorkeurenTest, TheFortyFirstAspectCannotBeCreated) {
  std::vector<TAspektRij> rijen;
  std::string fout;
  ASSERT_TRUE(LeesAspektRijen(AspektPad(), rijen, fout)) << fout;
  while (rijen.size() < 39) {
    TAspektRij r = rijen[0];
    // Each copy has RijId 0 and no names in any language.
    r.RijId = 0;
    r.Naam = {};
    rijen.push_back(r);
  }
  ASSERT_TRUE(SchrijfAspektRijen(AspektPad(), rijen, fout)) << fout;
  Open();
  TAspDefPagina& asp = Asp();
  ASSERT_TRUE(asp.Toevoegen());   // the 40th
  Typ(asp.Hoek, "40");
  // The limit is reported by a message and leaves the add button shown, not hidden.
  EXPECT_FALSE(asp.Toevoegen());
  ASSERT_EQ(ui.meldingen.size(), 1u);
  EXPECT_EQ(ui.meldingen[0].tekst, "At most 40 aspects can be defined.");
  EXPECT_EQ(asp.Rijen().size(), 40u);
  EXPECT_FALSE(asp.ToevoegBtn->isHidden());
  ASSERT_TRUE(OK());
  // Aspekten counts from 1, so the new 40th row is Aspekten[40].
  EXPECT_EQ(AantalAspekten, 40);
  EXPECT_EQ(Aspekten[40].AspHoek, 40);
  // The name is padded with blanks, as "Sechsteil" gets three to reach twelve.
  EXPECT_EQ(Aspekten[40].Naam, "40°         ") << "an unnamed aspect is named by its angle";
}

// Leaving a row checks its angle and orb. A refusal keeps the row current and in edit, and puts
// the focus on the field.
TEST_F(VoorkeurenTest, AnInvalidAngleOrOrbKeepsTheRowInEdit) {
  Open();
  TAspDefPagina& asp = Asp();
  asp.KiesRij(1);
  Typ(asp.Hoek, "200");
  // Choosing another row triggers the check on the row being left.
  asp.KiesRij(3);
  ASSERT_EQ(ui.meldingen.size(), 1u);
  EXPECT_EQ(ui.meldingen[0].titel, "Error");
  EXPECT_EQ(ui.meldingen[0].tekst, Vertaal("HoekOfOrbFout"));
  EXPECT_EQ(ui.meldingen[0].helpSleutel, "AspDef");
  EXPECT_EQ(asp.HuidigeRij(), 1);
  EXPECT_EQ(asp.Grid->currentRow(), 1);
  EXPECT_TRUE(asp.InBewerking());
  EXPECT_EQ(asp.Hoek->text().toStdString(), "200");
  EXPECT_EQ(dlg->focusWidget(), asp.Hoek) << "the angle field gets the focus";

  // OK is refused as well, and nothing is written.
  const std::string voor = AspektInhoud();
  EXPECT_FALSE(OK());
  // The refused OK adds a second message and closes nothing.
  EXPECT_EQ(ui.meldingen.size(), 2u);
  EXPECT_EQ(AspektInhoud(), voor);

  Typ(asp.Hoek, "170");
  // The angle is now valid, so only the orb of 0 can be what keeps the row.
  Typ(asp.Orb, "0");
  asp.KiesRij(3);
  EXPECT_EQ(asp.HuidigeRij(), 1) << "an orb of 0 is refused too";
  Typ(asp.Orb, "2.5");
  asp.KiesRij(3);
  EXPECT_EQ(asp.HuidigeRij(), 3);
  // The accepted value reaches the grid's angle column.
  EXPECT_EQ(asp.Grid->item(1, 0)->text().toStdString(), "170");
  ASSERT_TRUE(OK());
  // Grid row 1 becomes Aspekten[2] in force.
  EXPECT_EQ(Aspekten[2].AspHoek, 170);
  EXPECT_EQ(Aspekten[2].Orb, 2.5);
}

// Edits one row's colour, picture, line width and name, then checks the file and the aspects in
// force.
TEST_F(VoorkeurenTest, AnAspectRowEditsColourBitmapWidthAndNameInTheCurrentLanguage) {
  KleurKiezer() = [](QWidget*, TKleur& k) {
    k = Rgb(1, 2, 3);
    return true;
  };
  std::string gekozen;
  // The stub returns whatever gekozen holds at the click, so one stub serves three choices.
  BitmapKiezer() = [&](QWidget*, std::string& pad) {
    pad = gekozen;
    return true;
  };
  ASSERT_TRUE(KiesTaal(4));   // German: the name column NaamDU
  Open();
  TAspDefPagina& asp = Asp();
  asp.KiesRij(4);   // the sextile
  EXPECT_EQ(asp.Naam->text().toStdString(), "Sextil");
  // The picture is shown as soon as the row is chosen.
  ASSERT_FALSE(asp.Beeld->pixmap().isNull()) << "the row's picture is shown";
  asp.KleurBtn->click();
  // The colour sample shows the chosen colour.
  EXPECT_EQ(asp.Staal->pixmap().toImage().pixelColor(5, 5), QColor(1, 2, 3));
  gekozen = map.Pad() + "missing.bmp";
  asp.BitmapBtn->click();
  EXPECT_TRUE(asp.Beeld->pixmap().isNull()) << "no picture for a file that cannot be loaded";
  gekozen = map.Pad() + "asp090.bmp";
  asp.BitmapBtn->click();
  EXPECT_FALSE(asp.Beeld->pixmap().isNull());
  // Button 0 of the width group means TekenDikte 0.
  asp.Dikte->Knop(0)->click();
  Typ(asp.Naam, "Sechsteil");
  ASSERT_TRUE(OK());

  std::vector<TAspektRij> rijen;
  std::string fout;
  ASSERT_TRUE(LeesAspektRijen(AspektPad(), rijen, fout)) << fout;
  // Naam is indexed by language. German is 4, and index 2 holds the English names.
  EXPECT_EQ(rijen[4].Naam[4], "Sechsteil");
  EXPECT_EQ(rijen[4].Naam[2], "Sextile") << "the other languages keep their names";
  // Folder and extension are dropped for a picture inside the program folder.
  EXPECT_EQ(rijen[4].Bitmap, "asp090") << "a picture in the program folder by its name";
  EXPECT_EQ(rijen[4].TekenDikte, 0);
  // Grid row 4 becomes Aspekten[5]. Green is not checked here.
  EXPECT_EQ(Aspekten[5].Naam, "Sechsteil   ");
  EXPECT_EQ(Aspekten[5].Rood, 1);
  EXPECT_EQ(Aspekten[5].Blauw, 3);
  ASSERT_NE(AspektSymbolen()[5], nullptr) << "the glyphs were loaded again";
  EXPECT_EQ(AspektSymbolen()[5]->Pad, map.Pad() + "asp090.bmp");

  // A picture elsewhere keeps its folder.
  Open();
  Asp().KiesRij(4);
  // Only the path is returned; no file is read at that point.
  gekozen = "/opt/glyphs/mine.bmp";
  Asp().BitmapBtn->click();
  ASSERT_TRUE(OK());
  ASSERT_TRUE(LeesAspektRijen(AspektPad(), rijen, fout)) << fout;
  // The folder stays and only the extension is dropped.
  EXPECT_EQ(rijen[4].Bitmap, "/opt/glyphs/mine");
}

// The name check runs when the square's row is left. It compares trimmed names without regard to
// case and skips the row's own name.
TEST_F(VoorkeurenTest, ADuplicateAspectNameIsRefusedWithAMessage) {
  const struct {
    const char* naam;   // typed into the name of the square (row 3)
    bool geweigerd;
  } gevallen[] = {
      {"Trine", true},
      {" trine ", true},   // blanks and case do not make a name different
      {"Square", false},   // its own name
      {"", false},
      {"Quadrature", false},
  };
  // The cases add up: every accepted name is put in force before the next case opens the dialog.
  for (const auto& g : gevallen) {
    ui.meldingen.clear();
    Open();
    TAspDefPagina& asp = Asp();
    asp.KiesRij(3);
    Typ(asp.Naam, QString::fromUtf8(g.naam));
    asp.KiesRij(5);
    EXPECT_EQ(asp.HuidigeRij(), g.geweigerd ? 3 : 5) << g.naam;
    EXPECT_EQ(ui.meldingen.size(), g.geweigerd ? 1u : 0u) << g.naam;
    if (g.geweigerd) {
      // The message quotes the trimmed name.
      EXPECT_EQ(ui.meldingen[0].tekst, "There is already an aspect named \"" +
                                           QString::fromUtf8(g.naam).trimmed().toStdString() +
                                           "\".");
      EXPECT_EQ(ui.meldingen[0].helpSleutel, "AspDef");
      EXPECT_EQ(dlg->focusWidget(), asp.Naam) << "the name field gets the focus";
      // OK is refused as well, and nothing is written.
      const std::string voor = AspektInhoud();
      EXPECT_FALSE(OK()) << g.naam;
      EXPECT_EQ(AspektInhoud(), voor) << g.naam;
      // Closes the dialog still open after the refused OK.
      Annuleer();
    } else {
      ASSERT_TRUE(OK()) << g.naam;
    }
  }
  // Names in force are padded, so only the first ten characters are compared.
  EXPECT_EQ(Aspekten[4].Naam.substr(0, 10), "Quadrature");
}

// Removing and moving rows; each move takes the whole row with any edits not yet checked.
TEST_F(VoorkeurenTest, AspectRowsAreRemovedAndMovedUpAndDown) {
  Open();
  TAspDefPagina& asp = Asp();
  auto* omhoog = asp.findChild<QPushButton*>("OmhoogBtn");
  auto* omlaag = asp.findChild<QPushButton*>("OmlaagBtn");
  ASSERT_NE(omhoog, nullptr);
  ASSERT_NE(omlaag, nullptr);
  EXPECT_EQ(omhoog->text().toStdString(), "Move up");
  asp.KiesRij(0);
  // The move buttons follow the current row's position among the 11 rows.
  EXPECT_FALSE(omhoog->isEnabled()) << "the first row cannot move up";
  asp.KiesRij(10);
  EXPECT_FALSE(omlaag->isEnabled()) << "the last row cannot move down";

  asp.KiesRij(1);   // the opposition
  asp.VerwijderBtn->click();
  asp.KiesRij(3);   // the sextile
  // After the opposition is gone, the sextile sits at row 3. Two moves up put it at row 1, under
  // the conjunction.
  omhoog->click();
  omhoog->click();
  EXPECT_EQ(asp.HuidigeRij(), 1);
  EXPECT_EQ(asp.Grid->item(1, 2)->text().toStdString(), "Sextile");
  asp.KiesRij(0);   // the conjunction, its orb changed before it moves
  Typ(asp.Orb, "9");
  // The conjunction goes below the sextile, with orb 9 and its picture asp000.
  omlaag->click();
  EXPECT_EQ(asp.HuidigeRij(), 1);
  // A new row is added last, at row 10. It takes angle 40 and the name Novile, and one move up
  // puts it before Biquintile.
  ASSERT_TRUE(asp.Toevoegen());
  Typ(asp.Hoek, "40");
  Typ(asp.Naam, "Novile");
  omhoog->click();
  ASSERT_TRUE(OK());

  const char* const volgorde[] = {"Sextile",   "Conjunction", "Trine",      "Square",
                                  "Semisextile", "Quincunx",  "Semisquare", "Sesquisquare",
                                  "Quintile",  "Novile",      "Biquintile"};
  std::vector<TAspektRij> rijen;
  std::string fout;
  ASSERT_TRUE(LeesAspektRijen(AspektPad(), rijen, fout)) << fout;
  ASSERT_EQ(rijen.size(), std::size(volgorde));
  for (std::size_t i = 0; i < rijen.size(); ++i) EXPECT_EQ(rijen[i].Naam[2], volgorde[i]) << i;
  EXPECT_EQ(rijen[1].Orb, 9);
  EXPECT_EQ(rijen[1].Bitmap, "asp000") << "a row moves as a whole";
  EXPECT_EQ(rijen[9].AspHoek, 40);
  // 11 rows remain: one removed, one added.
  EXPECT_EQ(AantalAspekten, 11);
  EXPECT_EQ(Aspekten[1].Naam.substr(0, 7), "Sextile");
  // The conjunction is now second, so Aspekten[2] has orb 9.
  EXPECT_EQ(Aspekten[2].Orb, 9);
}

// Cancel must undo a removal, an orb edit and a new row alike: the file bytes, the count and the
// orbs in force.
TEST_F(VoorkeurenTest, CancelLeavesTheAspectTableAsItWas) {
  const std::string voor = AspektInhoud();
  Open();
  TAspDefPagina& asp = Asp();
  // Removes whichever row is current when the page opens.
  asp.Verwijder();
  asp.KiesRij(0);
  Typ(asp.Orb, "3");
  ASSERT_TRUE(asp.Toevoegen());
  Typ(asp.Hoek, "36");
  Annuleer();
  EXPECT_EQ(AspektInhoud(), voor);
  EXPECT_EQ(AantalAspekten, 11);
  EXPECT_EQ(Aspekten[1].Orb, 8);
}

// Both cases leave the table page unusable but still let OK apply the other pages without any
// message or exit. Each case ends by putting the shipped table back.
TEST_F(VoorkeurenTest, ADamagedOrReadOnlyAspectTableIsReportedAndLeftAsItWas) {
  const struct {
    const char* naam;
    std::function<void(const std::string&)> maak;
    const char* sleutel;
  } gevallen[] = {
      {"read-only", [](const std::string& p) { ::chmod(p.c_str(), 0444); }, "AspektenAlleenLezen"},
      {"damaged", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "garbage"; },
       "AspektenNietLeesbaar"},
  };
  for (const auto& g : gevallen) {
    HerstelInstellingen();
    ASSERT_TRUE(StartInstellingen());
    ui.meldingen.clear();
    // Damages the file before the dialog opens, so the page finds it so while loading.
    g.maak(AspektPad());
    // The snapshot is taken after the damage, so the comparison proves only that the dialog wrote
    // nothing.
    const std::string voor = AspektInhoud();
    Open();
    TAspDefPagina& asp = Asp();
    EXPECT_FALSE(asp.Bewerkbaar()) << g.naam;
    EXPECT_FALSE(asp.Status->isHidden()) << g.naam;
    // The status text holds the translated reason for each case.
    EXPECT_NE(asp.Status->text().toStdString().find(Vertaal(g.sleutel)), std::string::npos);
    EXPECT_FALSE(asp.ToevoegBtn->isEnabled());
    EXPECT_FALSE(asp.Hoek->isEnabled());
    // The other pages still apply; the table and the aspects in force stay.
    Pagina<TPersInfoPagina>("PersInfo").Lijn[1]->setText("still applied");
    ASSERT_TRUE(OK()) << g.naam;
    EXPECT_EQ(Instellingen.PersInfo[1], "still applied");
    EXPECT_EQ(AspektInhoud(), voor) << g.naam;
    EXPECT_EQ(AantalAspekten, 11) << g.naam;
    EXPECT_TRUE(ui.exitKodes.empty()) << g.naam;
    EXPECT_TRUE(ui.meldingen.empty()) << g.naam;
    ::chmod(AspektPad().c_str(), 0644);
    // A fresh copy from the build data makes the next case and test start from the shipped table.
    fs::remove(AspektPad());
    fs::copy_file(std::string(ORVAN_BUILD_DATA_DIR) + "/" + AspektenBestand, AspektPad());
  }
}

// The file turns read-only after the edit but before OK. OK then asks whether to go ahead without
// the table.
TEST_F(VoorkeurenTest, ATableThatTurnedReadOnlyAsksWhetherTheRestGoesAhead) {
  // Nee comes first, so the dialog is left open and Annuleer closes it.
  for (const TAntwoord antwoord : {TAntwoord::Nee, TAntwoord::Ja}) {
    HerstelInstellingen();
    ASSERT_TRUE(StartInstellingen());
    ui.meldingen.clear();
    Open();
    TAspDefPagina& asp = Asp();
    asp.KiesRij(0);
    Typ(asp.Orb, "9");
    Pagina<TPersInfoPagina>("PersInfo").Lijn[1]->setText("the rest");
    ::chmod(AspektPad().c_str(), 0444);
    const std::string voor = AspektInhoud();
    // Queues the answer to the one question.
    ui.antwoorden = {antwoord};
    // Only Ja closes the dialog.
    EXPECT_EQ(OK(), antwoord == TAntwoord::Ja);
    ASSERT_EQ(ui.meldingen.size(), 1u);
    EXPECT_TRUE(ui.meldingen[0].isVraag);
    EXPECT_EQ(ui.meldingen[0].helpSleutel, "AspDef");
    EXPECT_NE(ui.meldingen[0].tekst.find("read-only"), std::string::npos) << ui.meldingen[0].tekst;
    EXPECT_EQ(AspektInhoud(), voor);
    EXPECT_EQ(Aspekten[1].Orb, 8);
    // With Nee, nothing is applied, not even the other pages.
    EXPECT_EQ(Instellingen.PersInfo[1], antwoord == TAntwoord::Ja ? "the rest" : "");
    ::chmod(AspektPad().c_str(), 0644);
    // Only Nee leaves the dialog visible.
    if (dlg->isVisible()) Annuleer();
  }
}

// One change per page: after OK it is in force and exactly the keys of that page changed; after
// the program end and a new start it reads back from "orvan.ini".
TEST_F(VoorkeurenTest, EachPageChangesItsOwnSettingsWhichSurviveARestart) {
  // Fixed choosers make the colour and glyph changes independent of any user.
  KleurKiezer() = [](QWidget*, TKleur& k) {
    k = Rgb(10, 20, 30);
    return true;
  };
  BitmapKiezer() = [this](QWidget*, std::string& pad) {
    pad = map.Pad() + "pla3.bmp";
    return true;
  };
  using Set = std::set<std::string>;
  // One case per page: the action on its widgets and the exact keys it must change.
  struct Geval {
    const char* pagina;
    std::function<void(VoorkeurenTest&)> wijzig;
    Set sleutels;   // the keys of "orvan.ini" that change
  };
  const Geval gevallen[] = {
      {"Berekeningen",
       [](VoorkeurenTest& t) {
         auto& p = t.Pagina<TBerekeningenPagina>("Berekeningen");
         p.HuisSys->ZetKeuze(0);
         p.Knoop->ZetKeuze(0);
         p.Komposiet->ZetKeuze(0);
         p.PrimDir->ZetKeuze(0);
       },
       {"BerekPref/HuisSys", "BerekPref/GebruikWareKnoop", "BerekPref/KompStarthuis",
        "BerekPref/PrimDirSysteem"}},
      {"GevPtn",
       [](VoorkeurenTest& t) {
         auto& p = t.Pagina<TGevPtnPagina>("GevPtn");
         p.Soorten->ZetVink(1, false);
         p.Soorten->ZetVink(3, false);
       },
       {"BerekPref/gpMineure", "BerekPref/gpKuspen"}},
      {"Kleur",
       [](VoorkeurenTest& t) {
         auto& p = t.Pagina<TKleurPagina>("Kleur");
         p.Lijst->setCurrentRow(1);   // circle
         p.Verander->click();
         // The Sun sits at row AantalAlgemeen, so Mars is four rows on and is stored under Pla5.
         p.Lijst->setCurrentRow(TKleurPagina::AantalAlgemeen + 4);   // Mars
         p.Verander->click();
       },
       {"Kleuren/CirkelR", "Kleuren/CirkelG", "Kleuren/CirkelB", "Kleuren/Pla5R", "Kleuren/Pla5G",
        "Kleuren/Pla5B"}},
      {"Orbs",
       [](VoorkeurenTest& t) {
         auto& p = t.Pagina<TOrbsPagina>("Orbs");
         p.TraOrb->setText("3.5");
         p.MidOrb->setText("1,5");
         p.BrFac->setText("4");
       },
       {"BerekPref/TraOrb", "BerekPref/MidOrb", "BerekPref/BrFac"}},
      {"Gewichten",
       [](VoorkeurenTest& t) {
         // Grid row 14 is stored under Gewicht-15, one above the row.
         t.Pagina<TGewichtenPagina>("Gewichten").Grid->item(14, 0)->setText("7");
       },
       {"BerekPref/Gewicht-15"}},
      {"Tekening",
       [](VoorkeurenTest& t) {
         auto& p = t.Pagina<TTekeningPagina>("Tekening");
         p.Rotatie->ZetKeuze(2);
         p.HuisNummering->setChecked(false);
         p.Streepjes->ZetKeuze(1);
         p.PlaOpTek->ZetVink(12, true);   // Lilith
         p.AspOpTek->ZetVink(14, true);   // the MC
         // Flipping between 0 and 1 changes the choice whatever it was.
         p.Symbolen->ZetKeuze(1 - p.Symbolen->Keuze());
       },
       {"TekPref/CirkelRotatie", "TekPref/HuisNummering", "TekPref/GevPtStreepjes", "PlaOpTek/13",
        "PlaAspOpTek/23", "TekPref/SymBestandsnaam"}},
      {"Symbolen",
       [](VoorkeurenTest& t) {
         auto& p = t.Pagina<TSymbolenPagina>("Symbolen");
         p.Lijst->setCurrentRow(0);   // Aries
         p.Verander->click();
       },
       {"TekPref/TekenSym1"}},
      {"GrafAchtergrond",
       [](VoorkeurenTest& t) {
         t.Pagina<TGrafAchtergrondPagina>("GrafAchtergrond").GrafSchermen->ZetKeuze(0);
       },
       {"Kleuren/InvZwartWit"}},
      {"Datumformaat",
       [](VoorkeurenTest& t) {
         TKeuzeGroep* f = t.Pagina<TDatumformaatPagina>("Datumformaat").Formaat;
         f->ZetKeuze(1 - f->Keuze());
       },
       {"general/Datuminvoermode"}},
      {"PersInfo",
       [](VoorkeurenTest& t) {
         t.Pagina<TPersInfoPagina>("PersInfo").Lijn[2]->setText("Astrologer, Zürich");
       },
       {"PersInfo/lijn2"}},
      {"GrafAfdruk",
       [](VoorkeurenTest& t) {
         auto& p = t.Pagina<TGrafAfdrukPagina>("GrafAfdruk");
         // Each margin writes two keys, one in Afdruk and one in Marges.
         p.Marge[0]->setValue(50);
         p.Marge[3]->setValue(499);
         p.Kleur->ZetKeuze(1);
         p.Richting->ZetKeuze(0);
       },
       {"Afdruk/MargeProMilleLinks", "Afdruk/MargeProMilleOnder", "Marges/ProMilleLinks",
        "Marges/ProMilleOnder", "Afdruk/MonokroomPrint", "Afdruk/AfdrukLandscape"}},
      {"TekstAfdruk",
       [](VoorkeurenTest& t) {
         auto& p = t.Pagina<TTekstAfdrukPagina>("TekstAfdruk");
         p.UitvoerRapport->ZetKeuze(0);
         p.ToonPlaInTraLijst->setChecked(false);
       },
       {"general/WordpadUitvoer", "InterprPref/ToonTransitnaamInLijst"}},
  };
  // Flattens the settings into "section/key" to value, as they would go into "orvan.ini".
  const auto Waarden = [] {
    std::map<std::string, std::string> w;
    const TIniBestand ini = InstellingenAlsIni();
    for (const auto& sektie : ini.Secties())
      for (const auto& s : sektie.sleutels) w[sektie.naam + "/" + s.naam] = s.waarde;
    return w;
  };
  for (const Geval& g : gevallen) {
    // Without an ini file, each case starts from the same values.
    fs::remove(map.Pad() + InstellingenBestand);
    HerstelInstellingen();
    ASSERT_TRUE(StartInstellingen());
    LaadSymbolen();
    const auto voor = Waarden();
    Open();
    g.wijzig(*this);
    ASSERT_TRUE(OK()) << g.pagina;
    const auto na = Waarden();
    Set gewijzigd;
    for (const auto& [sleutel, waarde] : na)
      if (voor.at(sleutel) != waarde) gewijzigd.insert(sleutel);
    EXPECT_EQ(gewijzigd, g.sleutels) << g.pagina;

    // Program end and a new start.
    ASSERT_TRUE(BewaarInstellingen());
    HerstelInstellingen();
    ASSERT_TRUE(StartInstellingen());
    EXPECT_EQ(Waarden(), na) << g.pagina;
  }
}

// A palette sets all colours at once. A single own colour switches the box to the extra last
// entry, and the palette in force is recognised when the dialog opens again.
TEST_F(VoorkeurenTest, TheColourPaletteSetsEveryColourAndTheOldOneStaysAvailable) {
  KleurKiezer() = [](QWidget*, TKleur& k) {
    k = Rgb(1, 2, 3);
    return true;
  };
  Open();
  auto& p = Pagina<TKleurPagina>("Kleur");
  EXPECT_EQ(p.Palet->currentIndex(), static_cast<int>(TPalet::Kontrast));
  // The entry after the palettes stands for the user's own colours.
  EXPECT_EQ(p.Palet->count(), AantalPaletten + 1);
  for (int i = 0; i < p.Palet->count(); ++i) EXPECT_FALSE(p.Palet->itemText(i).isEmpty()) << i;

  // The classic palette: the bright colours, the cusps in the house colour.
  p.Palet->setCurrentIndex(static_cast<int>(TPalet::Klassiek));
  // setCurrentIndex does not emit activated, so the signal is raised by hand, as a user's choice
  // would.
  emit p.Palet->activated(static_cast<int>(TPalet::Klassiek));
  // Moon at AantalAlgemeen + 1, just after the Sun.
  EXPECT_EQ(p.Kleur(TKleurPagina::AantalAlgemeen + 1), Rgb(255, 255, 0));   // the Moon
  // One colour of the user's own makes the palette the user's own.
  p.Lijst->setCurrentRow(TKleurPagina::AantalAlgemeen);   // the Sun
  p.Verander->click();
  EXPECT_EQ(p.Palet->currentIndex(), AantalPaletten);
  p.Palet->setCurrentIndex(static_cast<int>(TPalet::Klassiek));
  // Choosing Klassiek again also overwrites the Sun's own colour, so everything in force must
  // equal Klassiek.
  emit p.Palet->activated(static_cast<int>(TPalet::Klassiek));
  ASSERT_TRUE(OK());
  const TKleuren klassiek = PaletKleuren(TPalet::Klassiek);
  EXPECT_EQ(Instellingen.Kleuren.Pla, klassiek.Pla);
  EXPECT_EQ(Instellingen.Kleuren.Huizen, klassiek.Huizen);
  EXPECT_EQ(Instellingen.Kleuren.Element, klassiek.Element);

  // Shown again, the dialog recognises the palette in force.
  Open();
  EXPECT_EQ(Pagina<TKleurPagina>("Kleur").Palet->currentIndex(),
            static_cast<int>(TPalet::Klassiek));
  Annuleer();
}

// A language change sent to the open dialog must relabel its title, its topics and the aspect row
// in edit.
TEST_F(VoorkeurenTest, ALanguageChangeRelabelsTheOpenDialog) {
  Open();
  Asp().KiesRij(2);
  ASSERT_TRUE(KiesTaal(4));
  // sendEvent delivers synchronously, so the checks can follow at once.
  QEvent wissel(QEvent::LanguageChange);
  QCoreApplication::sendEvent(dlg.get(), &wissel);
  EXPECT_EQ(dlg->windowTitle().toStdString(), "Einstellungen");
  // Topic 3 is VKBerekeningen.
  EXPECT_EQ(frame().OnderwerpBox()->itemText(3).toStdString(), "Berechnungen");
  EXPECT_EQ(Asp().Naam->text().toStdString(), "Trigon");
  EXPECT_EQ(Asp().Grid->item(2, 2)->text().toStdString(), "Trigon");
}

// A changed planet glyph must be shown on the page and loaded into the glyphs in force by OK.
TEST_F(VoorkeurenTest, AChangedGlyphIsLoadedAtOnce) {
  BitmapKiezer() = [this](QWidget*, std::string& pad) {
    pad = map.Pad() + "pla3.bmp";
    return true;
  };
  Open();
  auto& p = Pagina<TSymbolenPagina>("Symbolen");
  // The sign rows come first, so row AantalTekens is the Sun.
  p.Lijst->setCurrentRow(TInstellingen::AantalTekens);   // the Sun
  p.Verander->click();
  EXPECT_EQ(p.Pad(TInstellingen::AantalTekens), map.Pad() + "pla3.bmp");
  EXPECT_FALSE(p.Voorbeeld->pixmap().isNull());
  ASSERT_TRUE(OK());
  // PlaneetSymbolen counts from 1, so [1] is the Sun.
  ASSERT_NE(PlaneetSymbolen()[1], nullptr);
  EXPECT_EQ(PlaneetSymbolen()[1]->Pad, map.Pad() + "pla3.bmp");
}

}  // namespace
}  // namespace orvan
