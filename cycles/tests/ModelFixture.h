#pragma once
// A model test: the chart fixture's program folder (English, test ephemeris of slow circular
// orbits) and helpers that write model files and compare models.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cycles/AstroModel.h"
#include "horoscope/tests/HoroskoopFixture.h"

namespace orvan::test {

// A cycle of kind `primair` - `secundair` with the harmonic parameters p(1..2H+1).
inline CyklusDef Komponent(int primair, int secundair, double gewicht, std::vector<double> p) {
  CyklusDef k;
  k.Primair = primair;
  k.Secundair = secundair;
  k.Gewicht = gewicht;
  k.Parameters = {0.0};
  k.Parameters.insert(k.Parameters.end(), p.begin(), p.end());
  return k;
}

inline void SchrijfTekst(const std::string& pad, const std::string& tekst) {
  std::ofstream(pad, std::ios::binary) << tekst;
}

inline std::string LeesTekst(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Everything a model file holds.
inline void VerwachtGelijk(const TAstroModel& a, const TAstroModel& b) {
  EXPECT_EQ(a.Soort, b.Soort);
  EXPECT_EQ(a.Harmonischen, b.Harmonischen);
  ASSERT_EQ(a.Komponenten.size(), b.Komponenten.size());
  for (std::size_t c = 0; c < a.Komponenten.size(); ++c) {
    SCOPED_TRACE("component " + std::to_string(c));
    EXPECT_EQ(a.Komponenten[c].Primair, b.Komponenten[c].Primair);
    EXPECT_EQ(a.Komponenten[c].Secundair, b.Komponenten[c].Secundair);
    EXPECT_EQ(a.Komponenten[c].Gewicht, b.Komponenten[c].Gewicht);
    EXPECT_EQ(a.Komponenten[c].Parameters, b.Komponenten[c].Parameters);
  }
  EXPECT_EQ(a.AantalDataPunten, b.AantalDataPunten);
  EXPECT_EQ(a.NormaalMin, b.NormaalMin);
  EXPECT_EQ(a.NormaalMax, b.NormaalMax);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.Beschrijving[i], b.Beschrijving[i]) << "language " << i + 1;
}

class ModelTest : public HoroskoopTest {};

}  // namespace orvan::test
