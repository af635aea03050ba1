#pragma once
// The fixed charts the fuzz targets of conditions and criteria evaluate against: a natal chart and
// a transit chart at Amsterdam, calculated once.

#include "horoscope/THoroskoop.h"

namespace orvan::fuzz {

// The natal chart (SoortNatal) or the transit chart (any other kind letter).
inline THoroskoop& VasteKaart(char soort) {
  static THoroskoop natal(SoortNatal);
  static THoroskoop transit(SoortTransit);
  static bool berekend = false;
  if (!berekend) {
    for (THoroskoop* h : {&natal, &transit}) {
      h->Data.Plaats.Breedte = 52.22f;
      h->Data.Plaats.Lengte = 4.53f;
      h->Data.KeyWords = "astrologer, musician";
    }
    (void)natal.BerekenMoment(10000.25);
    (void)transit.BerekenMoment(27000.5);
    berekend = true;
  }
  return soort == SoortNatal ? natal : transit;
}

}  // namespace orvan::fuzz
