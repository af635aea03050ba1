#pragma once
// The fixture of the research tab tests: that of the navigation page (the language in English, the
// planet calculator, the settings and the report folders started, the active charts made anew),
// with the program's data module on a database of four natal horoscopes in the test's program
// folder, and messages recorded. Two of the four are born in
// the late morning (the Sun in the tenth house); the others at night and in the evening.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/tests/support/NavigatieFixture.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "research/HorFilters.h"
#include "shell/ProgrammaMap.h"
#include "shell/tests/support/OpnameInteraktie.h"

namespace orvan::test {

inline THorData Geboorte(const std::string& naam, int uur, int minuut, std::uint8_t sex,
                         const std::string& steekwoorden = "") {
  THorData d;
  d.Name = naam;
  d.Datum = {15, 5, 1980};
  d.Tijd = {static_cast<std::int16_t>(uur), static_cast<std::int16_t>(minuut), 0};
  d.Verschil = {2, 0, 0};
  d.Plaats = PlaatsRec{"Amsterdam", 52.22f, 4.53f, "MET", 0};
  d.Sex = sex;
  d.KeyWords = steekwoorden;
  return d;
}

class OnderzoekTest : public TNavigatieTest {
 protected:
  void SetUp() override {
    TNavigatieTest::SetUp();
    map_ = ProgrammaMap() + "onderzoek.hor/";
    TQ4DataModule& dm = Q4DataModule();
    ASSERT_TRUE(dm.OpenDatabank(map_));
    for (const THorData& d : {Geboorte("Maria", 12, 30, SexVrouw, "singer"), Geboorte("Anton", 1, 30, SexMan),
                              Geboorte("Zeno", 19, 0, SexMan, "painter"),
                              Geboorte("Bert", 12, 45, SexMan)}) {
      std::int32_t nr = -1;
      ASSERT_TRUE(BewaarHorRecord(dm.GebTabel, d, -1, nr)) << dm.GebTabel.LaatsteFout();
    }
    ASSERT_TRUE(dm.GebTabel.Ververs());
    StartHorFilters();
  }
  void TearDown() override {
    StopHorFilters();
    Q4DataModuleDestroy();
    TNavigatieTest::TearDown();
  }

  // The texts of the messages shown so far.
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> teksten;
    for (const auto& m : ui.meldingen) teksten.push_back(m.tekst);
    return teksten;
  }

  std::string map_;
  TOpnameInteraktie ui;
};

}  // namespace orvan::test
