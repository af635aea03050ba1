// orvan-cli db generate and generate-events: the reference data generators.
//
//   orvan-cli db generate DIR --count N --days D [--random] [--start DATE] [--place NAME]
//                         [--constellation O1,O2,ANGLE] [--seed S]
//   orvan-cli db generate-events DIR --count M --days D [--random] [--age YEARS]
//                         [--constellation O1,O2,ANGLE] [--copy] [--seed S]
//
// generate stores N natal charts "Hor. 000001" ... at the place NAME of the place list (by
// default the standard place) from DATE (day month year; by default 1 January of this year),
// 0:00 universal time, over D days at regular intervals or at random; generate-events stores M
// events per selected natal record from the age YEARS (default 0), into the database or, with
// --copy, into its copy "NAME (COPY).hor" beside it. --constellation moves every moment to the
// next exact moment at which object O1 stands ANGLE degrees ahead of object O2 (object numbers
// of the constellation search; for events against the natal position). Both print "Seed: S"
// (give it again to repeat the run) and the number of records stored; invalid options, and a
// period that reaches beyond the ephemeris, exit with status 2 before any record is stored.

#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"
#include "shell/GetalTekst.h"
#include "time_place/JulDayF.h"
#include "time_place/NaamBew.h"
#include "time_place/PltsLstMenger.h"
#include "time_place/StandaardPlaats.h"

namespace orvan::cli {

namespace {

struct TStdoutLog : TImportLog {
  void Regel(const std::string& r) override { std::printf("%s\n", r.c_str()); }
};

bool LeesGeheel(const std::string& tekst, std::uint64_t max, std::uint64_t& uit) {
  if (tekst.empty() || tekst.size() > 19) return false;
  for (char c : tekst)
    if (c < '0' || c > '9') return false;
  uit = std::stoull(tekst);
  return uit <= max;
}

bool LeesKonstellatie(const std::string& tekst, TGenKonstellatie& k) {
  std::string t = tekst;
  for (char& c : t)
    if (c == ',') c = ' ';
  std::istringstream in(t);
  std::string a, b, hoek;
  std::uint64_t o1 = 0, o2 = 0;
  if (!(in >> a >> b >> hoek) || !LeesGeheel(a, 99, o1) || !LeesGeheel(b, 99, o2) || !LeesReeelGetal(hoek, k.hoek))
    return false;
  std::string rest;
  if (in >> rest) return false;
  k.aan = true;
  k.object1 = static_cast<int>(o1);
  k.object2 = static_cast<int>(o2);
  return true;
}

// The options both generators share.
struct TGemeen {
  std::string map;
  TGenOpties opties;
};

int NeemGemeen(TArgumenten& args, const char* sub, TGemeen& g, bool& ontbreekt) {
  const auto aantal = NeemOptie(args, "count", ontbreekt);
  const auto dagen = NeemOptie(args, "days", ontbreekt);
  const auto zaad = NeemOptie(args, "seed", ontbreekt);
  const auto konst = NeemOptie(args, "constellation", ontbreekt);
  g.opties.willekeurig = NeemVlag(args, "random");
  if (ontbreekt) return Fout("db", std::string(sub) + ": an option is missing its value");
  std::uint64_t v = 0;
  if (!aantal || !LeesGeheel(*aantal, 10000000, v)) return Fout("db", std::string(sub) + ": --count N is required (a whole number)");
  g.opties.aantal = static_cast<int>(v);
  if (!dagen || !LeesGeheel(*dagen, 10000000, v)) return Fout("db", std::string(sub) + ": --days D is required (a whole number)");
  g.opties.dagen = static_cast<std::int32_t>(v);
  if (zaad && (!LeesGeheel(*zaad, UINT64_MAX, g.opties.zaad) || g.opties.zaad == 0))
    return Fout("db", "invalid --seed \"" + *zaad + "\" (a whole number from 1)");
  if (konst && !LeesKonstellatie(*konst, g.opties.konstellatie))
    return Fout("db", "invalid --constellation \"" + *konst + "\" (OBJECT1,OBJECT2,ANGLE)");
  return 0;
}

}  // namespace

int DbGenerate(TArgumenten args) {
  bool ontbreekt = false;
  TGemeen g;
  const auto start = NeemOptie(args, "start", ontbreekt);
  const auto plaats = NeemOptie(args, "place", ontbreekt);
  if (const int status = NeemGemeen(args, "generate", g, ontbreekt)) return status;
  if (args.size() != 1) return Fout("db", "generate takes one database folder");
  g.map = args[0];
  if (!g.map.empty() && g.map.back() != '/') g.map += '/';
  const std::string fout = ToetsGenOpties(g.opties, 1000000);
  if (!fout.empty()) return Fout("db", "generate: " + fout);
  TDatumRec datum{1, 1, 2000};
  if (start) {
    if (!LeesDatum(*start, DatumInternationaal, datum)) return Fout("db", "invalid --start \"" + *start + "\" (day month year)");
  } else {
    const std::time_t nu = std::time(nullptr);
    std::tm tm{};
    localtime_r(&nu, &tm);
    datum = {1, 1, static_cast<std::int16_t>(tm.tm_year + 1900)};
  }
  const std::string naam = plaats ? *plaats : StandaardPlaatsNaam();
  PlaatsRec p;
  if (!ZoekPlaatsOpNaam(naam, p)) return Fout("db", "no place \"" + naam + "\" in the place list");
  if (!IsDatabank(g.map)) return Fout("db", "no horoscope database in " + g.map);
  TQ4DataModule dm;
  if (!dm.OpenDatabank(g.map)) return 2;
  TStdoutLog log;
  const auto u = GenereerGeboortes(dm, g.opties, datum, p, log);
  if (!u.gelukt) return Fout("db", "generate: " + u.fout);
  std::printf("%d natal records\n", u.records);
  return 0;
}

int DbGenerateEvents(TArgumenten args) {
  bool ontbreekt = false;
  TGemeen g;
  const auto leeftijd = NeemOptie(args, "age", ontbreekt);
  const bool kopie = NeemVlag(args, "copy");
  if (const int status = NeemGemeen(args, "generate-events", g, ontbreekt)) return status;
  if (args.size() != 1) return Fout("db", "generate-events takes one database folder");
  g.map = args[0];
  if (!g.map.empty() && g.map.back() != '/') g.map += '/';
  const std::string fout = ToetsGenOpties(g.opties, 1000000);
  if (!fout.empty()) return Fout("db", "generate-events: " + fout);
  double jaren = 0;
  if (leeftijd && !LeesReeelGetal(*leeftijd, jaren)) return Fout("db", "invalid --age \"" + *leeftijd + "\" (years)");
  if (!IsDatabank(g.map)) return Fout("db", "no horoscope database in " + g.map);
  TQ4DataModule dm;
  if (!dm.OpenDatabank(g.map)) return 2;
  if (kopie) {
    const std::string map = KopieerGeboortes(dm);
    if (map.empty()) return 2;
    std::printf("%s\n", map.c_str());
  }
  TStdoutLog log;
  const auto u = GenereerMomenten(dm, g.opties, jaren, log);
  if (!u.gelukt) return Fout("db", "generate-events: " + u.fout);
  std::printf("%d events\n", u.records);
  return 0;
}

}  // namespace orvan::cli
