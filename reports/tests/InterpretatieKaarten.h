#pragma once
// The chart pair of the condition and interpretation tests, set field by field (no ephemeris):
//
// natal ('R'): Sun 15 (Aries, house 1), Moon 105.5 (Cancer, house 4; square the Sun, ahead of it),
// Mercury 10.2 (retrograde), Venus 70 (Gemini, house 3), Mars 200 (Libra, house 8, retrograde),
// Jupiter 16, Saturn 288.5 (on the Sun/Mars midpoint axis), Uranus 17, Neptune 18, Pluto 30
// (unaspected), node 19, Chiron 12, Lilith 130. Cusps 0, 20, 40, 100, 140, 160 and their
// opposites: Gemini and Sagittarius are intercepted, Gemini in house 3; house 6 is empty.
// Fire 60 %, earth 10 %, air 20 %, water 10 %; cardinal 50 %, fixed 30 %, mutable 20 %; above
// the horizon 30 %, east 70 %. Sex unknown, precision one hour, keywords "musician, Amsterdam";
// the properties GEWICHT 72.5 and LENGTE 180 exist, LEEG exists without a value.
//
// transit ('T'): the Sun at 197 (in natal house 7; 91.5 degrees from the natal Moon), every other
// body as in the natal chart; equal cusps from 100 degrees (the Sun in transit house 4).

#include <map>
#include <string>

#include "horoscope/THoroskoop.h"

namespace orvan::test {

class TProefKaart : public THoroskoop {
 public:
  explicit TProefKaart(char soort) : THoroskoop(soort) {}
  double EigenschapWaarde(const std::string& naam, bool& nietGevonden, bool& heeftWaarde) override {
    nietGevonden = naam != "GEWICHT" && naam != "LENGTE" && naam != "LEEG";
    heeftWaarde = naam == "GEWICHT" || naam == "LENGTE";
    return naam == "GEWICHT" ? 72.5 : naam == "LENGTE" ? 180.0 : 0.0;
  }
};

inline void ZetLichaam(THoroskoop& h, int object, double lengte, double snelheid) {
  const auto slot = static_cast<std::size_t>(THoroskoop::Slot(object));
  h.PlaLengte[slot] = lengte;
  h.PlaSnelheid[slot] = snelheid;
  h.PlaBreedte[slot] = 0;
}

inline void VulNatal(THoroskoop& h) {
  const double lengte[14] = {0, 15, 105.5, 10.2, 70, 200, 16, 288.5, 17, 18, 30, 19, 12, 130};
  for (int o = 1; o <= 13; ++o)
    ZetLichaam(h, o, lengte[o], o == 3 || o == 5 ? -0.3 : 0.5);
  const double kusp[7] = {0, 0, 20, 40, 100, 140, 160};
  for (int c = 1; c <= 6; ++c) {
    h.Kusp[static_cast<std::size_t>(c)] = kusp[c];
    h.Kusp[static_cast<std::size_t>(c + 6)] = kusp[c] + 180;
  }
  h.Element = {0, 60, 10, 20, 10};
  h.Kruis = {0, 50, 30, 20};
  h.BovenHorizon = 30;
  h.Oost = 70;
  h.Data.Name = "Proef";
  h.Data.Sex = SexOnbekend;
  h.Data.Precisie = {1, 0, 0};
  h.Data.KeyWords = "musician, Amsterdam";
  h.Berekend = true;
}

inline void VulTransit(THoroskoop& h) {
  VulNatal(h);
  ZetLichaam(h, 1, 197, 1);
  for (int c = 1; c <= 12; ++c) h.Kusp[static_cast<std::size_t>(c)] = 100 + 30.0 * (c - 1);
  for (auto& k : h.Kusp) if (k >= 360) k -= 360;
}

}  // namespace orvan::test
