// The CSV import dialog: the sniffed separator, the map by the headings, the preview of the rows as
// they will be stored (refused rows with their reason) before anything is written, and OK with
// the question for missing properties.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTableWidget>

#include <fstream>

#include "astro/PlaCalculator.h"
#include "database/Q4DataModuleUnit.h"
#include "database/ui/CsvImportDialoog.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::test {
namespace {

// Each test gets its own database folder, named after the test, and a semicolon-separated file
// with CRLF line ends. Anna has a valid time, Bert has 24:30, and there is an IQ column that the
// loaded map never assigns.
class CsvImportDialoogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartTaal(2));
    ASSERT_TRUE(StartPlaCalculator());
    const std::string naam = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    map_ = ProgrammaMap() + naam + ".hor/";
    ASSERT_TRUE(dm_.OpenDatabank(map_));
    bestand_ = map_ + "birth.csv";
    std::ofstream(bestand_, std::ios::binary)
        << "Naam;Datum;Tijd;Plaats;IQ\r\nAnna;15.7.1990;14:30;Amsterdam;120\r\nBert;15.7.1990;24:30;Amsterdam;99\r\n";
  }
  // Returns an empty string for a cell without an item, so checks on empty cells don't dereference
  // null.
  std::string Cel(QTableWidget* t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text().toStdString() : ""; }

  TOpnameInteraktie interaktie_;
  TQ4DataModule dm_;
  std::string map_, bestand_;
};

TEST_F(CsvImportDialoogTest, ThePreviewShowsTheRowsAsTheyWillBeStoredBeforeAnythingIsWritten) {
  TCsvImportDialoog dlg(dm_, bestand_);
  EXPECT_EQ(dlg.ScheidingKeuze()->currentIndex(), 1) << "the semicolon is sniffed and shown";
  // One map row per heading of the file: Naam, Datum, Tijd, Plaats and IQ.
  ASSERT_EQ(dlg.KaartTabel()->rowCount(), 5);
  std::string fout;
  // The map leaves IQ unassigned. It only reaches the preview's property column and triggers the
  // missing-property question on OK.
  ASSERT_TRUE(dlg.LaadKaart("Naam=name\nDatum=date-dmy\nTijd=time\nPlaats=place\n", fout)) << fout;
  QTableWidget* v = dlg.VoorbeeldTabel();
  ASSERT_EQ(v->rowCount(), 2);
  EXPECT_EQ(Cel(v, 0, 0), "2");
  EXPECT_EQ(Cel(v, 0, 1), "Anna");
  EXPECT_EQ(Cel(v, 0, 6), "+2:00:00") << "the summer time of Amsterdam's zone table";
  EXPECT_EQ(Cel(v, 0, 9), "Amsterdam (NL)");
  EXPECT_EQ(Cel(v, 0, 13), "120");
  // Bert's refused row carries its reason, which quotes the rejected 24:30.
  EXPECT_NE(Cel(v, 1, 1).find("24:30"), std::string::npos) << Cel(v, 1, 1);
  // Previewing must write nothing: there are no records and no IQ property yet.
  EXPECT_EQ(dm_.GebTabel.AantalRecords(), 0);
  EXPECT_EQ(dm_.GebTabel.EigenschapNummer("IQ"), 0);
}

TEST_F(CsvImportDialoogTest, OkAsksForMissingPropertiesThenImportsAndKeepsTheAudit) {
  TCsvImportDialoog dlg(dm_, bestand_);
  std::string fout;
  ASSERT_TRUE(dlg.LaadKaart("Naam=name\nDatum=date-dmy\nTijd=time\nPlaats=place\n", fout)) << fout;
  // The first answer, No, is queued for the missing-property question on the first accept.
  interaktie_.antwoorden.push_back(TAntwoord::Nee);
  dlg.accept();
  EXPECT_FALSE(dlg.Audit()) << "No leaves the dialog open and stores nothing";
  EXPECT_EQ(dm_.GebTabel.AantalRecords(), 0);
  ASSERT_EQ(interaktie_.meldingen.size(), 1u);
  EXPECT_NE(interaktie_.meldingen[0].tekst.find("IQ"), std::string::npos);

  interaktie_.antwoorden.push_back(TAntwoord::Ja);
  dlg.accept();
  ASSERT_TRUE(dlg.Audit());
  EXPECT_EQ(dlg.Audit()->bewaard, 1);
  ASSERT_EQ(dlg.Audit()->geweigerd.size(), 1u);
  EXPECT_EQ(dlg.Audit()->geweigerd[0].regel, 3);
  // The filter is switched off so that the count covers every stored record.
  dm_.GebTabel.ZetGefilterd(false);
  EXPECT_EQ(dm_.GebTabel.AantalRecords(), 1);
  EXPECT_GT(dm_.GebTabel.EigenschapNummer("IQ"), 0);
}

}  // namespace
}  // namespace orvan::test
