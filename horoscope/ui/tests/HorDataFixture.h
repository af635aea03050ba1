#pragma once
// The shared set-up of the data dialog tests: the planet calculator started, the settings reset
// with the international date order and Amsterdam as the standard place, no constellation chosen.

#include <gtest/gtest.h>

#include "astro/PlaCalculator.h"
#include "horoscope/Q4Konstell.h"
#include "shell/Instellingen.h"
#include "shell/Q4Instel.h"
#include "shell/ui/tests/support/VensterFixture.h"
#include "time_place/PltsTijdRec.h"

namespace orvan::test {

inline const PlaatsRec Amsterdam{"Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA", 0};

class THorDataFixture : public TVensterTest {
 protected:
  void SetUp() override {
    TVensterTest::SetUp();
    HerstelPlaCalculator();
    ASSERT_TRUE(StartPlaCalculator());
    HerstelInstellingen();
    Instellingen.Datuminvoermode = DatumInternationaal;
    Instellingen.StdPlaats = Amsterdam;
    KonstellKeuze() = {};
  }
  void TearDown() override {
    KonstellKeuze() = {};
    HerstelInstellingen();
    HerstelPlaCalculator();
  }
};

}  // namespace orvan::test
