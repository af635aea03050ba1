// A bounded generative test of the condition evaluator and the chart run, from a fixed seed: many
// thousands of condition lines built from the words of the language, numbers, symbols and stray
// bytes, and whole files built from block lines, labels, jumps, comments and variable lines, some
// of them mutated byte by byte. A condition gives true, false or the error flag (never true with
// the flag), every run ends with one of the error codes, the check and the index of a list run
// read every file.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "reports/RTFBestanden.h"
#include "reports/InterpretatieBestand.h"
#include "reports/InterpretatieKontrole.h"
#include "reports/InterpretatieLijst.h"
#include "reports/VoorwaardeEvaluator.h"
#include "reports/tests/InterpretatieKaarten.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

const std::vector<std::string> Woorden = {
    "ZON", "MAA", "Maan", "MAR", "SAT", "PLU", "HUIS", "HEER", "IN", "RAM", "TWEELINGEN", "VUUR",
    "HOOFD", "BOVEN", "OOST", "GEEN", "PLANETEN", "ONDERSCHEPT", "ONGEASPEKTEERD", "RETRO",
    "VIERKANT", "VIERKANT!", "CONJUNCTIE", "SEX", "PREC", "(", ")", "(R)", "(T)", "(X)", "[", "]",
    ",", "+", "-", "--", "=", "/", "<", ">", "%", "$", "GEWICHT", "TELLER", "&", ";", "{", "}",
    "/{", ":", "\"", "0", "1", "3", "12", "13", "10.30", "-5", "360", "99999999999", "\xE9",
    "\xC3\xA9", "\t", "   "};

class InterpretatieWillekeurigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HerstelInstellingen();
    ASSERT_TRUE(test::StartTaal(1));
    ASSERT_TRUE(LeesAspekten());
    test::VulNatal(natal_);
    test::VulTransit(transit_);
  }
  void TearDown() override { HerstelInstellingen(); }

  std::string Voorwaarde() {
    std::string regel;
    const int n = 1 + static_cast<int>(gen_() % 12);
    for (int i = 0; i < n; ++i) {
      regel += Woorden[gen_() % Woorden.size()];
      if (gen_() % 3) regel += ' ';
    }
    return regel;
  }

  std::string Regel() {
    switch (gen_() % 16) {
      case 0: return "#";
      case 1: return "[";
      case 2: return "]";
      case 3: return "{";
      case 4: return "}";
      case 5: return ":A";
      case 6: return gen_() % 4 ? "->A" : "\\->A";
      case 7: return "#->A";
      case 8: return "%TELLER " + std::to_string(static_cast<int>(gen_() % 7) - 3);
      case 9: return "%TELLER: \"t\" " + std::to_string(static_cast<int>(gen_() % 5) - 2) + " " +
                     std::to_string(gen_() % 5) + " " + std::to_string(gen_() % 30);
      case 10: return "";
      case 11: return "tekst";
      case 12: return gen_() % 40 ? "#" : "\\";
      default: return Voorwaarde() + (gen_() % 2 ? ":" : "");
    }
  }

  std::mt19937 gen_{20261213};
  test::TProefKaart natal_{SoortNatal};
  test::TProefKaart transit_{SoortTransit};
};

TEST_F(InterpretatieWillekeurigTest, ConditionLinesGiveAValueOrTheFlag) {
  TIntVarLijst variabelen;
  TVoorwaardeEvaluator natal(natal_, natal_, variabelen);
  TVoorwaardeEvaluator transit(transit_, natal_, variabelen);
  int fouten = 0, waar = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string regel = Voorwaarde();
    for (TVoorwaardeEvaluator* ev : {&natal, &transit}) {
      for (const bool syntax : {false, true}) {
        ev->AlleenSyntax = syntax;
        bool fout = false;
        const bool w = ev->Voorwaarde(regel, fout);
        ASSERT_FALSE(fout && w) << regel;
        fouten += fout;
        waar += w;
      }
    }
  }
  // The generator reaches both outcomes, not only errors.
  EXPECT_GT(waar, 1000);
  EXPECT_GT(fouten, 1000);
}

TEST_F(InterpretatieWillekeurigTest, EveryFileEnds) {
  std::array<int, 5> kodes{};
  for (int i = 0; i < 1500; ++i) {
    std::vector<std::string> regels = {"beschrijving"};
    const int n = static_cast<int>(gen_() % 25);
    for (int k = 0; k < n; ++k) regels.push_back(Regel());
    if (gen_() % 5 == 0 && !regels.empty()) {   // a mutation of single bytes
      std::string& r = regels[gen_() % regels.size()];
      if (!r.empty()) r[gen_() % r.size()] = static_cast<char>(gen_() % 256);
    }
    TRTFUitBestand rapport;
    rapport.Maak({});
    const TInterpretatieFout fout = InterpreteerRegels(i % 2 ? transit_ : natal_, natal_, regels, rapport);
    ASSERT_GE(fout.Kode, GeenIntFout);
    ASSERT_LE(fout.Kode, IntFoutLus);
    if (fout.Fout()) {
      ASSERT_GE(fout.RegelNummer, 1);
    }
    ++kodes[static_cast<std::size_t>(fout.Kode)];
    (void)KontroleerInterpretatie(regels);
    (void)IndexeerRegels(regels);
  }
  // Every ending occurs: a clean run and each of the four errors, endless jumps included.
  for (std::size_t k = 0; k < kodes.size(); ++k) EXPECT_GT(kodes[k], 0) << "code " << k;
}

}  // namespace
}  // namespace orvan
