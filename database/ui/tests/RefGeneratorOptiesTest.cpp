// The option dialogs of the generators: defaults, OK refused while an entry is invalid, the
// options handed on; the page generating into the copy and opening the current database again.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "database/ui/HorDBAdmin.h"
#include "database/ui/RefGeneratorOpties.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::test {
namespace {

// Tests the natal and event generator option dialogs and the administration page's event
// generation. The fixture sets date entry mode 0, day before month, so "1.2.2003" reads as 1
// February 2003. It restores the saved mode after every test because the settings object is
// shared. Each dialog re-checks its entries as they change: OK is off while Toets returns a
// message, and it comes back on once every entry is valid.
class RefGeneratorOptiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartTaal(2));
    modus_ = Instellingen.Datuminvoermode;
    Instellingen.Datuminvoermode = 0;   // day before month
  }
  void TearDown() override { Instellingen.Datuminvoermode = modus_; }
  TOpnameInteraktie interaktie_;
  std::uint8_t modus_ = 0;
};

TEST_F(RefGeneratorOptiesTest, NatalOptionsAreCheckedBeforeOk) {
  TQ4RefBestOptForm dlg;
  dlg.ZetPlaats({"Amsterdam (NL)", 52.22f, 4.53f, "MET", 0});
  EXPECT_EQ(dlg.HelpContext(), 7210);
  EXPECT_EQ(dlg.DagenEdit()->text().toStdString(), "365");
  EXPECT_EQ(dlg.AantalEdit()->text().toStdString(), "1");
  EXPECT_TRUE(dlg.OKBtn()->isEnabled());
  struct Geval {
    const char* wat;
    QLineEdit* edit;
    const char* tekst;
  } gevallen[] = {{"no days", dlg.DagenEdit(), "0"},      {"a million days", dlg.DagenEdit(), "1000000"},
                  {"no charts", dlg.AantalEdit(), "0"},   {"letters", dlg.AantalEdit(), "ten"},
                  {"no date", dlg.StartEdit(), "31.2.2001"}};
  // Each case breaks exactly one entry, expects OK off and a message from Toets, then puts back
  // the earlier text and expects OK on again.
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    const QString voor = g.edit->text();
    g.edit->setText(QString::fromLatin1(g.tekst));
    EXPECT_FALSE(dlg.OKBtn()->isEnabled());
    EXPECT_FALSE(dlg.Toets().empty());
    g.edit->setText(voor);
    EXPECT_TRUE(dlg.OKBtn()->isEnabled());
  }
  dlg.DagenEdit()->setText("30");
  dlg.AantalEdit()->setText("1000");
  dlg.StartEdit()->setText("1.2.2003");
  dlg.WillekeurigKeuze()->setChecked(true);
  // Turning the constellation on checks its box and writes the angle into the box text with two
  // decimals, so 90 appears as " 90.00 ".
  dlg.ZetKonstellatie({true, 1, 2, 90});
  EXPECT_TRUE(dlg.KonstellatieBox()->isChecked());
  EXPECT_NE(dlg.KonstellatieBox()->text().toStdString().find(" 90.00 "), std::string::npos);
  // Opties reads the edited fields back: 30 days, 1000 charts, random order on and the
  // constellation on.
  const TGenOpties o = dlg.Opties();
  EXPECT_EQ(o.dagen, 30);
  EXPECT_EQ(o.aantal, 1000);
  EXPECT_TRUE(o.willekeurig);
  EXPECT_TRUE(o.konstellatie.aan);
  // The start date is parsed day first under mode 0, giving day 1, month 2, year 2003.
  EXPECT_EQ(dlg.StartDatum(), (TDatumRec{1, 2, 2003}));
}

TEST_F(RefGeneratorOptiesTest, EventOptionsAskForAValidStartAge) {
  TQ4MomRefBestOptForm dlg;
  EXPECT_EQ(dlg.HelpContext(), 7220);
  EXPECT_EQ(dlg.windowTitle().toStdString(), Vertaal("OptiesVrGenRefMom"));
  // With the copy as the default target, generated events go into the copy unless the user changes
  // it.
  EXPECT_TRUE(dlg.KopieKeuze()->isChecked()) << "the copy is the default target";
  EXPECT_TRUE(dlg.OKBtn()->isEnabled());
  dlg.LeeftijdEdit()->setText("thirty");
  EXPECT_FALSE(dlg.OKBtn()->isEnabled());
  // A non-numeric start age is refused with the translated GeefStartLeeftijd text.
  EXPECT_EQ(dlg.Toets(), Vertaal("GeefStartLeeftijd"));
  dlg.LeeftijdEdit()->setText("30.5");
  EXPECT_TRUE(dlg.OKBtn()->isEnabled());
  // A decimal age is accepted: "30.5" gives 30.5 years.
  EXPECT_EQ(dlg.StartJaren(), 30.5);
  EXPECT_TRUE(dlg.NaarKopie());
}

TEST_F(RefGeneratorOptiesTest, ThePageGeneratesEventsIntoTheCopyAndReopensTheDatabase) {
  const std::string map = ProgrammaMap() + "gen.hor/";
  // The database setting names the same folder the module opens, which is the folder the page
  // opens again after generating.
  Instellingen.Database = map;
  TQ4DataModule dm;
  ASSERT_TRUE(dm.OpenDatabank(map));
  THorData d;
  d.Name = "Anna";
  d.Datum = {6, 5, 1970};
  std::int32_t nr = -1;
  ASSERT_TRUE(BewaarHorRecord(dm.GebTabel, d, -1, nr));
  TFQ5HorDBAdmin pagina(dm);
  TGenOpties o;
  o.aantal = 4;
  o.zaad = 5;
  // The true argument sends the events to the copy: afterwards the open database holds no events
  // and the copy holds the four asked for.
  ASSERT_TRUE(pagina.GenereerMomenten(o, 20, true));
  EXPECT_EQ(dm.Map(), map) << "the current database is open again";
  EXPECT_EQ(dm.MomentTabel.AantalRecords(), 0);
  TQ4DataModule kopie;
  ASSERT_TRUE(kopie.OpenDatabank(KopieMap(map)));
  // All of the copy's events are selected before counting, so the count covers every one of them.
  kopie.MomentTabel.SelekteerAlles();
  EXPECT_EQ(kopie.MomentTabel.AantalRecords(), 4);
  // Generating leaves the page with a log window.
  ASSERT_TRUE(pagina.LogVenster());
}

}  // namespace
}  // namespace orvan::test
