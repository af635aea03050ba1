// The running report: outputs appended page after page, a report that cannot be extended stays as
// it was, deleting the report and the temporary reports.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "reports/RTFBestanden.h"
#include "reports/RTFRapport.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace fs = std::filesystem;

namespace orvan {
namespace {

// Checks the running report: each output is appended after a page break as one growing document,
// and a failed addition leaves the report byte for byte as it was. It also covers deleting the
// report, keeping it under a dated name, counting its pages, and deleting the temporary outputs at
// program end. The fixture starts the report folders in a temporary map. MaakUitvoer writes an
// output the way a report writer does, and VanafRegelVier drops the three header lines an appended
// output must not repeat. Messages go to interaktie_, and every failure is expected to raise
// exactly one.
constexpr auto Lees = test::LeesBestand;
constexpr auto Schrijf = test::SchrijfBestand;

class RTFRapportTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartRTFBestanden()); }

  // An output as a report writer makes it: its own margins, a footer and a title.
  std::string MaakUitvoer(const std::string& naam, const std::string& titel) {
    // Outputs go into the temporary folder, where temporary reports are kept.
    const std::string pad = TijdelijkeMap() + naam;
    TRTFUitBestand uit;
    uit.Maak(pad);
    uit.Marges(20, 0, 15, 15);
    uit.Voettekst(titel, true);
    uit.Letter(0, 10);
    uit.Regels(TRTFUitBestand::Vet(true) + titel + TRTFUitBestand::Vet(false));
    EXPECT_TRUE(uit.Sluit());
    return pad;
  }

  // The lines of a file from the fourth on.
  static std::string VanafRegelVier(const std::string& inhoud) {
    std::size_t p = 0;
    for (int i = 0; i < 3; ++i) p = inhoud.find('\n', p) + 1;
    return inhoud.substr(p);
  }

  test::TTijdelijkeMap map_{false};
  test::TOpnameInteraktie interaktie_;
};

TEST_F(RTFRapportTest, TwoOutputsMakeOneReportWithAPageBreakBeforeTheSecond) {
  const std::string eerste = MaakUitvoer("1.rtf", "Anna");
  const std::string tweede = MaakUitvoer("2.rtf", "Bert");
  EXPECT_FALSE(RapportBestaat());
  ASSERT_TRUE(VoegToeAanRapport(RapportBestand(), eerste));
  EXPECT_TRUE(RapportBestaat());
  // The first addition copies the output verbatim, closing brace included.
  EXPECT_EQ(Lees(RapportBestand()), Lees(eerste))
      << "the first output becomes the report unchanged";
  ASSERT_TRUE(VoegToeAanRapport(RapportBestand(), tweede));

  const std::string een = Lees(eerste);
  ASSERT_EQ(een.substr(een.size() - 3), "\n}\n");
  // The report loses its final "}\n" but keeps the line end before it, and the second output
  // follows from its fourth line after "\page\n". Its closing brace then closes the whole report.
  const std::string verwacht =
      een.substr(0, een.size() - 2) + "\\page\n" + VanafRegelVier(Lees(tweede));
  EXPECT_EQ(Lees(RapportBestand()), verwacht);
  // The second document starts after the break with its own paper and margin line.
  EXPECT_NE(verwacht.find("\\page\n\\paperh16838\\paperw11906 \\margl1247 \\margr794 \\margt964 "
                          "\\margb964\n\\margl1134 "),
            std::string::npos)
      << verwacht;

  // A third output goes after a second break; the report stays one document.
  ASSERT_TRUE(VoegToeAanRapport(RapportBestand(), MaakUitvoer("3.rtf", "Carla")));
  const std::string drie = Lees(RapportBestand());
  // The last two bytes are excluded, because the closing brace moves behind the third output.
  EXPECT_EQ(drie.substr(0, verwacht.size() - 2), verwacht.substr(0, verwacht.size() - 2));
  // Equal numbers of opening and closing braces mean the three documents are still one group.
  EXPECT_EQ(std::count(drie.begin(), drie.end(), '{'), std::count(drie.begin(), drie.end(), '}'));
  EXPECT_TRUE(interaktie_.meldingen.empty());
}

TEST_F(RTFRapportTest, AReportSavedByAWordProcessorKeepsItsTextBeforeTheBreak) {
  const std::string tweede = MaakUitvoer("2.rtf", "Bert");
  const struct {
    const char* naam;
    std::string rapport;
    std::string voorDeBreuk;
  } gevallen[] = {
      {"CR LF line ends", "{\\rtf1\\ansi\r\nAnna\\par\r\n}\r\n", "{\\rtf1\\ansi\r\nAnna\\par\r\n"},
      {"brace at the end of the last line", "{\\rtf1\\ansi\nAnna\\par }",
       "{\\rtf1\\ansi\nAnna\\par \n"},
      {"blank lines after the brace", "{\\rtf1\\ansi\nAnna\\par\n}\n\n\n",
       "{\\rtf1\\ansi\nAnna\\par\n"},
  };
  for (const auto& g : gevallen) {
    Schrijf(RapportBestand(), g.rapport);
    ASSERT_TRUE(VoegToeAanRapport(RapportBestand(), tweede)) << g.naam;
    EXPECT_EQ(Lees(RapportBestand()), g.voorDeBreuk + "\\page\n" + VanafRegelVier(Lees(tweede)))
        << g.naam;
  }
}

TEST_F(RTFRapportTest, AFailedAdditionIsReportedAndLeavesTheReportAsItWas) {
  const std::string uitvoer = MaakUitvoer("1.rtf", "Anna");
  const std::string geenRapport = TijdelijkeMap() + "tekst.rtf";
  Schrijf(geenRapport, "just text\n");
  const struct {
    const char* naam;
    std::string rapport;
    std::string uitvoer;
  } gevallen[] = {
      {"report without closing brace", "{\\rtf1 cut off in the mid", uitvoer},
      {"output missing", "{\\rtf1\n}\n", TijdelijkeMap() + "missing.rtf"},
      {"output is no rich text", "{\\rtf1\n}\n", geenRapport},
  };
  for (const auto& g : gevallen) {
    interaktie_.meldingen.clear();
    Schrijf(RapportBestand(), g.rapport);
    EXPECT_FALSE(VoegToeAanRapport(RapportBestand(), g.uitvoer)) << g.naam;
    // After each failure the report must still hold exactly what was written before the call.
    EXPECT_EQ(Lees(RapportBestand()), g.rapport) << g.naam;
    ASSERT_EQ(interaktie_.meldingen.size(), 1u) << g.naam;
    EXPECT_NE(interaktie_.meldingen[0].tekst.find("RapportNietAangevuld"), std::string::npos);
  }

  interaktie_.meldingen.clear();
  // The report's folder does not exist, so the addition fails with one message.
  EXPECT_FALSE(VoegToeAanRapport(map_.Pad() + "no-folder/Noname.rtf", uitvoer));
  EXPECT_EQ(interaktie_.meldingen.size(), 1u) << "a folder that cannot take the report";
}

TEST_F(RTFRapportTest, AFullDiskDuringAnAdditionLeavesTheReportIntact) {
  ASSERT_TRUE(VoegToeAanRapport(RapportBestand(), MaakUitvoer("1.rtf", "Anna")));
  const std::string voor = Lees(RapportBestand());
  const std::string tweede = MaakUitvoer("2.rtf", "Bert");
  bool gelukt = true;
  {
    rlimit vorige{};
    getrlimit(RLIMIT_FSIZE, &vorige);
    auto* oud = signal(SIGXFSZ, SIG_IGN);
    rlimit klein = vorige;
    // The limit is the old report's size. The old report fits, but the longer report after the
    // addition cannot be written in full.
    klein.rlim_cur = voor.size();  // the old report fits, the longer one does not
    setrlimit(RLIMIT_FSIZE, &klein);
    gelukt = VoegToeAanRapport(RapportBestand(), tweede);
    // The limit and the signal handler are restored right after the call, before the report is
    // read or asserted on.
    setrlimit(RLIMIT_FSIZE, &vorige);
    signal(SIGXFSZ, oud);
  }
  EXPECT_FALSE(gelukt);
  EXPECT_EQ(Lees(RapportBestand()), voor);
  EXPECT_EQ(interaktie_.meldingen.size(), 1u);
  // Only Noname.rtf may remain in the report folder, so no partial file is left next to it.
  for (const auto& e : fs::directory_iterator(RapportMap()))
    EXPECT_EQ(e.path().filename(), "Noname.rtf") << "left behind: " << e.path();
}

TEST_F(RTFRapportTest, DeletingTheReport) {
  // Deleting a report that does not exist counts as success and raises no message.
  EXPECT_TRUE(WisRapport(false)) << "no report is no failure";
  EXPECT_TRUE(interaktie_.meldingen.empty());

  Schrijf(RapportBestand(), "{\\rtf1\n}\n");
  EXPECT_TRUE(RapportBestaat());
  EXPECT_TRUE(WisRapport(false));
  EXPECT_FALSE(RapportBestaat());

  // A report that cannot be deleted (here a folder with something in it stands in its place).
  fs::create_directories(RapportBestand() + "/x");
  EXPECT_FALSE(WisRapport(true));
  EXPECT_TRUE(interaktie_.meldingen.empty()) << "silent";
  EXPECT_FALSE(WisRapport(false));
  ASSERT_EQ(interaktie_.meldingen.size(), 1u);
  EXPECT_EQ(interaktie_.meldingen[0].tekst, "???RapportNogOpen");
}

TEST_F(RTFRapportTest, AKeptReportMovesToADatedNameAndFreesTheRunningReport) {
  std::string fout;
  // Without a report, the result is an empty name and the error text stays empty.
  EXPECT_EQ(BewaarRapport(fout), "") << "no report, nothing to keep";
  EXPECT_EQ(fout, "");

  const std::string inhoud = "{\\rtf1 collected\\par\n}\n";
  Schrijf(RapportBestand(), inhoud);
  fs::last_write_time(RapportBestand(), fs::last_write_time(RapportBestand()));
  const std::string eerste = BewaarRapport(fout);
  ASSERT_NE(eerste, "") << fout;
  EXPECT_FALSE(RapportBestaat()) << "the next run starts with an empty report";
  EXPECT_EQ(fs::path(eerste).parent_path(), fs::path(RapportMap()).parent_path());
  const std::string naam = fs::path(eerste).filename().string();
  // Only the length of the dated name is checked against a template of the form "Noname YYYY-MM-DD
  // HH-MM-SS.rtf", together with its "Noname 2" start.
  EXPECT_EQ(naam.size(), std::string("Noname 2026-01-31 23-59-59.rtf").size()) << naam;
  EXPECT_EQ(naam.rfind("Noname 2", 0), 0u) << naam;
  EXPECT_EQ(Lees(eerste), inhoud);

  // A second report of the same second does not overwrite the first.
  Schrijf(RapportBestand(), "{\\rtf1 second\\par\n}\n");
  // The second report gets the modification time of the first kept file. Its dated name then
  // collides with the first, and it gets the suffix " (2)".
  fs::last_write_time(RapportBestand(), fs::last_write_time(eerste));
  const std::string tweede = BewaarRapport(fout);
  EXPECT_EQ(tweede, eerste.substr(0, eerste.size() - 4) + " (2).rtf");
  EXPECT_EQ(Lees(eerste), inhoud);
  std::vector<std::string> bewaard = BewaardeRapporten();
  std::sort(bewaard.begin(), bewaard.end());
  std::vector<std::string> verwacht = {naam, fs::path(tweede).filename().string()};
  std::sort(verwacht.begin(), verwacht.end());
  // Sorting both lists makes the comparison independent of the order BewaardeRapporten returns.
  EXPECT_EQ(bewaard, verwacht);
}

TEST_F(RTFRapportTest, TheReportCountsItsPages) {
  EXPECT_EQ(RapportPaginas(), 0) << "no report";
  ASSERT_TRUE(VoegToeAanRapport(RapportBestand(), MaakUitvoer("1.rtf", "Anna")));
  // A report that exists counts at least one page, and each addition adds one page break.
  EXPECT_EQ(RapportPaginas(), 1);
  ASSERT_TRUE(VoegToeAanRapport(RapportBestand(), MaakUitvoer("2.rtf", "Bert")));
  ASSERT_TRUE(VoegToeAanRapport(RapportBestand(), MaakUitvoer("3.rtf", "Cor")));
  EXPECT_EQ(RapportPaginas(), 3);
  Schrijf(RapportBestand(), "{\\rtf1\\pagebb a\\par\\page\nb\\par\n}\n");
  // Only a \page control word counts, so the single \page here gives 2 pages.
  EXPECT_EQ(RapportPaginas(), 2) << "\\pagebb is no page break";
}

TEST_F(RTFRapportTest, ProgramEndDeletesTheTemporaryReportsOnly) {
  // Three names are temporary outputs, one of them a leftover file with ".tmp-" in its name.
  // notes.txt must be left alone.
  for (const char* naam : {"900050000.rtf", "900050001.rtf", "900050002.rtf.tmp-12-0", "notes.txt"})
    Schrijf(TijdelijkeMap() + naam, "x");
  Schrijf(RapportBestand(), "{\\rtf1\n}\n");
  // The count returned is the number of files deleted. The running report, in the report folder,
  // is not among them.
  EXPECT_EQ(WisTijdelijkeRapporten(), 3);
  EXPECT_TRUE(fs::exists(TijdelijkeMap() + "notes.txt"));
  EXPECT_FALSE(fs::exists(TijdelijkeMap() + "900050000.rtf"));
  EXPECT_TRUE(RapportBestaat()) << "the running report is not temporary";
}

}  // namespace
}  // namespace orvan
