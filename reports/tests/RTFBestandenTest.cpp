// The report writer: the exact bytes of the header, of every writing operation and of the closed
// file; the file name of temporary reports; and a write that fails.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "reports/RTFBestanden.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace fs = std::filesystem;

namespace orvan {
namespace {

// Checks the report writer byte by byte: the header, each writing operation, the closed file,
// temporary file names, and writes that fail because of a missing folder or a full disk. The
// fixture starts the report files in a temporary folder, and each test records the messages raised
// through interaktie_. A TRTFUitBestand keeps the document in memory after Maak and writes the
// file only on Sluit, or when it is destroyed unclosed. Failures surface as a false result plus
// one recorded message. Kop is the fixed header every document starts with: six fonts, one colour,
// and A4 paper with margins of 22, 14, 17 and 17 mm converted to twips.
const std::string Kop =
    "{\\rtf1\\ansi\\deff0\n"
    "{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Courier New;}{\\f2\\fnil Arial CE;}"
    "{\\f3\\fnil Courier New CE;}{\\f4\\fnil Arial Cyr;}{\\f5\\fnil Courier New Cyr;}}\n"
    "{\\colortbl\\red0\\green0\\blue0;}\n"
    "\\paperh16838\\paperw11906 \\margl1247 \\margr794 \\margt964 \\margb964\n";

// Reads in binary, so CR LF and every other byte come back exactly as written.
std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class RTFBestandenTest : public ::testing::Test {
 protected:
  // Creates the temporary and report folders inside map_; the last test checks this.
  void SetUp() override { ASSERT_TRUE(StartRTFBestanden()); }
  test::TTijdelijkeMap map_{false};
  test::TOpnameInteraktie interaktie_;
};

TEST_F(RTFBestandenTest, EmptyDocumentIsTheHeaderAndTheClosingBrace) {
  const std::string pad = map_.Pad() + "leeg.rtf";
  TRTFUitBestand uit;
  uit.Maak(pad);
  // Before anything is written, the document is the header alone; the closing brace comes only
  // with Sluit.
  EXPECT_EQ(uit.Inhoud(), Kop);
  EXPECT_FALSE(fs::exists(pad)) << "the file is written when the document is closed";
  ASSERT_TRUE(uit.Sluit());
  EXPECT_TRUE(uit.Gesloten());
  // Closing adds "}\n" after the header.
  EXPECT_EQ(LeesBestand(pad), Kop + "}\n");
  EXPECT_EQ(uit.BestandsNaam(), pad);
  EXPECT_TRUE(interaktie_.meldingen.empty());
}

struct TSchrijfGeval {
  const char* naam;
  std::function<void(TRTFUitBestand&)> schrijf;
  // Each case writes into a fresh document, so the expected bytes are exactly what the operation
  // adds after Kop.
  std::string verwacht;  // the bytes after the header
};

TEST_F(RTFBestandenTest, EveryOperationWritesItsControlWords) {
  // Sizes are in half-points, rounded half to even: 10.25 gives 20.5 and so 20, 10.75 gives 21.5
  // and so 22. Lengths are in twips at 1440 per 25.4 mm: 20 mm is 1133.9 and so 1134, and −5 mm is
  // −283.5 and so −283. Justified alignment writes "\ql \qj", and an unknown kind writes nothing.
  const std::vector<TSchrijfGeval> gevallen = {
      {"Letter in half-points", [](TRTFUitBestand& u) { u.Letter(0, 10.5); }, "\\f0\\fs21 "},
      {"Letter halves to even, down", [](TRTFUitBestand& u) { u.Letter(1, 10.25); }, "\\f1\\fs20 "},
      {"Letter halves to even, up", [](TRTFUitBestand& u) { u.Letter(1, 10.75); }, "\\f1\\fs22 "},
      {"Letter whole points", [](TRTFUitBestand& u) { u.Letter(1, 7); }, "\\f1\\fs14 "},
      {"Papier", [](TRTFUitBestand& u) { u.Papier(297, 210); }, "\\paperh16838\\paperw11906 "},
      {"Marges of the positions report", [](TRTFUitBestand& u) { u.Marges(20, 0, 15, 15); },
       "\\margl1134 \\margr0 \\margt850 \\margb850\n"},
      {"Inspringen with a hanging first line", [](TRTFUitBestand& u) { u.Inspringen(-5, 10, 0); },
       "\\fi-283\\li567\\ri0\n"},
      {"Uitlijning left", [](TRTFUitBestand& u) { u.Uitlijning(0); }, "\\ql "},
      {"Uitlijning centred", [](TRTFUitBestand& u) { u.Uitlijning(1); }, "\\qc "},
      {"Uitlijning right", [](TRTFUitBestand& u) { u.Uitlijning(2); }, "\\qr "},
      {"Uitlijning justified", [](TRTFUitBestand& u) { u.Uitlijning(3); }, "\\ql \\qj"},
      {"Uitlijning unknown kind", [](TRTFUitBestand& u) { u.Uitlijning(4); }, ""},
      {"Vet and Cursief are texts for a line",
       [](TRTFUitBestand& u) {
         // Vet and Cursief only return control words to be placed inside the text. The text is
         // then passed to Regels, which ends it with \par.
         u.Regels(TRTFUitBestand::Vet(true) + "Anna" + TRTFUitBestand::Vet(false) +
                  TRTFUitBestand::Cursief(true) + "x" + TRTFUitBestand::Cursief(false));
       },
       "\\b Anna\\b0 \\i x\\i0 \\par\n"},
      {"Schrijf writes the text as it is", [](TRTFUitBestand& u) { u.Schrijf("a\\b {c}\n"); },
       "a\\b {c}\n"},
      {"Regels of three lines", [](TRTFUitBestand& u) { u.Regels("een\ntwee\ndrie"); },
       "een\\par\ntwee\\par\ndrie\\par\n"},
      {"Regels with CR LF and a final line end", [](TRTFUitBestand& u) { u.Regels("a\r\nb\r\n"); },
       "a\\par\nb\\par\n"},
      {"Regels keeps an empty line inside", [](TRTFUitBestand& u) { u.Regels("a\n\nb"); },
       "a\\par\n\\par\nb\\par\n"},
      {"Regels of an empty text is one blank line", [](TRTFUitBestand& u) { u.Regels(""); },
       " \\par\n"},
      {"Regels of a blank", [](TRTFUitBestand& u) { u.Regels(" "); }, " \\par\n"},
      {"Voettekst with page number", [](TRTFUitBestand& u) { u.Voettekst("Anna", true); },
       "{\\footer \\pard \\f0\\fs15 \\i Anna  -  \\chpgn\\i0 }"},
      {"Voettekst without page number", [](TRTFUitBestand& u) { u.Voettekst("Anna", false); },
       "{\\footer \\pard \\f0\\fs15 \\i Anna\\i0 }"},
  };
  for (const auto& g : gevallen) {
    TRTFUitBestand uit;
    uit.Maak(map_.Pad() + "x.rtf");
    g.schrijf(uit);
    // substr skips the header, so the comparison covers only what the operation wrote.
    EXPECT_EQ(uit.Inhoud().substr(Kop.size()), g.verwacht) << g.naam;
  }
}

TEST(Twips, MillimetresRoundToTheNearestTwipWithHalvesToEven) {
  const struct {
    double mm;
    long twips;
  } gevallen[] = {{0, 0},       {22, 1247}, {14, 794}, {17, 964},    {297, 16838},
                  {210, 11906}, {20, 1134}, {15, 850}, {25.4, 1440}, {-5, -283}};
  // For example, 22 mm is 22 × 1440 / 25.4 = 1247.2 and so 1247, and 25.4 mm is exactly 1440.
  for (const auto& g : gevallen) EXPECT_EQ(Twips(g.mm), g.twips) << g.mm << " mm";

  // Lengths whose twips are exactly n + 0.5 in floating point go to the even neighbour.
  int halven = 0;
  for (long n = 0; n < 400; ++n) {
    // Builds the length whose twips would be n + 0.5. The next line keeps only the cases where the
    // round trip in floating point really gives that exact half.
    const double mm = (static_cast<double>(n) + 0.5) * 25.4 / 1440.0;
    if (mm * 1440.0 / 25.4 != static_cast<double>(n) + 0.5) continue;
    ++halven;
    EXPECT_EQ(Twips(mm), n % 2 == 0 ? n : n + 1) << mm << " mm is " << n << ".5 twips";
  }
  // The test fails when too few exact halves exist, so the rounding check cannot pass on an empty
  // set.
  EXPECT_GT(halven, 10) << "too few exact halves to check the rounding";
}

TEST(RondAfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double x;
    long r;
  } gevallen[] = {{2.5, 2},   {3.5, 4},       {0.5, 0},       {1.5, 2},   {-0.5, 0}, {-1.5, -2},
                  {-2.5, -2}, {2.4999999, 2}, {2.5000001, 3}, {-2.6, -3}, {7, 7}};
  // Only exact halves go to the even neighbour: 2.4999999 gives 2, 2.5000001 gives 3, and −2.5
  // gives −2.
  for (const auto& g : gevallen) EXPECT_EQ(RondAfEven(g.x), g.r) << g.x;
}

TEST_F(RTFBestandenTest, TemporaryNamesCountHundredThousandthsOfADaySince36000) {
  // The name is the day count minus 36000, times 100000: (45000.5 − 36000) × 100000 = 900050000.
  // 36000.000001 gives 0.1, and so the name "0".
  EXPECT_EQ(TijdelijkeBestandsNaam(45000.5), map_.Pad() + "temp/900050000.rtf");
  EXPECT_EQ(TijdelijkeBestandsNaam(36000.000001), map_.Pad() + "temp/0.rtf");
  // Within the same 1/100000 of a day the name is the same, a step further it is not.
  EXPECT_EQ(TijdelijkeBestandsNaam(45000.123451), TijdelijkeBestandsNaam(45000.1234512));
  EXPECT_NE(TijdelijkeBestandsNaam(45000.123451), TijdelijkeBestandsNaam(45000.12346));

  TRTFUitBestand uit;
  // One step is 1/100000 of a day, 0.864 s. The clock may cross a step while the file is being
  // made, so either the time read before or the time read after may name it.
  const double voor = HuidigeDagTijd();
  uit.MaakTijdelijk();
  const double na = HuidigeDagTijd();
  const std::string naam = uit.BestandsNaam();
  EXPECT_TRUE(naam == TijdelijkeBestandsNaam(voor) || naam == TijdelijkeBestandsNaam(na)) << naam;
  ASSERT_TRUE(uit.Sluit());
  EXPECT_TRUE(fs::exists(naam));
}

TEST_F(RTFBestandenTest, ASecondOutputOfTheSameNameReplacesTheFirst) {
  const std::string pad = TijdelijkeBestandsNaam(45000.5);
  for (const char* tekst : {"eerste", "tweede"}) {
    TRTFUitBestand uit;
    uit.Maak(pad);
    uit.Regels(tekst);
    ASSERT_TRUE(uit.Sluit());
  }
  // Only the second text is in the file, under the same header.
  EXPECT_EQ(LeesBestand(pad), Kop + "tweede\\par\n}\n");
}

TEST_F(RTFBestandenTest, DestroyingAnUnclosedWriterClosesIt) {
  const std::string pad = map_.Pad() + "open.rtf";
  {
    TRTFUitBestand uit;
    uit.Maak(pad);
    uit.Regels("x");
  }
  // The destructor closes the document and writes it, closing brace included.
  EXPECT_EQ(LeesBestand(pad), Kop + "x\\par\n}\n");
}

TEST_F(RTFBestandenTest, ClosingTwiceWritesOnce) {
  const std::string pad = map_.Pad() + "twee.rtf";
  TRTFUitBestand uit;
  uit.Maak(pad);
  ASSERT_TRUE(uit.Sluit());
  fs::remove(pad);
  // The second Sluit still reports success but writes nothing; the file removed after the first
  // close does not come back.
  EXPECT_TRUE(uit.Sluit());
  EXPECT_FALSE(fs::exists(pad));
}

TEST_F(RTFBestandenTest, ADocumentWithoutAFileNameStaysInMemory) {
  TRTFUitBestand uit;
  // With an empty name, Sluit completes the document in memory, writes no file and raises no
  // message.
  uit.Maak("");
  uit.Regels("x");
  EXPECT_TRUE(uit.Sluit());
  EXPECT_EQ(uit.Inhoud(), Kop + "x\\par\n}\n");
  EXPECT_TRUE(interaktie_.meldingen.empty());
}

TEST_F(RTFBestandenTest, AReportThatCannotBeWrittenIsReportedAndLeavesNoFile) {
  const std::string pad = map_.Pad() + "geen-map/x.rtf";
  TRTFUitBestand uit;
  uit.Maak(pad);
  uit.Regels("x");
  // The folder does not exist, so writing fails and the result is false.
  EXPECT_FALSE(uit.Sluit());
  EXPECT_FALSE(fs::exists(pad));
  ASSERT_EQ(interaktie_.meldingen.size(), 1u);
  EXPECT_NE(interaktie_.meldingen[0].tekst.find("UitvoerNietGeschreven"), std::string::npos)
      << interaktie_.meldingen[0].tekst;
  EXPECT_NE(interaktie_.meldingen[0].tekst.find(pad), std::string::npos)
      << "the message names the file: " << interaktie_.meldingen[0].tekst;
  // A failed close stays failed, and calling it again adds no second message.
  EXPECT_FALSE(uit.Sluit()) << "closing again gives the same result";
  EXPECT_EQ(interaktie_.meldingen.size(), 1u) << "and reports it once";
}

// A disk that fills up while the report is written: the file size limit makes writes beyond it
// fail as on a full disk.
class TVolleSchijf {
 public:
  // The limit is set through the soft limit only. SIGXFSZ is ignored so that a write past the
  // limit fails with an error instead of ending the test process.
  explicit TVolleSchijf(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &vorige_);
    oudSignaal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit nieuw = vorige_;
    nieuw.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &nieuw);
  }
  // Restores the file size limit and the signal handler saved by the constructor.
  ~TVolleSchijf() {
    setrlimit(RLIMIT_FSIZE, &vorige_);
    signal(SIGXFSZ, oudSignaal_);
  }

 private:
  rlimit vorige_{};
  void (*oudSignaal_)(int) = nullptr;
};

TEST_F(RTFBestandenTest, AFullDiskLeavesTheEarlierFileOfThatNameIntact) {
  const std::string pad = map_.Pad() + "vol.rtf";
  { std::ofstream(pad) << "earlier report"; }
  TRTFUitBestand uit;
  uit.Maak(pad);
  // The 100 lines are far more than the 256 bytes allowed, so the close has to fail partway
  // through.
  for (int i = 0; i < 100; ++i) uit.Regels("a line of the report that does not fit");
  bool gelukt = true;
  {
    // The limit is scoped to the Sluit call, so the reads and assertions that follow are not
    // limited.
    TVolleSchijf vol(256);
    gelukt = uit.Sluit();
  }
  EXPECT_FALSE(gelukt);
  // The earlier file of that name keeps its content after the failed write.
  EXPECT_EQ(LeesBestand(pad), "earlier report");
  EXPECT_EQ(interaktie_.meldingen.size(), 1u);
  // No file with ".tmp-" in its name may be left in the folder after the failure.
  for (const auto& e : fs::directory_iterator(map_.Pad()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos)
        << "left behind: " << e.path();
}

TEST_F(RTFBestandenTest, StartCreatesTheTemporaryAndReportFolders) {
  // Both folders end in '/', and the running report is Noname.rtf in the report folder.
  EXPECT_EQ(TijdelijkeMap(), map_.Pad() + "temp/");
  EXPECT_EQ(RapportMap(), map_.Pad() + "reports/");
  EXPECT_EQ(RapportBestand(), map_.Pad() + "reports/Noname.rtf");
  EXPECT_TRUE(fs::is_directory(TijdelijkeMap()));
  EXPECT_TRUE(fs::is_directory(RapportMap()));
}

}  // namespace
}  // namespace orvan
