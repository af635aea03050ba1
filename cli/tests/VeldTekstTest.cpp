// The line-per-record outputs of orvan-cli print every field whole: control characters are escaped,
// also in a name that another program wrote into "natal.db" with a NUL byte in it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "cli/Opdrachten.h"
#include "cli/VeldTekst.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::cli {
namespace {

// Each row names a class of bytes. Tab, CR and LF get letter escapes, other controls and DEL get
// lowercase \xNN, and a backslash is doubled. Bytes 0x80 and above pass unchanged, so UTF-8 and
// CP1252 text both survive.
TEST(VeldTekst, EscapesControlCharactersAndTheBackslashOnly) {
  const struct {
    const char* naam;
    std::string in, uit;
  } gevallen[] = {
      {"plain", "Anna O'Neil", "Anna O'Neil"},
      {"empty", "", ""},
      {"tab", "a\tb", "a\\tb"},
      {"line feed and carriage return", "a\r\nb", "a\\r\\nb"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"other controls and DEL", "\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
      {"backslash", "C:\\x", "C:\\\\x"},
      {"UTF-8 and CP1252 bytes stay", "Z\xC3\xBCrich \x80\xFF", "Z\xC3\xBCrich \x80\xFF"},
  };
  // The case name labels the failure when a row does not match.
  for (const auto& g : gevallen) EXPECT_EQ(VeldTekst(g.in), g.uit) << g.naam;
}

// Runs one subcommand in this process and returns its standard output.
std::string Voer(int (*opdracht)(const TArgumenten&), const TArgumenten& args, int verwacht = 0) {
  ::testing::internal::CaptureStdout();
  const int status = opdracht(args);
  // Output still sitting in the stdio buffer would otherwise miss the capture.
  std::fflush(stdout);
  const std::string uit = ::testing::internal::GetCapturedStdout();
  // The subcommand name identifies a failing status.
  EXPECT_EQ(status, verwacht) << args.front();
  return uit;
}

// Writes straight into every row of the natal table, bypassing the program, to produce a record
// that another program could have written.
void ZetNaam(const std::string& bestand, const std::string& naam, const std::string& plaats) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(bestand.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "update natal set Name = ?1, Place = ?2", -1, &st, nullptr),
            SQLITE_OK);
  // The explicit length keeps an embedded NUL byte; a length of -1 would stop the text at it.
  // SQLITE_TRANSIENT makes SQLite copy the bytes.
  sqlite3_bind_text(st, 1, naam.data(), static_cast<int>(naam.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, plaats.data(), static_cast<int>(plaats.size()), SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST(VeldTekst, DbListPrintsEveryFieldOfARecordWholeOnOneLine) {
  test::TTijdelijkeMap home;
  const std::string map = home.Pad() + "vreemd.hor";
  Voer(OpdrachtDb, {"create", map});
  Voer(OpdrachtDb, {"add", map, "--date", "1.1.2000", "--time", "12:00", "--ut", "--lat", "52N22",
                    "--long", "4E53", "--name", "Anna", "--place", "Amsterdam"});
  // The length 9 is needed to keep the NUL; the constructor with only a pointer would stop at it.
  ZetNaam(map + "/natal.db", std::string("An\0na\tB\nC", 9), std::string("Am\x01ster\\dam"));
  // The separators stay real tabs and only the tab inside the name is escaped, so the line still
  // splits into its five fields: number, name, date, time with seconds, place.
  EXPECT_EQ(Voer(OpdrachtDb, {"list", map}),
            "1\tAn\\x00na\\tB\\nC\t1.1.2000\t12:00:00\tAm\\x01ster\\\\dam\n");
}

}  // namespace
}  // namespace orvan::cli
