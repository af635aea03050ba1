// The reference data generators.

#include "database/RefGenerator.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "astro/AstroGlo.h"
#include "database/HorVelden.h"
#include "database/Q4HorDBLink.h"
#include "database/WijzigingsBlok.h"
#include "horoscope/Q4Konstell.h"
#include "horoscope/THoroskoop.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

inline constexpr TTijdRec EenSeconde{0, 0, 1};

std::uint64_t KiesZaad(std::uint64_t zaad) {
  if (zaad != 0) return zaad;
  std::random_device rd;
  const std::uint64_t z = (static_cast<std::uint64_t>(rd()) << 32) | rd();
  return z == 0 ? 1 : z;
}

std::string Genummerd(const char* formaat, int i) {
  char naam[40];
  std::snprintf(naam, sizeof naam, formaat, i);
  return naam;
}

void ZetMoment(THorData& d, double t) {
  const TDatumTijd dt = JD50InDatumTijd(true, t);
  d.Datum = dt.datum;
  d.Tijd = dt.tijd;
  d.GregKal = true;
  d.ClockTime = false;
  d.Verschil = {0, 0, 0};
  d.Precisie = EenSeconde;
}

// A generation run on one table: its observers silent, its filter off, the progress window shown,
// all saves in one transaction; Einde commits what was saved and restores the table.
class TGenRun {
 public:
  explicit TGenRun(THorTabel& tabel) : tabel_(tabel), gefilterd_(tabel.Gefilterd()) {
    tabel_.SchakelBesturingUit();
    tabel_.ZetGefilterd(false);
    blok_ = std::make_unique<TWijzigingsBlok>(tabel_);
    Voortgang().Toon(Vertaal("AanHetGenereren") + "...", true);
  }
  TGenRun(const TGenRun&) = delete;
  TGenRun& operator=(const TGenRun&) = delete;
  // Saves one generated record.
  bool Bewaar(const THorData& d, std::int32_t natalNummer, TGenUitslag& u) {
    std::int32_t nr = -1;
    if (!BewaarHorRecord(tabel_, d, natalNummer, nr)) {
      u.fout = Vertaal("FoutBewarenHor") + ": " + tabel_.LaatsteFout();
      return false;
    }
    ++u.records;
    return true;
  }
  // The progress; true when the user asks to stop.
  static bool Afbreken(int procent) {
    Voortgang().Zet(procent);
    Toepassing().VerwerkBerichten();
    return Voortgang().AfbrekenGevraagd();
  }
  // What was saved before a stop remains.
  void Einde(bool ok, TGenUitslag& u) {
    if (!blok_->Bevestig()) {
      ok = false;
      u.records = 0;
      u.fout = Vertaal("FoutBewarenHor") + ": " + tabel_.LaatsteFout();
    }
    blok_.reset();
    Voortgang().Verberg();
    tabel_.ZetGefilterd(gefilterd_);
    tabel_.Ververs();
    tabel_.SchakelBesturingIn();
    u.gelukt = ok && !u.afgebroken;
  }

 private:
  THorTabel& tabel_;
  bool gefilterd_;
  std::unique_ptr<TWijzigingsBlok> blok_;
};

}  // namespace

std::string ZaadRegel(std::uint64_t zaad) { return "Seed: " + std::to_string(zaad); }

std::string ToetsGenOpties(const TGenOpties& o, int maxAantal) {
  if (o.aantal < 1 || o.aantal > maxAantal) return "the number must lie within 1.." + std::to_string(maxAantal);
  if (o.dagen < 1 || o.dagen > 999999) return "the period must lie within 1..999999 days";
  const auto& k = o.konstellatie;
  if (k.aan) {
    if (k.object1 < EersteKeuzeObject || k.object1 > LaatsteKeuzeObject1 || k.object2 < EersteKeuzeObject ||
        k.object2 > LaatsteKeuzeObject2)
      return "no such object";
    if (!(k.hoek >= KleinsteKonstellHoek && k.hoek <= GrootsteKonstellHoek)) return "the angle must lie within -180..180";
  }
  return {};
}

// The common start of both generators, once the options were checked (u.fout): the database must
// be open, and the seed of the run is chosen and written to the log so that the run can be repeated.
static bool BeginRun(const TQ4DataModule& dm, const TGenOpties& o, TGenUitslag& u,
                     TImportLog& log) {
  if (!u.fout.empty()) return false;
  if (!dm.IsOpen()) {
    u.fout = "no horoscope database is open";
    return false;
  }
  u.zaad = KiesZaad(o.zaad);
  log.Regel(ZaadRegel(u.zaad));
  return true;
}

double GenMoment(double t0, int i, int n, std::int32_t dagen, bool willekeurig, double r) {
  return willekeurig ? t0 + r * dagen : t0 + static_cast<double>(i) / n * dagen;
}

TGenUitslag GenereerGeboortes(TQ4DataModule& dm, const TGenOpties& o, const TDatumRec& start,
                              const PlaatsRec& plaats, TImportLog& log) {
  TGenUitslag u;
  u.fout = ToetsGenOpties(o, 1000000);
  if (!BeginRun(dm, o, u, log)) return u;
  std::mt19937_64 rnd(u.zaad);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const double t0 = JulDag50(start.Maand, start.Dag, start.Jaar, true, 0.0);

  TGenRun run(dm.GebTabel);
  bool ok = true;
  THoroskoop h{SoortNatal};
  for (int i = 0; i < o.aantal && ok; ++i) {
    const double r = o.willekeurig ? uniform(rnd) : 0.0;
    THorData d;
    d.Name = Genummerd("Hor. %6d", i + 1);
    d.Plaats = plaats;
    ZetMoment(d, GenMoment(t0, i, o.aantal, o.dagen, o.willekeurig, r));
    if (o.konstellatie.aan) {
      h.Data = d;
      ZoekKonstellatie(h, o.konstellatie.object1, o.konstellatie.object2, o.konstellatie.hoek);
      d = h.Data;
    }
    ok = run.Bewaar(d, -1, u);
    if (ok && i % 256 == 0 && TGenRun::Afbreken(static_cast<int>(static_cast<std::int64_t>(i) * 100 / o.aantal))) {
      u.afgebroken = true;
      break;
    }
  }
  run.Einde(ok, u);
  return u;
}

TGenUitslag GenereerMomenten(TQ4DataModule& dm, const TGenOpties& o, double startJaren, TImportLog& log) {
  TGenUitslag u;
  u.fout = ToetsGenOpties(o, 1000000);
  if (u.fout.empty() && !std::isfinite(startJaren)) u.fout = Vertaal("GeefStartLeeftijd");
  if (!BeginRun(dm, o, u, log)) return u;
  std::mt19937_64 rnd(u.zaad);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const auto& k = o.konstellatie;

  // The selected natal records (the natal table's view), read before anything is written.
  struct TGeboorte {
    THorData data;
    std::int32_t nr;
  };
  std::vector<TGeboorte> geboortes;
  for (int p = 0; p < dm.GebTabel.AantalRecords(); ++p) {
    if (!dm.GebTabel.GaNaarBladwijzer(dm.GebTabel.InputNrOp(p))) continue;
    TGeboorte g;
    std::int32_t natal = GeenNatalNummer;
    if (LeesHorRecord(dm.GebTabel, g.data, g.nr, natal)) geboortes.push_back(std::move(g));
  }

  TGenRun run(dm.MomentTabel);
  bool ok = true;
  for (std::size_t g = 0; g < geboortes.size() && ok && !u.afgebroken; ++g) {
    const THorData& natal = geboortes[g].data;
    THoroskoop h{SoortNatal};
    h.Data = natal;
    double doel = 0;
    if (k.aan) {
      if (!h.Bereken()) continue;   // a chart that cannot be calculated gets no returns
      doel = h.Lengte(k.object2) + k.hoek;
    } else {
      h.BerekenUT();
      h.BerekenJD();
    }
    const double s = startJaren * 365.25 + h.UT;
    std::string naam;
    if (k.aan && k.object1 == k.object2 && k.object1 == ObjZon) naam = Vertaal("Solaar") + " " + natal.Name;
    if (k.aan && k.object1 == k.object2 && k.object1 == ObjMaan) naam = Vertaal("Lunaar") + " " + natal.Name;
    THoroskoop t{SoortTransit};
    for (int i = 0; i < o.aantal && ok; ++i) {
      const double r = o.willekeurig ? uniform(rnd) : 0.0;
      THorData d;
      d.Name = naam.empty() ? Genummerd("Moment %6d", i + 1) : naam;
      d.Plaats = natal.Plaats;
      ZetMoment(d, GenMoment(s, i, o.aantal, o.dagen, o.willekeurig, r));
      if (k.aan) {
        t.Data = d;
        ZoekKonstellatie(t, k.object1, EersteTekenObject, doel);
        t.Data.Name = d.Name;
        d = t.Data;
      }
      ok = run.Bewaar(d, geboortes[g].nr, u);
    }
    if (ok && TGenRun::Afbreken(static_cast<int>((g + 1) * 100 / geboortes.size()))) u.afgebroken = true;
  }
  run.Einde(ok, u);
  return u;
}

}  // namespace orvan
