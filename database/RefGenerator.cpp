// The reference data generators.

#include "database/RefGenerator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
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

// "Hor. 000001": the number zero-padded to the width of the run's largest (at least six digits),
// so that the names sort in the order of their numbers.
std::string Genummerd(const char* voorvoegsel, int i, int n) {
  const std::string nummer = std::to_string(i);
  const std::size_t breedte = std::max<std::size_t>(6, std::to_string(n).size());
  return std::string(voorvoegsel) + " " + std::string(breedte > nummer.size() ? breedte - nummer.size() : 0, '0') + nummer;
}

// Whether the moments from t0 over `dagen` days lie within the range of the ephemeris.
bool PeriodeInBereik(double t0, std::int32_t dagen) { return MomentInBereik(t0) && MomentInBereik(t0 + dagen); }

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
// be open.
static bool KanBeginnen(const TQ4DataModule& dm, TGenUitslag& u) {
  if (!u.fout.empty()) return false;
  if (!dm.IsOpen()) {
    u.fout = "no horoscope database is open";
    return false;
  }
  return true;
}

// The seed of the run, chosen and written to the log so that the run can be repeated.
static void NeemZaad(const TGenOpties& o, TGenUitslag& u, TImportLog& log) {
  u.zaad = KiesZaad(o.zaad);
  log.Regel(ZaadRegel(u.zaad));
}

double GenMoment(double t0, int i, int n, std::int32_t dagen, bool willekeurig, double r) {
  return willekeurig ? t0 + r * dagen : t0 + static_cast<double>(i) / n * dagen;
}

TGenUitslag GenereerGeboortes(TQ4DataModule& dm, const TGenOpties& o, const TDatumRec& start,
                              const PlaatsRec& plaats, TImportLog& log) {
  TGenUitslag u;
  u.fout = ToetsGenOpties(o, 1000000);
  if (!KanBeginnen(dm, u)) return u;
  const double t0 = JulDag50(start.Maand, start.Dag, start.Jaar, true, 0.0);
  if (!PeriodeInBereik(t0, o.dagen)) {
    u.fout = Vertaal("BuitenEfemeris");
    return u;
  }
  NeemZaad(o, u, log);
  std::mt19937_64 rnd(u.zaad);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);

  TGenRun run(dm.GebTabel);
  bool ok = true;
  THoroskoop h{SoortNatal};
  for (int i = 0; i < o.aantal && ok; ++i) {
    const double r = o.willekeurig ? uniform(rnd) : 0.0;
    THorData d;
    d.Name = Genummerd("Hor.", i + 1, o.aantal);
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
  if (!KanBeginnen(dm, u)) return u;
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

  // Every period must lie within the ephemeris before anything is stored.
  for (const TGeboorte& g : geboortes) {
    THoroskoop h{SoortNatal};
    h.Data = g.data;
    h.BerekenUT();
    h.BerekenJD();
    if (!PeriodeInBereik(startJaren * 365.25 + h.UT, o.dagen)) {
      u.fout = Vertaal("BuitenEfemeris") + " (" + g.data.Name + ")";
      return u;
    }
  }
  NeemZaad(o, u, log);
  std::mt19937_64 rnd(u.zaad);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);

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
      d.Name = naam.empty() ? Genummerd("Moment", i + 1, o.aantal) : naam;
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
