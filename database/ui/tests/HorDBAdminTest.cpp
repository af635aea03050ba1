// The database administration page: labels, the notes on info.txt, the import and export group.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/Q4DataModuleUnit.h"
#include "database/ui/HorDBAdmin.h"
#include "shell/ui/Monitor.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::test {
namespace {

// Reads the whole file at pad into one string, so written files can be compared in full.
std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class HorDBAdminTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartTaal(2));
    const std::string naam = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The folder is named after the test and also set as the current database, so the label shows
    // the test name. The reference folder's label shows "referentie".
    map_ = ProgrammaMap() + naam + ".hor/";
    Instellingen.Database = map_;
    Instellingen.RefDatabase = ProgrammaMap() + "referentie.hor/";
    ASSERT_TRUE(dm_.OpenDatabank(map_));
  }

  // Declared first so that it outlives dm_. It records the questions asked and supplies the queued
  // answers.
  TOpnameInteraktie interaktie_;
  TQ4DataModule dm_;
  std::string map_;
};

TEST_F(HorDBAdminTest, LabelsNameTheCurrentAndTheReferenceDatabase) {
  TFQ5HorDBAdmin pagina(dm_);
  pagina.Ververs();
  EXPECT_EQ(pagina.DatabankLabel()->text().toStdString(),
            Vertaal("HorDatabase") + ": LabelsNameTheCurrentAndTheReferenceDatabase");
  EXPECT_EQ(pagina.RefDatabankLabel()->text().toStdString(), Vertaal("RefDatabank") + ": referentie");
  // With the default import choice the start button is already enabled, and the same holds for
  // entries 1 and 2 below.
  EXPECT_TRUE(pagina.ImportStartBtn()->isEnabled()) << "the AAF file is preselected";
  EXPECT_TRUE(pagina.ExportStartBtn()->isEnabled());
}

TEST_F(HorDBAdminTest, AnAafFileIsImportedWithItsLogAndExportedAfterTheQuestion) {
  TFQ5HorDBAdmin pagina(dm_);
  pagina.Ververs();
  pagina.ImportLijst()->setCurrentIndex(2);
  EXPECT_TRUE(pagina.ImportStartBtn()->isEnabled()) << "the natal generator";
  pagina.ImportLijst()->setCurrentIndex(1);
  EXPECT_TRUE(pagina.ImportStartBtn()->isEnabled());
  pagina.ImportLijst()->setCurrentIndex(0);
  EXPECT_TRUE(pagina.ImportStartBtn()->isEnabled());

  const std::string pad = map_ + "in.aaf";
  // Anna has an event, Wedding, with its own place line. Bert has 31 February. The Cees line has
  // fewer fields than the others.
  std::ofstream(pad, std::ios::binary)
      << "#A93:Anna,*,F,1.1.1950G,12:00:0,*,*\r\n#B93:*,52N22,4E53,1E0:0,*\r\n"
         "#SUB1_EV:Wedding,*,*,5.5.1975G,14:00:0,*,*\r\n#B93:*,52N22,4E53,1E0:0,1\r\n"
         "#A93:Bert,*,M,31.2.1951G,12:00:0,*,*\r\n#B93:*,52N22,4E53,1E0:0,*\r\n"
         "#A93:Cees,*,3.3.1952G,12:00:0,*,*\r\n";
  // The import reports false because Bert was refused, even though three records were stored:
  // Anna, Wedding and Cees.
  EXPECT_FALSE(pagina.ImporteerAafBestand(pad)) << "a record was refused";
  ASSERT_TRUE(pagina.LogVenster());
  EXPECT_EQ(pagina.LogVenster()->windowTitle().toStdString(), "Finished: " + pad);
  EXPECT_EQ(pagina.LogVenster()->Log()->toPlainText().toStdString(),
            "Anna\n  Wedding\nLine 5 not imported: Bert: Invalid date\nCees\nFinished: 3 records stored, 1 refused.");
  // Anna and Cees end up in the birth table, and Wedding in the moment table.
  EXPECT_EQ(dm_.GebTabel.AantalRecords(), 2) << "the imported records are selected and shown";
  EXPECT_EQ(dm_.MomentTabel.AantalRecords(), 1);
  EXPECT_TRUE(interaktie_.meldingen.empty());

  const std::string aaf = map_ + "AnAafFileIsImportedWithItsLogAndExportedAfterTheQuestion.aaf";
  interaktie_.antwoorden = {TAntwoord::Nee};
  // The answer No writes nothing, but the single question still names the target file and uses the
  // AAF help key.
  pagina.ExportBtnClick();
  EXPECT_FALSE(std::filesystem::exists(aaf));
  ASSERT_EQ(interaktie_.meldingen.size(), 1u);
  // The question names the file.
  EXPECT_EQ(interaktie_.meldingen[0].tekst,
            "Export the selected horoscopes with their events to the AAF file " + aaf +
                "? A file of that name is replaced.");
  EXPECT_EQ(interaktie_.meldingen[0].helpSleutel, "AAF");
  interaktie_.antwoorden = {TAntwoord::Ja};
  pagina.ExportBtnClick();
  // rfind with position 0 tests that the file starts with the database comment line followed by
  // Anna's record, in the form the exporter writes it.
  EXPECT_EQ(LeesBestand(aaf).rfind("#: database: " + map_ + "\r\n#A93:Anna,*,F,1.1.1950G,12:0:0,,*\r\n", 0), 0u);
  EXPECT_EQ(interaktie_.meldingen.back().tekst, "The AAF file has been written: " + aaf +
                                                  "\nRelationships are not part of the AAF format and were not exported.");
}

TEST_F(HorDBAdminTest, ASuspiciousOldFormatFileIsReportedWithTheRecordsName) {
  TFQ5HorDBAdmin pagina(dm_);
  const std::string pad = map_ + "kort.hor";
  // The file is shorter than one whole old-format record. The warning starts with the VerdachteHor
  // text and a blank line, and nothing is stored.
  std::ofstream(pad, std::ios::binary) << "\x04Anna and not a whole record";
  EXPECT_FALSE(pagina.ImporteerOudBestand(pad));
  ASSERT_EQ(interaktie_.meldingen.size(), 1u);
  EXPECT_EQ(interaktie_.meldingen[0].tekst.rfind(Vertaal("VerdachteHor") + "\n\n", 0), 0u);
  EXPECT_EQ(interaktie_.meldingen[0].helpSleutel, "InlezenVanQ3");
  ASSERT_TRUE(pagina.LogVenster());
  EXPECT_EQ(pagina.LogVenster()->windowTitle().toStdString(), "Finished: " + pad);
  EXPECT_EQ(dm_.GebTabel.AantalRecords(), 0);
}

TEST_F(HorDBAdminTest, AMissingAafFileIsReportedAndChangesNothing) {
  TFQ5HorDBAdmin pagina(dm_);
  // A missing file gives one message that names the file and stores nothing.
  EXPECT_FALSE(pagina.ImporteerAafBestand(map_ + "missing.aaf"));
  ASSERT_EQ(interaktie_.meldingen.size(), 1u);
  EXPECT_NE(interaktie_.meldingen[0].tekst.find("missing.aaf"), std::string::npos);
  EXPECT_EQ(dm_.GebTabel.AantalRecords(), 0);
}

TEST_F(HorDBAdminTest, AFileWithoutRecordsIsReported) {
  TFQ5HorDBAdmin pagina(dm_);
  const std::string pad = map_ + "notaaf.aaf";
  // Plain semicolon text has no AAF record lines. Both the message and the log say so, and the log
  // starts with the error heading.
  std::ofstream(pad, std::ios::binary) << "name;date;time\nAnna;1.1.1950;12:00\n";
  EXPECT_FALSE(pagina.ImporteerAafBestand(pad));
  ASSERT_EQ(interaktie_.meldingen.size(), 1u);
  EXPECT_EQ(interaktie_.meldingen[0].tekst, "The file holds no record.");
  ASSERT_TRUE(pagina.LogVenster());
  EXPECT_EQ(pagina.LogVenster()->Log()->toPlainText().toStdString(),
            "ERROR IN FILE\nThe file holds no record.\nFinished: 0 records stored, 0 refused.");
}

// The generators' log window says when they are done and how many records they stored.
TEST_F(HorDBAdminTest, TheGeneratorsSayThatTheyHaveFinished) {
  TFQ5HorDBAdmin pagina(dm_);
  TGenOpties o;
  o.aantal = 3;
  o.zaad = 5;
  const PlaatsRec amsterdam{"Amsterdam", 52.22f, 4.53f, "MET", 0};
  // Three births with seed 5: the log shows the seed and three records stored.
  ASSERT_TRUE(pagina.GenereerGeboortes(o, {1, 1, 2000}, amsterdam));
  ASSERT_TRUE(pagina.LogVenster());
  EXPECT_EQ(pagina.LogVenster()->windowTitle().toStdString(), "Finished");
  EXPECT_EQ(pagina.LogVenster()->Log()->toPlainText().toStdString(), "Seed: 5\nFinished: 3 records stored, 0 refused.");

  o.aantal = 2;
  ASSERT_TRUE(pagina.GenereerMomenten(o, 0, false));
  ASSERT_TRUE(pagina.LogVenster());
  EXPECT_EQ(pagina.LogVenster()->windowTitle().toStdString(), "Finished");
  // With aantal 2 the moment generator reports six records stored.
  EXPECT_EQ(pagina.LogVenster()->Log()->toPlainText().toStdString(), "Seed: 5\nFinished: 6 records stored, 0 refused.");

  // With 9000 as the second argument the generator fails with the ephemeris range message and
  // stores nothing.
  EXPECT_FALSE(pagina.GenereerMomenten(o, 9000, false));
  ASSERT_TRUE(pagina.LogVenster());
  EXPECT_EQ(pagina.LogVenster()->Log()->toPlainText().toStdString(),
            "This moment lies outside the range of the ephemeris. (Hor. 000001)\n"
            "Finished: 0 records stored, 0 refused.");
}

TEST_F(HorDBAdminTest, NotesAreLoadedFromAndWrittenToInfoTxt) {
  const std::string info = map_ + "info.txt";
  std::ofstream(info) << "first notes\nline two";
  TFQ5HorDBAdmin pagina(dm_);
  // Ververs loads info.txt into the notes box unchanged.
  pagina.Ververs();
  EXPECT_EQ(pagina.NotitieBox()->toPlainText().toStdString(), "first notes\nline two");

  pagina.NotitieBox()->setPlainText("");
  // Saving an empty box still creates info.txt, with empty contents.
  ASSERT_TRUE(pagina.BewaarNotities());
  EXPECT_TRUE(std::filesystem::exists(info)) << "an empty notes box still writes info.txt";
  EXPECT_EQ(LeesBestand(info), "");
}

}  // namespace
}  // namespace orvan::test
