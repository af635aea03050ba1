// The fits of the property study: the freedom presets, a model built from two cycles on a small
// database with a planted effect, and a second look that leaves the fit as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numeric>

#include "cycles/EigStudieFit.h"
#include "database/Q4DataModuleUnit.h"
#include "database/tests/DatabankFixture.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Instellingen.h"

namespace orvan::test {
namespace {

TEST(VrijheidsModusTest, EachFreedomChoiceHasItsPreset) {
  struct Geval {
    const char* wat;
    TVrijheid vrijheid;
    int b, modus, harmonischen;
  } gevallen[] = {
      {"standard, two objects", TVrijheid::Standaard, 1, 2, 0},
      {"standard, one object", TVrijheid::Standaard, 0, 3, 0},
      {"second standard, two objects", TVrijheid::Standaard2, 3, 8, 0},
      {"second standard, one object", TVrijheid::Standaard2, 0, 9, 0},
      {"free phases up to the highest harmonic", TVrijheid::VrijeFasen, 0, 5, 7},
      {"fixed phases for a slope at 180", TVrijheid::BP180, 2, 4, 0},
      {"one harmonic, two objects", TVrijheid::AlleenHarm, 2, 6, 3},
      {"one harmonic, one object", TVrijheid::AlleenHarm, 0, 7, 3},
  };
  // VrijheidsModus turns a freedom choice into a mode number; b = 0 picks the one-object variant
  // (3 instead of 2, 9 instead of 8, 7 instead of 6). It sets h to the highest harmonic only for
  // free phases (7) and for one harmonic (3), otherwise to 0.
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    TFitKeuzes k;
    k.Vrijheid = g.vrijheid;
    k.HoogsteHarmonische = 7;
    k.EnkeleHarmonische = 3;
    // h starts at −1, so every case proves that VrijheidsModus writes it.
    int h = -1;
    EXPECT_EQ(VrijheidsModus(k, g.b, h), g.modus);
    EXPECT_EQ(h, g.harmonischen);
  }
}

class EigStudieFitTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ZetStandaardInstellingen();
    ASSERT_TRUE(dm_.OpenDatabank(map_));
    ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("Score"));
    // Births on 40 days spread over a year; the score follows the Sun's longitude.
    for (int i = 0; i < 40; ++i) {
      // Month 1 + (3i mod 12), day 1 + (7i mod 27), hour i mod 24; for example i = 5 gives April 9
      // at 5 o'clock.
      THorData d = Geboorte("N" + std::to_string(i), 1980, 1 + (i * 3) % 12, 1 + (i * 7) % 27, i % 24);
      const std::int32_t nr = Bewaar(dm_.GebTabel, d);
      TOrvanHoroskoop h;
      h.Data = d;
      ASSERT_TRUE(h.Bereken());
      ASSERT_TRUE(dm_.GebTabel.ZoekInputNr(nr));
      // The planted effect: the score follows the first harmonic of the Sun's longitude, 10 ± 3.
      ASSERT_TRUE(dm_.GebTabel.SchrijfEigenschap(1, 10 + 3 * std::cos(h.Lengte(1) * M_PI / 180)));
    }
    vraag_.Data.Eigenschap = "Score";
    vraag_.DataBestand = map_ + "../temp.dta";
    vraag_.ParameterBestand = map_ + "../fitparameters.txt";
  }

  TQ4DataModule dm_;
  TFitVraag vraag_;
};

TEST_F(EigStudieFitTest, AModelOfTwoCyclesHasNormalisedWeightsAndItsFittedValues) {
  CyklusDef zon, maanZon;
  zon.Primair = 1;
  maanZon.Primair = 2;
  maanZon.Secundair = 1;
  TAstroModel model;
  std::string fout;
  // " fit" is appended to the title; the two empty callbacks let the data pass and the fit run
  // without progress.
  ASSERT_EQ(BouwModel(dm_, {zon, maanZon}, vraag_, model, " fit", {}, {}, fout), TFitStatus::Gelukt) << fout;
  ASSERT_EQ(model.Komponenten.size(), 2u);
  // A model that was built but never saved carries the name "noname".
  EXPECT_EQ(model.Bestandsnaam, "noname");
  EXPECT_EQ(model.AantalDataPunten, 40);
  EXPECT_EQ(model.Waargenomen.size(), 40u);
  ASSERT_EQ(model.GefitteWaarden.size(), 2u);
  EXPECT_EQ(model.GefitteWaarden[1].size(), 40u);
  const double som = model.Komponenten[0].Gewicht + model.Komponenten[1].Gewicht;
  // The weights are normalised to sum to 1.
  EXPECT_NEAR(som, 1, 1e-12);
  // The Sun's cycle carries the planted effect: it fits better and weighs more.
  EXPECT_GT(model.Komponenten[0].Gewicht, model.Komponenten[1].Gewicht);
  EXPECT_EQ(model.Komponenten[1].Primair, 2);
  EXPECT_EQ(model.Komponenten[1].Secundair, 1);
  // Parameters keep an unused index 0: 2 × harmonics + 1 fitted values plus that slot.
  EXPECT_EQ(static_cast<int>(model.Komponenten[0].Parameters.size()), 2 * model.Harmonischen + 2);
  const auto rapport = ModelRapport(model);
  ASSERT_GE(rapport.size(), 2u);
  EXPECT_EQ(rapport[1], "Weights of cycles in this model:");
  EXPECT_TRUE(std::filesystem::exists(vraag_.ParameterBestand));
}

TEST_F(EigStudieFitTest, ASecondLookKeepsTheFit) {
  TSinusHarmFitter fitter(24);
  std::string fout;
  ASSERT_EQ(FitCyklus(dm_, vraag_, fitter, " fit", {}, {}, fout), TFitStatus::Gelukt) << fout;
  // The title is the header of the data file plus the suffix.
  EXPECT_EQ(fitter.Titel, "test - Score vs. Sun fit");
  const TParameterWaarden voor = fitter.Waarden();
  const int iteraties = fitter.Iteraties;
  std::filesystem::remove(vraag_.DataBestand);
  TFitVraag opnieuw = vraag_;
  // With the data file gone and no iterations asked for, the fitter must keep its values and
  // iteration count and must not make a new data pass.
  opnieuw.Iteraties = 0;
  ASSERT_EQ(FitCyklus(dm_, opnieuw, fitter, " fit", {}, {}, fout), TFitStatus::Gelukt);
  EXPECT_EQ(fitter.Waarden(), voor);
  EXPECT_EQ(fitter.Iteraties, iteraties);
  EXPECT_FALSE(std::filesystem::exists(vraag_.DataBestand)) << "no new data pass";
}

TEST_F(EigStudieFitTest, TooFewDataAndAbortingStopTheFit) {
  TSinusHarmFitter fitter(24);
  std::string fout;
  // Free phases up to harmonic 30: 61 active parameters for 40 points.
  TFitVraag veel = vraag_;
  veel.Keuzes.Vrijheid = TVrijheid::VrijeFasen;
  veel.Keuzes.HoogsteHarmonische = 30;
  EXPECT_EQ(FitCyklus(dm_, veel, fitter, "", {}, {}, fout), TFitStatus::TeWeinigData);
  // The first callback returns false at once and stops the fit before it starts; the second lets
  // three calls through and then aborts.
  EXPECT_EQ(FitCyklus(dm_, vraag_, fitter, "", [](int, int) { return false; }, {}, fout), TFitStatus::Afgebroken);
  EXPECT_EQ(FitCyklus(dm_, vraag_, fitter, "", {}, [](int klaar, int) { return klaar < 3; }, fout),
            TFitStatus::Afgebroken);
}

}  // namespace
}  // namespace orvan::test
