// The interpretation texts shipped with the program (data/interpretations/Orvan.*): every file passes
// the check, the four languages of a kind keep the same blocks in the same order, and the reports of
// ten charts in every kind and language are written whole, hold the charts' factors and no heading
// without its text.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "horoscope/TKomposietHoroskoop.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "astro/AstroTermen.h"
#include "reports/InterpretatieBestand.h"
#include "reports/InterpretatieKontrole.h"
#include "reports/InterpretatieRapport.h"
#include "reports/VoorwaardeLezer.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "time_place/NaamBew.h"

namespace orvan {
namespace {

constexpr std::array<const char*, 4> TaalKodes = {"NL", "EN", "FR", "DU"};
constexpr std::array<char, 6> Soorten = {'R', 'T', 'S', 'P', 'O', 'K'};


std::string Bestand(char soort, int taal) {
  return std::string(ORVAN_SOURCE_DIR) + "/data/interpretations/Orvan." + soort +
         TaalKodes[static_cast<std::size_t>(taal - 1)];
}

std::vector<std::string> Regels(char soort, int taal) {
  std::vector<std::string> regels;
  std::string reden;
  EXPECT_TRUE(LeesTekstRegels(Bestand(soort, taal), regels, reden)) << reden;
  return regels;
}

class GeleverdeTekstenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HerstelInstellingen();
    Instellingen.Datuminvoermode = DatumInternationaal;
  }
  void TearDown() override { HerstelInstellingen(); }
  void KiesTaal(int taal) {
    ASSERT_TRUE(test::StartTaal(taal));
    ASSERT_TRUE(LeesAspekten());
  }
  test::TOpnameInteraktie interaktie_;
};

TEST_F(GeleverdeTekstenTest, EveryFilePassesTheCheck) {
  for (int taal = 1; taal <= 4; ++taal) {
    KiesTaal(taal);
    for (char soort : Soorten) {
      const std::string pad = Bestand(soort, taal);
      for (const TKontroleMelding& m : KontroleerInterpretatie(Regels(soort, taal)))
        ADD_FAILURE() << pad << ':' << m.RegelNummer << ": error " << m.Kode << ": " << m.Regel;
    }
  }
}

// The words of the conditions in the current language, each mapped to a name of its role that is
// the same in every language: objects, signs, elements, crosses, aspects and the keywords.
std::map<std::string, std::string> Woorden(int taal) {
  std::map<std::string, std::string> w;
  for (int o = 1; o <= 25; ++o) w[Vouw35(ObjektNaam(o))] = "obj" + std::to_string(o);
  for (int s = 0; s < 12; ++s) w[Vouw35(TekenNaam(s))] = "sign" + std::to_string(s);
  for (int e = 1; e <= 4; ++e) w[Vouw35(ElementNaam(e))] = "element" + std::to_string(e);
  for (int k = 1; k <= 3; ++k) w[Vouw35(KruisNaam(k))] = "cross" + std::to_string(k);
  for (int a = 1; a <= AantalAspekten; ++a)
    w[Vouw35(Aspekten[static_cast<std::size_t>(a)].Naam)] = "aspect" + std::to_string(a);
  const std::size_t t = static_cast<std::size_t>(taal - 1);
  w[std::array{"IN", "IN", "EN", "IN"}[t]] = "in";
  w[std::array{"GEEN", "NO", "PAS_DE", "KEINE"}[t]] = "none";
  w[std::array{"BOVEN", "ABOVE", "AUDESSUS", "OBEN"}[t]] = "above";
  w[std::array{"OOST", "EAST", "EST", "OST"}[t]] = "east";
  return w;
}

// Keywords compared by their first letters.
std::string Voorvoegsel(const std::string& woord, int taal) {
  const std::size_t t = static_cast<std::size_t>(taal - 1);
  const std::pair<const char*, std::array<const char*, 4>> voorvoegsels[] = {
      {"house", {"HUIS", "HOUS", "MAIS", "HAUS"}},     {"precision", {"PREC", "PREC", "PREC", "PRAZ"}},
      {"planets", {"PLA", "PLA", "PLA", "PLA"}},       {"retro", {"RETRO", "RETRO", "RETRO", "RETRO"}},
      {"ruler", {"HEER", "RULER", "MAITRE", "HERRSCHER"}},
      {"intercepted", {"ONDERSCHEPT", "INTERCEPTED", "INTERCEPTE", "UNTERDRUCKT"}},
      {"unaspected", {"ONGEASPEKTEERD", "UNASPECTED", "NONASPECTEE", "UNASPEKTIERT"}},
  };
  for (const auto& [rol, woorden] : voorvoegsels)
    if (woord.rfind(woorden[t], 0) == 0) return rol;
  return woord;
}

// One line of the structure of a file with the words of its language folded away, and where it is.
struct TStructuurRegel {
  std::string Vorm;
  int Regel = 0;   // 1-based
};

// The structure of a file as a run reads it (comments left out): labels, jumps and block lines as
// they stand, condition lines as their tokens with every name replaced by its role, text lines as
// "text", variable lines without the label of a bar. A block without a line between its "#" lines
// is reported as a failure, unless it only jumps.
std::vector<TStructuurRegel> Structuur(const std::vector<std::string>& regels, int taal,
                                       const std::string& pad) {
  const std::map<std::string, std::string> woorden = Woorden(taal);
  enum { Blok, Voorwaarden, Tekst, Vrij } toestand = Blok;
  bool commentaar = false;
  int inBlok = 0;
  std::vector<TStructuurRegel> uit;
  auto variabele = [](std::string t) {
    const auto a = t.find('"'), b = t.rfind('"');
    if (a != std::string::npos && b > a) t.erase(a, b - a + 1);
    return t;
  };
  auto voorwaarde = [&](const std::string& t) {
    std::string rest = NaamNaarCp1252(t), vorm = "if";
    for (TToken tok = LeesToken(rest, false); !tok.Leeg(); tok = LeesToken(rest, false)) {
      const auto w = woorden.find(tok.Tekst);
      vorm += ' ' + (w != woorden.end() ? w->second : Voorvoegsel(tok.Tekst, taal));
    }
    return vorm;
  };
  for (std::size_t i = 1; i < regels.size(); ++i) {
    const std::string t = SnoeiRegel(regels[i]);
    const int nr = static_cast<int>(i) + 1;
    const char eerste = t.empty() ? ' ' : t[0];
    if (commentaar) {
      commentaar = eerste != '}';
    } else if (t == "{") {
      commentaar = true;
    } else if (toestand == Blok) {
      if (t.empty()) continue;
      if (eerste == ':' || eerste == '\\' || t.rfind("->", 0) == 0) {
        uit.push_back({t, nr});
      } else if (eerste == '[') {
        uit.push_back({"[", nr});
        toestand = Vrij;
      } else {
        uit.push_back({voorwaarde(t), nr});
        toestand = Voorwaarden;
      }
    } else if (toestand == Voorwaarden) {
      if (eerste == '#') {
        uit.push_back({"#", nr});
        toestand = Tekst;
        inBlok = 0;
      } else {
        uit.push_back({voorwaarde(t), nr});
      }
    } else if (toestand == Tekst && eerste == '#') {
      if (inBlok == 0 && t.size() <= 3) ADD_FAILURE() << pad << ':' << nr << ": a block without text";
      uit.push_back({t, nr});
      toestand = Blok;
    } else if (toestand == Vrij && eerste == ']') {
      uit.push_back({"]", nr});
      toestand = Blok;
    } else {
      ++inBlok;
      uit.push_back({eerste == '%' ? variabele(t) : "text", nr});
    }
  }
  EXPECT_EQ(toestand, Blok) << pad << ": the file ends inside a block";
  return uit;
}

TEST_F(GeleverdeTekstenTest, TheFourLanguagesOfAKindHaveTheSameBlocks) {
  for (char soort : Soorten) {
    std::array<std::vector<TStructuurRegel>, 4> structuur;
    for (int taal = 1; taal <= 4; ++taal) {
      KiesTaal(taal);
      structuur[static_cast<std::size_t>(taal - 1)] =
          Structuur(Regels(soort, taal), taal, Bestand(soort, taal));
    }
    const auto& en = structuur[1];
    ASSERT_GT(en.size(), 100u) << soort;
    for (int taal : {1, 3, 4}) {
      const auto& ander = structuur[static_cast<std::size_t>(taal - 1)];
      const std::size_t n = std::min(en.size(), ander.size());
      std::size_t i = 0;
      while (i < n && en[i].Vorm == ander[i].Vorm) ++i;
      if (i < n || en.size() != ander.size())
        ADD_FAILURE() << Bestand(soort, taal) << " departs from the English file: "
                      << (i < ander.size() ? "line " + std::to_string(ander[i].Regel) + " \"" +
                                                 ander[i].Vorm + "\""
                                           : std::string("its end"))
                      << " against "
                      << (i < en.size() ? "line " + std::to_string(en[i].Regel) + " \"" + en[i].Vorm + "\""
                                        : std::string("the end"));
    }
  }
}

// Ten birth moments and places (clock time, difference to Greenwich, latitude, longitude).
struct TGeboorte {
  const char* naam;
  TDatumRec datum;
  TTijdRec tijd;
  TTijdRec verschil;
  float breedte, lengte;
};
const TGeboorte Geboorten[] = {
    {"Anna", {12, 3, 1990}, {14, 35, 0}, {1, 0, 0}, 47.22f, 8.33f},
    {"Bram", {1, 1, 1950}, {0, 5, 0}, {1, 0, 0}, 52.22f, 4.53f},
    {"Claire", {21, 6, 1968}, {23, 50, 0}, {2, 0, 0}, 48.52f, 2.20f},
    {"Dieter", {30, 9, 1975}, {6, 10, 0}, {1, 0, 0}, 52.31f, 13.24f},
    {"Eva", {15, 8, 2001}, {12, 0, 0}, {-4, 0, 0}, 40.43f, -74.0f},
    {"Frans", {3, 12, 1944}, {18, 20, 0}, {1, 0, 0}, 51.13f, 4.24f},
    {"Greta", {29, 2, 1984}, {9, 45, 0}, {1, 0, 0}, 59.20f, 18.3f},
    {"Hugo", {7, 11, 1959}, {3, 30, 0}, {-3, 0, 0}, -34.36f, -58.22f},
    {"Ines", {19, 4, 2010}, {16, 5, 0}, {10, 0, 0}, -33.52f, 151.12f},
    {"Jan", {24, 7, 1932}, {21, 15, 0}, {0, 0, 0}, 51.30f, -0.07f},
};

void ZetGeboorte(THorData& d, const TGeboorte& g) {
  d.Name = g.naam;
  d.Datum = g.datum;
  d.Tijd = g.tijd;
  d.Verschil = g.verschil;
  d.Precisie = {0, 0, 0};
  d.Plaats.Naam = g.naam;
  d.Plaats.Breedte = g.breedte;
  d.Plaats.Lengte = g.lengte;
}

// The house (1..12) of a longitude among the cusps of a chart.
int HuisVan(const THoroskoop& h, double lengte) {
  for (int n = 1; n <= 12; ++n) {
    const double a = h.Kusp[static_cast<std::size_t>(n)], b = h.Kusp[static_cast<std::size_t>(n % 12 + 1)];
    const double d = std::fmod(lengte - a + 720, 360), breedte = std::fmod(b - a + 720, 360);
    if (d < breedte) return n;
  }
  return 0;
}

// The headings of a file: its condition lines that end in ":", without it, folded.
std::set<std::string> Koppen(const std::vector<std::string>& regels) {
  std::set<std::string> koppen;
  for (std::size_t i = 1; i < regels.size(); ++i) {
    std::string t = SnoeiRegel(regels[i]);
    if (t.size() > 1 && t.back() == ':' && t[0] != ':' && t[0] != '%') {
      while (!t.empty() && t.back() == ':') t.pop_back();
      koppen.insert(Vouw35(NaamNaarCp1252(t)));
    }
  }
  return koppen;
}

struct TRapport {
  std::vector<std::string> alineas;
  int koppen = 0;
  int teksten = 0;   // paragraphs that are text lines of the file
};

// Runs kind `soort` on the charts into a report and returns its paragraphs; every heading of the
// file in it must be followed by a paragraph that is not a heading.
TRapport Draai(char soort, int taal, TInterpretatieBron& bron) {
  const std::string pad = Bestand(BestandSoort(soort), taal);
  const std::set<std::string> koppen = Koppen(Regels(BestandSoort(soort), taal));
  TRTFUitBestand r;
  r.Maak({});
  TInterpretatieFout fout;
  EXPECT_TRUE(SchrijfInterpretatie(soort, bron, pad, r, fout)) << pad;
  EXPECT_FALSE(fout.Fout()) << pad << ':' << fout.RegelNummer << ": " << fout.Kode << ' ' << fout.Regel
                            << fout.Bestand;
  r.Sluit();
  TRapport uit;
  std::string tekst = RtfNaarTekst(r.Inhoud());
  for (std::size_t begin = 0; begin < tekst.size();) {
    std::size_t eind = tekst.find('\n', begin);
    if (eind == std::string::npos) eind = tekst.size();
    const std::string alinea = SnoeiRegel(tekst.substr(begin, eind - begin));
    if (!alinea.empty()) uit.alineas.push_back(alinea);
    begin = eind + 1;
  }
  std::set<std::string> teksten;
  for (const std::string& regel : Regels(BestandSoort(soort), taal)) teksten.insert(SnoeiRegel(regel));
  for (const std::string& a : uit.alineas) uit.teksten += static_cast<int>(teksten.count(a));
  for (std::size_t i = 0; i < uit.alineas.size(); ++i) {
    if (!koppen.count(Vouw35(NaamNaarCp1252(uit.alineas[i])))) continue;
    ++uit.koppen;
    EXPECT_TRUE(i + 1 < uit.alineas.size() && !koppen.count(Vouw35(NaamNaarCp1252(uit.alineas[i + 1]))))
        << pad << ": the heading \"" << uit.alineas[i] << "\" has no text";
  }
  return uit;
}

bool HeeftKop(const TRapport& r, const std::string& kop) {
  for (const std::string& a : r.alineas)
    if (Vouw35(NaamNaarCp1252(a)) == Vouw35(NaamNaarCp1252(kop))) return true;
  return false;
}

TEST_F(GeleverdeTekstenTest, TheReportsOfTenChartsHoldTheirFactorsInEveryKindAndLanguage) {
  std::map<char, int> koppenPerSoort;
  for (int taal = 1; taal <= 4; ++taal) {
    KiesTaal(taal);
    const std::string in = std::array{"in", "in", "en", "in"}[static_cast<std::size_t>(taal - 1)];
    for (std::size_t k = 0; k < std::size(Geboorten); ++k) {
      SCOPED_TRACE(std::string(Geboorten[k].naam) + " in " + TaalKodes[static_cast<std::size_t>(taal - 1)]);
      TOrvanHoroskoop natal, partner;
      ZetGeboorte(natal.Data, Geboorten[k]);
      ZetGeboorte(partner.Data, Geboorten[(k + 3) % std::size(Geboorten)]);
      ASSERT_TRUE(natal.Bereken());
      ASSERT_TRUE(partner.Bereken());
      THorData& e = natal.Transit().Data;
      e = natal.Data;
      e.Name = "Event";
      e.Datum = {1, 6, 2024};
      e.Tijd = {12, 0, 0};
      e.ClockTime = false;
      natal.EventGeladen = true;
      ASSERT_TRUE(natal.BerekenAlles());
      TKomposietHoroskoop komposiet(&natal, &partner);
      ASSERT_TRUE(komposiet.Bereken());
      TInterpretatieBron bron;
      bron.natal = &natal;
      bron.partner = &partner;
      bron.komposiet = &komposiet;

      // The natal reading names the sign and the house of every body.
      const TRapport r = Draai('R', taal, bron);
      for (int o = 1; o <= 13; ++o) {
        const double lengte = natal.PlaLengte[static_cast<std::size_t>(THoroskoop::Slot(o))];
        EXPECT_TRUE(HeeftKop(r, PlaneetNaam(o) + " " + in + " " + TekenNaam(static_cast<int>(lengte / 30))))
            << PlaneetNaam(o) << " at " << lengte;
        EXPECT_TRUE(HeeftKop(r, PlaneetNaam(o) + " " + in + " " + std::to_string(HuisVan(natal, lengte))))
            << PlaneetNaam(o) << " at " << lengte;
      }
      for (char soort : {'T', 'S', 'P', 'O', 'K'}) koppenPerSoort[soort] += Draai(soort, taal, bron).koppen;
      ZetPeriode(natal, {1, 1, 2024}, 366);
      for (char soort : {'t', 's', 'p'}) {
        ASSERT_TRUE(BerekenLijst(natal, BestandSoort(soort), true));
        koppenPerSoort[soort] += Draai(soort, taal, bron).teksten;
      }
    }
  }
  // Every kind found something to say about some of the charts.
  for (char soort : {'T', 'S', 'P', 'O', 'K', 't', 's', 'p'}) EXPECT_GT(koppenPerSoort[soort], 0) << soort;
}

}  // namespace
}  // namespace orvan
