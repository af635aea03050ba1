// The CSV tables of the statistical overview: RFC 4180 quoting of user texts, '.' decimals in any
// locale, the files written through work files, and which tables a report produces.

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "research/CsvSchrijver.h"
#include "research/InSampleKontrole.h"
#include "research/StatCsv.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// Only fields holding a comma, a quote, CR, LF or a leading or trailing space are quoted, and
// inner quotes are doubled. The empty string and non-ASCII bytes pass through unchanged.
TEST(CsvSchrijver, QuotesFieldsThatNeedIt) {
  const struct {
    const char* in;
    const char* uit;
  } gevallen[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {" padded ", "\" padded \""},
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},
  };
  for (const auto& g : gevallen) {
    // Labels any failure with the input string, so a failing case in the table can be told apart
    // from the others.
    SCOPED_TRACE(g.in);
    EXPECT_EQ(CsvVeld(g.in), g.uit);
  }
}

TEST(CsvSchrijver, NumbersWithPointDecimalsInAnyLocale) {
  // A null locale argument only queries the current setting. The result is copied at once because
  // the next setlocale call may overwrite the returned buffer.
  const char* vorige = std::setlocale(LC_NUMERIC, nullptr);
  const std::string bewaard = vorige ? vorige : "C";
  // With a decimal comma in force when the machine has that locale (the C locale otherwise).
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // These values hold whether or not the comma locale exists, so CsvGetal must not depend on
  // LC_NUMERIC. NaN gives an empty cell, negative infinity gives "-Inf", and 1e-7 is written with
  // a two-digit exponent.
  EXPECT_EQ(CsvGetal(0.1), "0.1");
  EXPECT_EQ(CsvGetal(-2.5), "-2.5");
  EXPECT_EQ(CsvGetal(12), "12");
  EXPECT_EQ(CsvGetal(1e-7), "1e-07");
  EXPECT_EQ(CsvGetal(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(CsvGetal(-std::numeric_limits<double>::infinity()), "-Inf");
  // Restores the saved locale so that later tests in the same process see their original decimal
  // point.
  std::setlocale(LC_NUMERIC, bewaard.c_str());
}

TEST(CsvSchrijver, TableReadsBackFieldForField) {
  // The first data field combines a comma, quotes and a CRLF. The second row has an empty field
  // and one with a leading space, which must be quoted. Every record, the header included, ends in
  // CRLF.
  TCsvTabel t{"x.csv", {"name", "value"}, {{"a,\"b\"\r\nc", "1.5"}, {"", " x"}}};
  EXPECT_EQ(t.Tekst(), "name,value\r\n\"a,\"\"b\"\"\r\nc\",1.5\r\n,\" x\"\r\n");
  std::vector<std::vector<std::string>> gelezen;
  // Parsing the text back must return the header and both rows field for field, so quoting and
  // reading are exact inverses here.
  ASSERT_TRUE(LeesCsv(t.Tekst(), gelezen));
  ASSERT_EQ(gelezen.size(), 3u);
  EXPECT_EQ(gelezen[0], t.Kop);
  EXPECT_EQ(gelezen[1], t.Rijen[0]);
  EXPECT_EQ(gelezen[2], t.Rijen[1]);
  // An unterminated quoted field makes LeesCsv return false.
  EXPECT_FALSE(LeesCsv("\"open", gelezen));
}

TEST(CsvSchrijver, WritesThroughWorkFilesAndReportsFailure) {
  test::TTijdelijkeMap map(false);
  // Neither "tables" nor "sub" exists yet, so the writer must create both folder levels.
  const std::string doel = map.Pad() + "tables/sub";
  std::string fout;
  // b.csv has a header and no rows and is still written as a file.
  ASSERT_TRUE(SchrijfCsvTabellen(doel, {{"a.csv", {"k"}, {{"1"}}}, {"b.csv", {"k"}, {}}}, fout))
      << fout;
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(doel))
    namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"a.csv", "b.csv"}));  // no work files left
  // Read in binary mode so the CRLF endings are compared exactly as written.
  std::ifstream in(doel + "/a.csv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "k\r\n1\r\n");

  // A folder that cannot be made: false with the reason, nothing written.
  const std::string bestand = map.Pad() + "file";
  // A plain file at this path makes any folder below it impossible to create.
  std::ofstream(bestand) << "x";
  EXPECT_FALSE(SchrijfCsvTabellen(bestand + "/tables", {{"a.csv", {"k"}, {}}}, fout));
  // The failure text names the offending path.
  EXPECT_NE(fout.find(bestand), std::string::npos);
}

class StatCsvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp aborts the test when the language cannot be started, before any input is built.
    ASSERT_TRUE(test::StartTaal(2));
    w_->Geteld = 100;
    in_.Waargenomen = w_.get();
    // The database name holds a comma and quotes, which exercises quoting in about.csv.
    in_.Databank = "natal, \"main\"";
    in_.AspektTabel = {{"Conjunction", 0, 8}};
  }
  // Returns the file names in the order StatCsvTabellen yields them, so the tests check both which
  // tables appear and their order.
  std::vector<std::string> Bestanden() {
    std::vector<std::string> namen;
    for (const TCsvTabel& t : StatCsvTabellen(in_)) namen.push_back(t.Bestand);
    return namen;
  }
  // One filled program folder for the suite: filling it is the slow part.
  static void SetUpTestSuite() { map_ = new test::TTijdelijkeMap(); }
  static void TearDownTestSuite() {
    delete map_;
    map_ = nullptr;
  }
  // Shared by every test of the suite: created once in SetUpTestSuite and deleted in
  // TearDownTestSuite.
  static inline test::TTijdelijkeMap* map_ = nullptr;
  // in_ refers to these counters through raw pointers. The counters are declared before in_, so
  // they outlive it.
  std::unique_ptr<THorTellingen> w_ = std::make_unique<THorTellingen>();
  std::unique_ptr<THorTellingen> r_ = std::make_unique<THorTellingen>();
  TStatInvoer in_;
};

TEST_F(StatCsvTest, TablesOfAReport) {
  EXPECT_EQ(Bestanden(), (std::vector<std::string>{"about.csv", "signs_observed.csv",
                                                   "houses_observed.csv", "sectors.csv",
                                                   "aspects.csv"}));
  // Adding a reference, planet houses and a property brings in the properties, expected, residual,
  // tests and planet_houses tables.
  in_.Referentie = r_.get();
  r_->Geteld = 10;
  in_.PlaneetHuizen = true;
  in_.Eigenschappen = {{"Height, cm", 2, 150, 190, 170, 28.28}};
  EXPECT_EQ(Bestanden(),
            (std::vector<std::string>{"about.csv", "properties.csv", "signs_observed.csv",
                                      "signs_expected.csv", "signs_residual.csv",
                                      "houses_observed.csv", "houses_expected.csv",
                                      "houses_residual.csv", "sectors.csv", "tests.csv",
                                      "aspects.csv", "planet_houses.csv"}));
  // Soort 2 drops the sign, sector and planet-house tables but keeps the house tables.
  in_.Soort = 2;
  EXPECT_EQ(Bestanden(), (std::vector<std::string>{"about.csv", "properties.csv",
                                                   "houses_observed.csv", "houses_expected.csv",
                                                   "houses_residual.csv", "tests.csv",
                                                   "aspects.csv"}));
}

TEST_F(StatCsvTest, ValuesAndUserTexts) {
  in_.Referentie = r_.get();
  r_->Geteld = 10;
  // Sun: observed (60, 40) against reference (5, 5) with n_ref = 10, so E = 5 / 10 * 100 = 50 per
  // cell.
  w_->Tekens[1][0] = 60;
  w_->Tekens[1][1] = 40;
  r_->Tekens[1][0] = 5;
  r_->Tekens[1][1] = 5;
  // A single value leaves the standard deviation cell empty, as the check below expects.
  in_.Eigenschappen = {{"Height, \"cm\"", 1, 150, 150, 150, 0}};
  // Rows run object by object, 36 sectors each, after the header. The Moon's sector 36 is row (2 -
  // 1) * 36 + 36 = 72.
  w_->Sektoren[2][36] = 7;
  std::string fout;
  ASSERT_TRUE(SchrijfStatCsv(in_, map_->Pad() + "csv", fout)) << fout;
  auto lees = [&](const std::string& naam) {
    std::ifstream in(map_->Pad() + "csv/" + naam, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::vector<std::vector<std::string>> regels;
    EXPECT_TRUE(LeesCsv(s.str(), regels));
    return regels;
  };
  const auto eig = lees("properties.csv");
  ASSERT_EQ(eig.size(), 2u);
  EXPECT_EQ(eig[1], (std::vector<std::string>{"Height, \"cm\"", "1", "150", "150", "150", ""}));
  const auto over = lees("about.csv");
  EXPECT_EQ(over[2], (std::vector<std::string>{"database", "natal, \"main\""}));
  const auto sektoren = lees("sectors.csv");
  // One header plus 13 objects times 36 sectors.
  ASSERT_EQ(sektoren.size(), 1u + 13 * 36);
  EXPECT_EQ(sektoren[0], (std::vector<std::string>{"object", "name", "sector", "key", "observed",
                                                   "expected", "chi2", "df", "p", "p_holm"}));
  EXPECT_EQ(std::vector<std::string>(sektoren[72].begin(), sektoren[72].begin() + 5),
            (std::vector<std::string>{"2", "Moon", "36", "1", "7"}));
  EXPECT_EQ(sektoren[4][3], "0") << "sector 4 is no key sector";
  const auto verwacht = lees("signs_expected.csv");
  EXPECT_EQ(verwacht[1][0], "1");
  EXPECT_EQ(verwacht[1][1], "Sun");
  EXPECT_EQ(verwacht[1][2], "50");
  const auto residu = lees("signs_residual.csv");
  EXPECT_EQ(residu[1][4], "");  // E = 0: no residual
  const auto toetsen = lees("tests.csv");
  EXPECT_EQ(toetsen[1][0], "signs");
  // chi2 = 100/50 + 100/50 = 4, with one degree of freedom from the two cells that have an
  // expected value.
  EXPECT_EQ(toetsen[1][3], "4");
  EXPECT_EQ(toetsen[1][4], "1");
  EXPECT_EQ(toetsen[1][5], "1");
  EXPECT_EQ(toetsen[2][3], "");  // the Moon has no expected values: no test
}

TEST_F(StatCsvTest, EmptyReferenceLeavesExpectedCellsEmpty) {
  in_.Referentie = r_.get();  // n_ref = 0
  r_->Tekens[1][0] = 5;
  // The loop returns after checking the first row, so FAIL is reached only when the table is
  // missing.
  for (const TCsvTabel& t : StatCsvTabellen(in_)) {
    if (t.Bestand != "signs_expected.csv") continue;
    // With n_ref = 0 the expected cell stays empty instead of dividing by zero.
    EXPECT_EQ(t.Rijen[0][2], "");
    return;
  }
  FAIL() << "no signs_expected.csv";
}

// With an in-sample control the tests carry the permutation columns and about.csv the seed and R.
TEST_F(StatCsvTest, InSampleControlColumns) {
  TInSampleKontrole k(99);
  auto rep = std::make_unique<THorTellingen>();
  rep->Tekens[1][0] = 50;
  rep->Tekens[1][1] = 50;
  k.VoegReplicaat(*rep);
  rep->Tekens[1][0] = 70;
  rep->Tekens[1][1] = 30;
  k.VoegReplicaat(*rep);  // mean (60, 40)
  // No reference is set, so the expected values come from the mean of the replicates.
  in_.Kontrole = &k;
  w_->Tekens[1][0] = 66;
  w_->Tekens[1][1] = 34;
  for (const TCsvTabel& t : StatCsvTabellen(in_)) {
    if (t.Bestand == "about.csv") {
      EXPECT_NE(std::find(t.Rijen.begin(), t.Rijen.end(), std::vector<std::string>{"seed", "99"}),
                t.Rijen.end());
      EXPECT_NE(std::find(t.Rijen.begin(), t.Rijen.end(),
                          std::vector<std::string>{"replicates", "2"}),
                t.Rijen.end());
    }
    if (t.Bestand != "tests.csv") continue;
    // The in-sample control widens tests.csv to 15 columns, and the last one holds the permutation
    // p-value.
    ASSERT_EQ(t.Kop.size(), 15u);
    EXPECT_EQ(t.Kop[14], "perm_p");
    // Observed (66, 34) against (60, 40): chi2 = 36/60 + 36/40 = 1.5; the replicates (50, 50) and
    // (70, 30) give 100/60 + 100/40 = 4.17 and 100/60 + 100/40 = 4.17: both reach it.
    EXPECT_EQ(t.Rijen[0][12], "2");
    EXPECT_EQ(t.Rijen[0][13], "2");
    // perm_p is 1 because every one of the two replicates reaches the observed statistic.
    EXPECT_EQ(t.Rijen[0][14], "1");
  }
}

}  // namespace
}  // namespace orvan
