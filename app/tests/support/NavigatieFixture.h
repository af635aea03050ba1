#pragma once
// The shared set-up of the command tests of the navigation page: the planet calculator, the
// settings and the report folders started, the active charts made anew with Anna's natal chart
// loaded (1 July 2000, 12:00, two hours ahead of Greenwich, Amsterdam) and a navigation page.

#include <gtest/gtest.h>

#include <memory>

#include "astro/PlaCalculator.h"
#include "reports/RTFBestanden.h"
#include "horoscope/AktieveHoroskopen.h"
#include "shell/Q4Instel.h"
#include "app/FQ5_Hornavigatie.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan::test {

class TNavigatieTest : public TVensterTest {
 protected:
  void SetUp() override {
    TVensterTest::SetUp();
    HerstelPlaCalculator();
    ASSERT_TRUE(StartPlaCalculator());
    ASSERT_TRUE(StartInstellingen());
    ASSERT_TRUE(StartRTFBestanden());   // the reports' folders in this test's program folder
    StopAktieveHoroskopen();
    StartAktieveHoroskopen();
    TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
    n.Data.Name = "Anna";
    n.Data.Datum = {1, 7, 2000};
    n.Data.Tijd = {12, 0, 0};
    n.Data.Verschil = {2, 0, 0};
    n.Data.Plaats = PlaatsRec{"Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA", 0};
    n.Geladen = true;
    nav = std::make_unique<TFQ5HorNavigatie>();
  }
  void TearDown() override {
    nav.reset();
    StopAktieveHoroskopen();
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  // Gives the natal chart an event "Move" on 1 July 2020 at Anna's birth time and place.
  static void ZetEvent() {
    TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
    TTransitHoroskoop& t = n.Transit();
    t.Data = n.Data;
    t.Data.Name = "Move";
    t.Data.Datum = {1, 7, 2020};
    t.Geladen = true;
    n.EventGeladen = true;
  }

  std::unique_ptr<TFQ5HorNavigatie> nav;
};

}  // namespace orvan::test
