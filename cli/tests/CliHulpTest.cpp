// The help of orvan-cli, its manual page and its completion are made from one table: every
// subcommand answers --help with its own usage, and appears with all its words in the manual page
// and in the completion as bash runs it. Both programs print the project version.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "cli/CliHulp.h"
#include "cli/Opdrachten.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::cli {

// Failure messages name the subcommand.
void PrintTo(const TOpdracht& opdracht, std::ostream* uit) { *uit << opdracht.naam; }

namespace {

struct TUitkomst {
  int status = -1;
  std::string uit;  // standard output
};

TUitkomst Draai(const std::string& opdracht) {
  TUitkomst u;
  FILE* pijp = popen(opdracht.c_str(), "r");
  if (!pijp) return u;
  std::array<char, 4096> blok;
  for (std::size_t n; (n = std::fread(blok.data(), 1, blok.size(), pijp)) > 0;)
    u.uit.append(blok.data(), n);
  const int s = pclose(pijp);
  u.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return u;
}

const std::string Cli = ORVAN_CLI;

// What bash offers for the words typed so far (the last one being completed).
// `woorden` is a bash array body; the result has a blank before and after every word.
std::string Aanvulling(const std::string& woorden, int positie) {
  static const std::string script = test::NieuweTijdelijkeMap() + "aanvulling.sh";
  test::SchrijfBestand(script, "source '" ORVAN_CLI_COMPLETION "'\nCOMP_WORDS=(" + woorden +
                                   ")\nCOMP_CWORD=" + std::to_string(positie) +
                                   "\n_orvan_cli\nprintf '%s' \" ${COMPREPLY[*]} \"\n");
  return Draai("bash '" + script + "'").uit;
}

std::string RoffTekst(std::string woord) {
  std::string uit;
  for (char c : woord) uit += c == '-' ? std::string("\\-") : std::string(1, c);
  return uit;
}

class CliHulpTest : public ::testing::TestWithParam<TOpdracht> {};

TEST_P(CliHulpTest, AnswersHelpWithItsOwnUsage) {
  const TOpdracht& o = GetParam();
  const TUitkomst u = Draai(Cli + " " + o.naam + " --help");
  EXPECT_EQ(u.status, 0);
  EXPECT_EQ(u.uit.rfind("usage: orvan-cli " + std::string(o.naam), 0), 0u) << u.uit;
  EXPECT_NE(u.uit.find(o.omschrijving), std::string::npos) << u.uit;
  for (const std::string& w : Woorden(o))
    EXPECT_NE(u.uit.find(" " + w), std::string::npos) << w << " missing in:\n" << u.uit;
  EXPECT_EQ(Draai(Cli + " help " + o.naam).uit, u.uit);
  const TUitkomst lijst = Draai(Cli + " --help");
  EXPECT_NE(lijst.uit.find("\n  " + std::string(o.naam) + " "), std::string::npos);
}

// The completion words of a row and the options its usage line names are the same set, so that
// the completion cannot lag behind the usage (BIRTH-DATA stands for the birth-data options).
TEST_P(CliHulpTest, ItsCompletionWordsAreTheOptionsOfItsUsage) {
  const TOpdracht& o = GetParam();
  std::string gebruik = o.gebruik;
  if (const auto p = gebruik.find("BIRTH-DATA"); p != std::string::npos)
    gebruik.replace(p, 10, GeboorteWoorden);
  std::set<std::string> inGebruik;
  std::istringstream in(gebruik);
  for (std::string w; in >> w;) {
    const auto begin = w.find("--");
    if (begin == std::string::npos) continue;
    const auto eind = w.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", begin);
    inGebruik.insert(w.substr(begin, eind - begin));
  }
  std::set<std::string> opties;
  for (const std::string& w : Woorden(o))
    if (w[0] == '-') opties.insert(w);
  EXPECT_EQ(opties, inGebruik) << "the completion words of \"" << o.naam
                               << "\" (last field of its row in cli/Opdrachten.h)";
}

TEST_P(CliHulpTest, AppearsInTheManualPage) {
  const TOpdracht& o = GetParam();
  const std::string man = test::LeesBestand(ORVAN_CLI_MAN);
  const std::size_t begin = man.find("\n.TP\n.B " + RoffTekst(o.naam) + "\n");
  ASSERT_NE(begin, std::string::npos) << o.naam;
  const std::string deel = man.substr(begin, man.find("\n.RE\n", begin) - begin);
  for (const std::string& w : Woorden(o))
    EXPECT_NE(deel.find(" " + RoffTekst(w)), std::string::npos) << w << " missing in:\n" << deel;
}

TEST_P(CliHulpTest, CompletesItsNameCommandsAndOptions) {
  const TOpdracht& o = GetParam();
  const std::string naam = o.naam;
  EXPECT_NE(Aanvulling("orvan-cli " + naam.substr(0, 1), 1).find(" " + naam + " "),
            std::string::npos);
  const std::string opties = Aanvulling("orvan-cli " + naam + " DIR -", 3);
  const std::string opdrachten = Aanvulling("orvan-cli " + naam + " ''", 2);
  EXPECT_NE(opties.find(" --help "), std::string::npos) << opties;
  for (const std::string& w : Woorden(o)) {
    if (w[0] == '-')
      EXPECT_NE(opties.find(" " + w + " "), std::string::npos) << w << " not in:" << opties;
    else
      EXPECT_NE(opdrachten.find(" " + w + " "), std::string::npos) << w << " not in:" << opdrachten;
  }
}

INSTANTIATE_TEST_SUITE_P(EverySubcommand, CliHulpTest, ::testing::ValuesIn(Opdrachten()),
                         [](const auto& info) {
                           std::string naam = info.param.naam;   // "circular-ephemeris"
                           for (char& c : naam)
                             if (c == '-') c = '_';
                           return naam;
                         });

TEST(CliHulp, CompletionOffersOptionsOnlyAfterTheCommandTheyBelongTo) {
  EXPECT_EQ(Aanvulling("orvan-cli jd --j", 2), " --julian ");
  EXPECT_EQ(Aanvulling("orvan-cli db a", 2), " add ");
  EXPECT_EQ(Aanvulling("orvan-cli db add DIR --na", 4), " --name ");
  EXPECT_EQ(Aanvulling("orvan-cli db create a", 3), "  ");   // a folder: file names
  EXPECT_EQ(Aanvulling("orvan-cli nosuch --", 2), "  ");
}

TEST(CliHulp, BothProgramsPrintTheProjectVersion) {
  EXPECT_EQ(Draai(Cli + " --version").uit, "orvan-cli " ORVAN_PROJECT_VERSION "\n");
  EXPECT_EQ(Draai(ORVAN_APP " --version").uit, "orvan " ORVAN_PROJECT_VERSION "\n");
  const std::string man = test::LeesBestand(ORVAN_CLI_MAN);
  EXPECT_NE(man.find("\"Orvan " ORVAN_PROJECT_VERSION "\""), std::string::npos);
}

TEST(CliHulp, UnknownCommandsAndBareCallsAreRefused) {
  EXPECT_EQ(Draai(Cli + " nosuch --help 2>/dev/null").status, 2);
  EXPECT_EQ(Draai(Cli + " help nosuch 2>/dev/null").status, 2);
  const TUitkomst kaal = Draai(Cli + " 2>&1");
  EXPECT_EQ(kaal.status, 2);
  EXPECT_EQ(kaal.uit.rfind("usage: orvan-cli COMMAND", 0), 0u);
}

}  // namespace
}  // namespace orvan::cli
