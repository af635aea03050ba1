// Writers killed with SIGKILL at random moments (a fixed seed, a bounded count): the settings file,
// the place list and the horoscope database (add, set, delete, property add and drop). After each
// kill the file holds its old or its new contents and reads back, the database passes SQLite's
// integrity check, and once the program has started again no work file of the killed run is left.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "shell/tests/support/TijdelijkeMap.h"
#include "time_place/PltsLstMenger.h"

extern char** environ;

namespace orvan {
namespace {

namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Starts a program with standard output into `uitvoer` (or /dev/null) and standard error discarded.
pid_t Start(const std::vector<std::string>& args, const std::string& uitvoer = "/dev/null") {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  posix_spawn_file_actions_addopen(&acties, 1, uitvoer.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &acties, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&acties);
  return pid;
}

// Runs a program to its end: its exit status (-1 when it did not end normally) and its output.
int Voer(const std::vector<std::string>& args, std::string* uit = nullptr) {
  const std::string pad = fs::temp_directory_path() / ("orvan-kill-uit-" + std::to_string(::getpid()));
  const pid_t pid = Start(args, pad);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  if (uit) *uit = LeesBestand(pad);
  fs::remove(pad);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a program and kills it after `wacht`; true when the kill came before its end.
bool DoodNa(const std::vector<std::string>& args, std::chrono::microseconds wacht) {
  const pid_t pid = Start(args);
  if (pid < 0) return false;
  std::this_thread::sleep_for(wacht);
  const bool levend = ::kill(pid, SIGKILL) == 0;
  int status = 0;
  waitpid(pid, &status, 0);
  return levend && WIFSIGNALED(status);
}

// The work files of Orvan's writers, and SQLite super-journals, directly in `map`.
std::vector<std::string> Werkbestanden(const std::string& map) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(map)) {
    const std::string n = e.path().filename().string();
    if (n.find(".tmp-") != std::string::npos || n.ends_with(".$$$") ||
        n.ends_with(".part") || n.find(".db-mj") != std::string::npos)
      namen.push_back(n);
  }
  return namen;
}

std::string Cli() { return ORVAN_CLI; }
std::string Schrijver() { return ORVAN_KILL_WRITER; }

TEST(GedodeSchrijvers, TheSettingsFileHoldsTheOldOrTheNewContents) {
  test::TTijdelijkeMap home;
  const std::string ini = home.Pad() + "orvan.ini";
  ASSERT_EQ(Voer({Schrijver(), "settings", "Alpha"}), 0);
  const std::string alpha = LeesBestand(ini);
  ASSERT_EQ(Voer({Schrijver(), "settings", "Beta"}), 0);
  const std::string beta = LeesBestand(ini);
  ASSERT_NE(alpha, beta);

  std::mt19937 toeval(26);
  int gedood = 0;
  for (int k = 0; k < 40; ++k) {
    const auto wacht = std::chrono::microseconds(2000 + toeval() % 40000);
    gedood += DoodNa({Schrijver(), "settings"}, wacht);
    const std::string nu = LeesBestand(ini);
    ASSERT_TRUE(nu == alpha || nu == beta) << "kill " << k << ":\n" << nu;
    ASSERT_EQ(Voer({Cli(), "settings"}), 0) << "kill " << k;
    EXPECT_EQ(Werkbestanden(home.Pad()), std::vector<std::string>{}) << "kill " << k;
  }
  EXPECT_GT(gedood, 20);
}

TEST(GedodeSchrijvers, ThePlaceListHoldsTheOldOrTheNewPlaces) {
  test::TTijdelijkeMap home;
  // A list of the first 300 places, so that a write takes a few milliseconds.
  const std::string fil = home.Pad() + PlaatsBestandNaam;
  std::string bytes = LeesBestand(fil).substr(0, 300 * PlaatsRecGrootte);
  { std::ofstream(fil, std::ios::binary | std::ios::trunc) << bytes; }
  fs::remove(home.Pad() + PlaatsIndexNaam);
  int aantal = 0;
  {
    TPlaatsLijst lijst;
    std::string fout;
    ASSERT_TRUE(lijst.Open(fout)) << fout;
    aantal = lijst.Aantal();
    ASSERT_TRUE(lijst.Sluit(fout)) << fout;
  }

  std::mt19937 toeval(26);
  int gedood = 0;
  for (int k = 0; k < 30; ++k) {
    const auto wacht = std::chrono::microseconds(2000 + toeval() % 60000);
    gedood += DoodNa({Schrijver(), "places"}, wacht);
    {
      TPlaatsLijst lijst;
      std::string fout;
      ASSERT_TRUE(lijst.OpenAlleenLezen(fout)) << "kill " << k << ": " << fout;
      // Every record reads, and the places besides the writer's "Killtest" are the old ones, none
      // marked deleted. (A kill between an insertion and the deletion leaves a "Killtest" in the
      // list, one before the compaction leaves it marked deleted: both are complete lists.)
      PlaatsRec p;
      int oud = 0;
      for (int n = 0; n < lijst.Aantal(); ++n) {
        ASSERT_TRUE(lijst.Lees(n, p)) << "kill " << k << ", place " << n;
        if (p.Naam != "Killtest") {
          EXPECT_FALSE(p.Gewist) << "kill " << k << ", place " << n;
          ++oud;
        }
      }
      ASSERT_EQ(oud, aantal) << "kill " << k;
    }
    const int status = Voer({Cli(), "place", "Killtest"});
    ASSERT_TRUE(status == 0 || status == 1) << "kill " << k;
    EXPECT_EQ(Werkbestanden(home.Pad()), std::vector<std::string>{}) << "kill " << k;
  }
  EXPECT_GT(gedood, 15);
}

// The whole natal table (every column, properties included) and the sizes of the other two.
std::string Stand(const std::string& map) {
  std::string stand;
  for (const char* tabel : {"natal", "event", "relat"}) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((map + tabel + ".db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      return "cannot open " + std::string(tabel);
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "pragma integrity_check", -1, &st, nullptr);
    const bool heel = st && sqlite3_step(st) == SQLITE_ROW &&
                      std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    if (!heel) stand += std::string(tabel) + " fails the integrity check\n";
    sqlite3_prepare_v2(db, (std::string("select * from ") + tabel + " order by rowid").c_str(), -1, &st, nullptr);
    if (st)
      for (int k = 0; k < sqlite3_column_count(st); ++k) stand += std::string(sqlite3_column_name(st, k)) + "|";
    stand += "\n";
    while (st && sqlite3_step(st) == SQLITE_ROW) {
      for (int k = 0; k < sqlite3_column_count(st); ++k) {
        const unsigned char* t = sqlite3_column_text(st, k);
        stand += (t ? reinterpret_cast<const char*>(t) : "NULL") + std::string("|");
      }
      stand += "\n";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  return stand;
}

TEST(GedodeSchrijvers, TheDatabaseHoldsTheOldOrTheNewRecords) {
  test::TTijdelijkeMap home;
  const std::string db = home.Pad() + "kill.hor/", ref = home.Pad() + "ref.hor/";
  const std::vector<std::string> geboorte = {"--date", "1.1.2000", "--time", "12:00", "--diff", "1:00",
                                             "--lat", "52N22", "--long", "4E53"};
  auto add = [&](const std::string& map, const std::string& naam) {
    std::vector<std::string> a = {Cli(), "db", "add", map};
    a.insert(a.end(), geboorte.begin(), geboorte.end());
    a.insert(a.end(), {"--name", naam, "--place", "Amsterdam"});
    return a;
  };
  ASSERT_EQ(Voer({Cli(), "db", "create", db}), 0);
  for (const char* naam : {"Anna", "Bert", "Cees"}) ASSERT_EQ(Voer(add(db, naam)), 0);

  std::mt19937 toeval(26);
  int gedood = 0;
  for (int k = 0; k < 60; ++k) {
    std::string lijst;
    ASSERT_EQ(Voer({Cli(), "db", "list", db}, &lijst), 0) << "kill " << k;
    const std::string oud = Stand(db);
    // The command, run to its end on a copy: the new state.
    fs::remove_all(ref);
    fs::copy(db, ref);
    auto opdracht = [&](const std::string& map) -> std::vector<std::string> {
      switch (k % 6) {
        case 0: return add(map, "Kill " + std::to_string(k));
        case 1: return {Cli(), "db", "property", map, "add", "Score"};
        case 2: return {Cli(), "db", "set", map, "2", "Score", std::to_string(k) + ".5"};
        case 3: return {Cli(), "db", "property", map, "drop", "Score"};
        case 4: return {Cli(), "db", "delete", map, std::to_string(1 + k / 6)};
        default: return {Cli(), "db", "set", map, "3", "Score", ""};
      }
    };
    const auto begin = Klok::now();
    Voer(opdracht(ref));
    const auto duur = std::chrono::duration_cast<std::chrono::microseconds>(Klok::now() - begin);
    ASSERT_EQ(Voer({Cli(), "db", "list", ref}), 0);
    const std::string nieuw = Stand(ref);

    gedood += DoodNa(opdracht(db), std::chrono::microseconds(toeval() % (duur.count() + 1)));
    ASSERT_EQ(Voer({Cli(), "db", "list", db}), 0) << "kill " << k;   // the program starts again
    const std::string nu = Stand(db);
    ASSERT_TRUE(nu == oud || nu == nieuw) << "kill " << k << ":\n" << nu << "\nold:\n" << oud << "\nnew:\n" << nieuw;
    EXPECT_EQ(Werkbestanden(db), std::vector<std::string>{}) << "kill " << k;
  }
  EXPECT_GT(gedood, 20);
}

}  // namespace
}  // namespace orvan
