// The period scan: sample the moving chart over the active period, keep the samples in orb of a
// sensitive point, and turn every run of neighbouring samples into one line with its begin, end,
// exact and closest dates.

#include <algorithm>
#include <cmath>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/Rwplcalc.h"
#include "horoscope/FunktBew.h"
#include "horoscope/PeriodeLening.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

std::vector<TTransit>& Lijst(TOrvanHoroskoop& n, char soort) {
  switch (soort) {
    case SoortSekProg:
      return n.SekProgLijst;
    case SoortPrimDir:
      return n.PrimDirLijst;
    default:
      return n.TransitLijst;
  }
}

namespace {

// An upper bound of the speed of object 1..25 in degrees a day: the cusps turn once a day; the
// bodies at their fastest as seen from the Earth (the Moon 15.4, Mercury 2.2, Venus 1.3, the Sun
// 1.02, Mars 0.8, Saturn 0.13, Uranus to Pluto 0.07 at most), the node, Chiron and Lilith at 0.25.
double MaxSnelheid(int object) {
  if (object >= EersteKuspObject && object <= LaatsteKuspObject) return 360.0;
  switch (object) {
    case ObjMaan:
      return 15.0;
    case ObjMercurius:
    case ObjVenus:
      return 2.0;
    case ObjZon:
    case ObjMars:
      return 1.0;
    case ObjSaturnus:
      return 0.15;
    case ObjUranus:
    case ObjNeptunus:
    case ObjPluto:
      return 0.08;
    default:
      return 0.25;
  }
}

// The steps of a scan in which an object moving `v` degrees a day moves about 1/factor of TraOrb
// per step; a year of progression or direction moves like a day of transit.
std::int32_t Stappen(char soort, std::int32_t dagen, int factor, double v) {
  const double orb = Instellingen.TraOrb > 0 ? Instellingen.TraOrb : 1.0;
  auto n = static_cast<std::int64_t>(std::llround(factor * static_cast<double>(dagen) * v / orb));
  if (soort == SoortSekProg || soort == SoortPrimDir) n /= 365;
  if (n < 5) n = 5;
  if (n > 100000000) n = 100000000;   // a period no one can wait for is cut, not overflowed
  return static_cast<std::int32_t>(n);
}

}  // namespace

std::int32_t AantalStappen(char soort, std::int32_t dagen, int factor) {
  double v = 0;
  for (int m = 1; m <= TInstellingen::AantalObjekten; ++m)
    if (ObjectGekozen(soort, m)) v = std::max(v, MaxSnelheid(m));
  // The slow bodies all count as 0.25 here: the step of the fastest selected object.
  return Stappen(soort, dagen, factor, std::max(v, 0.25));
}

std::int32_t AantalStappenObject(char soort, int object, std::int32_t dagen, int factor) {
  if (soort != SoortTransit) return AantalStappen(soort, dagen, factor);
  return Stappen(soort, dagen, factor, MaxSnelheid(object));
}

namespace {

void SorteerMonsters(std::vector<TKladTransit>& m) {
  std::sort(m.begin(), m.end(), [](const TKladTransit& a, const TKladTransit& b) {
    if (a.Object != b.Object) return a.Object < b.Object;
    if (a.Punt != b.Punt) return a.Punt < b.Punt;
    return a.Moment < b.Moment;
  });
}

bool Buren(const TKladTransit& a, const TKladTransit& b, double venster) {
  return a.Object == b.Object && a.Punt == b.Punt && std::fabs(a.Moment - b.Moment) < venster;
}

void MarkeerRanden(std::vector<TKladTransit>& m, double venster) {
  const std::size_t n = m.size();
  if (n < 2) return;
  bool bezig = false;
  for (std::size_t i = 0; i + 1 < n; ++i) {   // forward: begins, and samples still approaching
    TKladTransit& a = m[i];
    const TKladTransit& b = m[i + 1];
    if (!Buren(a, b, venster)) {
      bezig = false;
    } else if (!bezig) {
      a.Merk = MerkBegin;
      bezig = true;
    } else if (a.Afwijking * b.Afwijking > 0 && std::fabs(a.Afwijking) > std::fabs(b.Afwijking)) {
      a.Merk = MerkOverbodig;
    }
  }
  bezig = false;
  for (std::size_t i = n - 1; i >= 1; --i) {   // backward: ends, and samples moving away
    TKladTransit& a = m[i];
    const TKladTransit& b = m[i - 1];
    if (!Buren(a, b, venster)) {
      bezig = false;
    } else if (!bezig) {
      a.Merk = MerkEinde;
      bezig = true;
    } else if (a.Afwijking * b.Afwijking > 0 && std::fabs(a.Afwijking) > std::fabs(b.Afwijking)) {
      a.Merk = MerkOverbodig;
    }
  }
  std::vector<TKladTransit> tussen;   // exact moments of runs of two samples
  for (std::size_t i = 0; i + 1 < n; ++i) {   // the zero between two samples of opposite sign
    TKladTransit& a = m[i];
    TKladTransit& b = m[i + 1];
    if (a.Merk == MerkOverbodig || !Buren(a, b, venster) || a.Afwijking * b.Afwijking >= 0)
      continue;
    const double t = (b.Afwijking * a.Moment - a.Afwijking * b.Moment) / (b.Afwijking - a.Afwijking);
    const bool terug = a.Afwijking > 0;   // from ahead of the point to behind it
    if (a.Merk == MerkBegin && b.Merk == MerkEinde) {
      // Both samples are needed as begin and end: the exact moment becomes a sample of its own.
      tussen.push_back({t, 0.0, a.Object, a.Punt, MerkExakt, terug});
    } else if (a.Merk == MerkBegin) {
      b.Moment = t;
      b.Afwijking = 0;
      b.Merk = MerkExakt;
      b.Terug = terug;
    } else {
      a.Moment = t;
      a.Afwijking = 0;
      a.Merk = MerkExakt;
      a.Terug = terug;
      if (b.Merk != MerkEinde) b.Merk = MerkOverbodig;
    }
  }
  if (!tussen.empty()) {
    m.insert(m.end(), tussen.begin(), tussen.end());
    SorteerMonsters(m);
  }
}

}  // namespace

std::string ExaktHuisNotitie(const TTransit& lijn, std::size_t i) {
  if (i == 0 || i >= lijn.ExaktHuis.size() || lijn.ExaktHuis[i] == lijn.ExaktHuis[0]) return {};
  return " (" + KuspLabel(lijn.ExaktHuis[i], 0) + ")";
}

std::vector<TTransit> MaakLijnen(std::vector<TKladTransit> m, const std::vector<TGevPunt>& punten,
                                 const TOrvanHoroskoop& n, double venster, double vroeg,
                                 double laat) {
  SorteerMonsters(m);
  MarkeerRanden(m, venster);
  for (TKladTransit& k : m) {
    if (k.Merk != MerkGeen) continue;
    k.Merk = k.Moment > laat ? MerkBegin : k.Moment < vroeg ? MerkAlBezig : MerkDichtst;
  }
  std::erase_if(m, [](const TKladTransit& k) { return k.Merk == MerkOverbodig; });

  const int mode = Instellingen.Datuminvoermode;
  std::vector<TTransit> lijnen;
  TTransit lijn;
  std::string begin, exakt, dichtst;
  bool open = false;   // a line has been begun
  for (const TKladTransit& k : m) {
    const std::string datum = DatumKort10(mode, k.Moment);
    auto beginLijn = [&] {
      exakt.clear();
      dichtst.clear();
      const TGevPunt& punt = punten[static_cast<std::size_t>(k.Punt)];
      lijn = TTransit{};
      begin = datum;
      lijn.Object = k.Object;
      lijn.Huis = punt.ZonderHuis ? 0 : static_cast<std::uint8_t>(n.Huis(punt.Positie));
      lijn.Label = punt.Label;
      lijn.PuntPositie = punt.Positie;
      lijn.Moment = k.Moment;
      lijn.Belangrijk = IsTraag(k.Object) && punt.Belangrijk;
      open = true;
    };
    switch (k.Merk) {
      case MerkBegin:
      case MerkAlBezig:
        beginLijn();
        break;
      case MerkExakt: {
        // A cusp is named by the house entered: passed backwards, that is the house before it.
        const TGevPunt& punt = punten[static_cast<std::size_t>(k.Punt)];
        const int binnen = punt.Kusp == 0 ? 0 : k.Terug ? (punt.Kusp + 10) % 12 + 1 : punt.Kusp;
        if (exakt.empty()) {
          lijn.Moment = k.Moment;
          if (binnen != 0) lijn.Label = KuspLabel(binnen, AantalTekens(punt.Label));
        } else {
          exakt += ", ";
        }
        lijn.Exakt.push_back(k.Moment);
        lijn.ExaktHuis.push_back(static_cast<std::uint8_t>(binnen));
        // A crossing the other way in the same run names its house beside the date.
        exakt += datum + ExaktHuisNotitie(lijn, lijn.Exakt.size() - 1);
        break;
      }
      case MerkDichtst:
        if (!open) {
          // A lone closest approach between two contacts: a line of its own.
          beginLijn();
          lijn.Datums = begin + " (" + Vertaal("Dichtst") + ": " + datum + ")";
          lijnen.push_back(lijn);
          open = false;
          break;
        }
        if (!dichtst.empty())
          dichtst += ", ";
        else if (exakt.empty())
          lijn.Moment = k.Moment;
        dichtst += datum;
        break;
      case MerkEinde:
        if (datum != begin) begin += "-" + datum;
        if (!exakt.empty()) exakt = " (" + Vertaal("Exakt") + ": " + exakt + ")";
        if (!dichtst.empty()) dichtst = " (" + Vertaal("Dichtst") + ": " + dichtst + ")";
        break;
      default:
        break;
    }
    if (open && (k.Merk == MerkEinde || k.Merk == MerkAlBezig)) {
      lijn.Datums = begin + exakt + dichtst;
      lijnen.push_back(lijn);
      if (k.Merk == MerkEinde) open = false;
    }
  }
  std::stable_sort(lijnen.begin(), lijnen.end(),
                   [](const TTransit& a, const TTransit& b) { return a.Moment < b.Moment; });
  return lijnen;
}

namespace {

class TToonVoortgang {
 public:
  TToonVoortgang() { Voortgang().Toon(Vertaal("AanHetRekenen") + "...", true); }
  ~TToonVoortgang() { Voortgang().Verberg(); }
  TToonVoortgang(const TToonVoortgang&) = delete;
  TToonVoortgang& operator=(const TToonVoortgang&) = delete;
};

// The objects that sample every K-th moment of the scan, and their samples; for each object the
// points in orb at its last sample, and the moment (grid index) of that sample.
struct TScanGroep {
  std::int32_t K = 1;
  std::vector<int> Objekten;
  std::vector<TKladTransit> Monsters;
  std::vector<std::vector<std::int16_t>> InOrb;
  std::int32_t Vorige = -1;
};

// The longitude of transit body `m` at the moment of `t`, as BerekenPlaneet gives it but without
// the Moon's speed (a second evaluation of the lunar series) that the scan does not use. False,
// after the message of a failing body, outside the ephemeris.
bool ScanLengte(const THoroskoop& t, int m, double& lengte) {
  double breedte = 0, snelheid = 0, afstand = 0;
  if (PlaCalculator().Bereken(THoroskoop::Slot(m), StandaardOpties & ~OptMaanSnelheid, breedte,
                              snelheid, afstand, lengte, t.ET))
    return true;
  Meldingen().Melding(Vertaal("Opgelet"), Vertaal("FoutEfem"), "");
  return false;
}

// The samples of object `m` at longitude `lm` within the orb of the points at `posities` (sorted
// ascending).
void NeemMonsters(double lm, int m, double moment, double orb, const std::vector<double>& posities,
                  std::vector<TKladTransit>& monsters) {
  auto neem = [&](std::size_t j) {
    double d = lm - posities[j];   // both in [0, 360): one turn at most
    if (d > 180.0)
      d -= 360.0;
    else if (d <= -180.0)
      d += 360.0;
    if (std::fabs(d) < orb)
      monsters.push_back({moment, d, static_cast<std::uint8_t>(m), static_cast<std::int16_t>(j),
                          MerkGeen});
  };
  if (orb >= 90.0) {
    for (std::size_t j = 0; j < posities.size(); ++j) neem(j);
    return;
  }
  // The points are sorted by position: only those within the orb, across 0 degrees too.
  const double van = lm - orb;
  const double tot = lm + orb;
  auto bereik = [&](double a, double b) {
    auto it = std::lower_bound(posities.begin(), posities.end(), a);
    for (; it != posities.end() && *it <= b; ++it) neem(static_cast<std::size_t>(it - posities.begin()));
  };
  bereik(std::max(van, 0.0), std::min(tot, 360.0));
  if (van < 0.0) bereik(van + 360.0, 360.0);
  if (tot >= 360.0) bereik(0.0, tot - 360.0);
}

// The grid of a transit scan: `stappen` + 1 moments from `start` over `lengte` days.
struct TScanRooster {
  THoroskoop& t;
  double start;
  double lengte;
  std::int32_t stappen;
  double orb;
  const std::vector<double>& posities;

  double Moment(std::int32_t f) const { return start + lengte * f / stappen; }
  // Whether object `m` is within the orb of point `j` at grid moment `f` (its deviation in `d`).
  // `fout` is set when the body cannot be calculated.
  bool InOrb(std::int32_t f, int m, std::int16_t j, double& d, bool& fout) {
    double lm = 0;
    t.ZetJD(Moment(f));
    if (!ScanLengte(t, m, lm)) {
      fout = true;
      return false;
    }
    d = lm - posities[static_cast<std::size_t>(j)];
    if (d > 180.0)
      d -= 360.0;
    else if (d <= -180.0)
      d += 360.0;
    return std::fabs(d) < orb;
  }
};

// A body that samples every k-th moment of the grid finds where a contact begins or ends between
// its samples `vorige` and `i` by bisection on the grid moments between them, and adds that moment
// as a sample: begin and end are then the moments a body sampled at every grid moment would give.
// `voor` and `nu` are the points in orb at the two samples (ascending). False when a body could not
// be calculated.
bool VerfijnRanden(TScanRooster& r, int m, std::int32_t vorige, std::int32_t i,
                   const std::vector<std::int16_t>& voor, const std::vector<std::int16_t>& nu,
                   std::vector<TKladTransit>& monsters) {
  if (i - vorige < 2 || voor == nu) return true;
  bool fout = false;
  auto zoek = [&](std::int16_t j, bool begin) {
    std::int32_t binnen = begin ? i : vorige, buiten = begin ? vorige : i;
    double d = 0, dBinnen = 0;
    while (std::abs(binnen - buiten) > 1 && !fout) {
      const std::int32_t midden = (binnen + buiten) / 2;
      if (r.InOrb(midden, m, j, d, fout)) {
        binnen = midden;
        dBinnen = d;
      } else {
        buiten = midden;
      }
    }
    if (!fout && binnen != (begin ? i : vorige))
      monsters.push_back({r.Moment(binnen), dBinnen, static_cast<std::uint8_t>(m), j,
                          MerkGeen});
  };
  for (std::int16_t j : nu)
    if (!std::binary_search(voor.begin(), voor.end(), j)) zoek(j, true);
  for (std::int16_t j : voor)
    if (!std::binary_search(nu.begin(), nu.end(), j)) zoek(j, false);
  r.t.ZetJD(r.Moment(i));
  return !fout;
}

}  // namespace

bool BerekenLijst(TOrvanHoroskoop& n, char soort, bool opnieuw) {
  if (soort != SoortTransit && soort != SoortSekProg && soort != SoortPrimDir) return false;
  // Without a period there is nothing to scan (a period of no days would sample one moment).
  if (!n.PeriodeGezet || n.PeriodeLengte < 1) return false;
  std::vector<TTransit>& lijst = Lijst(n, soort);
  if (!lijst.empty()) {
    if (!opnieuw) return true;
    lijst.clear();
  }
  const TInstellingen& s = Instellingen;
  // The points are built anew: those of the sensitive-points report use other choices and no
  // house numbers.
  MaakGevPunten(n, s.tsMajeure, s.tsMineure, true, true, s.tsIntrede, s.tsKuspen,
                s.tsMidpunten);
  const std::vector<TGevPunt>& punten = n.GevPunten;
  std::vector<double> posities;   // ascending, as the points are
  for (const TGevPunt& p : punten) posities.push_back(p.Positie);

  // Every object samples at a step that fits its own speed and the orb (a transit of Pluto does not
  // need the Moon's step). The finest grid is that of the fastest selected object; every other
  // object samples each k-th moment of it, k the largest power of two that keeps its step within
  // its own, so that the terms that depend on the moment alone are computed once a moment. A
  // transit computes only the bodies sampled at the moment; progressions and directions calculate
  // the whole moving chart, at one step for all.
  std::int32_t stappen = 5;   // the fewest of any scan
  for (int m = 1; m <= TInstellingen::AantalObjekten; ++m)
    if (ObjectGekozen(soort, m))
      stappen = std::max(stappen, AantalStappenObject(soort, m, n.PeriodeLengte, 8));
  std::vector<TScanGroep> groepen;
  for (int m = 1; m <= TInstellingen::AantalObjekten; ++m) {
    if (!ObjectGekozen(soort, m)) continue;
    const std::int32_t eigen = AantalStappenObject(soort, m, n.PeriodeLengte, 8);
    std::int32_t k = 1;
    while (2 * static_cast<std::int64_t>(k) * eigen <= stappen) k *= 2;
    auto g = std::find_if(groepen.begin(), groepen.end(), [k](const TScanGroep& x) { return x.K == k; });
    if (g == groepen.end()) g = groepen.insert(groepen.end(), TScanGroep{k, {}, {}, {}, -1});
    g->Objekten.push_back(m);
  }

  const double lengte = n.PeriodeLengte;
  double start = 0;
  bool gelukt = true;
  {
    TPeriodeLening lening(n);
    TTransitHoroskoop& t = n.Transit();
    THoroskoop& bewegend = soort == SoortTransit   ? static_cast<THoroskoop&>(t)
                           : soort == SoortSekProg ? static_cast<THoroskoop&>(n.SekProg())
                                                   : static_cast<THoroskoop&>(n.PrimDir());
    t.Bereken();
    start = t.UT;
    TToonVoortgang voortgang;
    const double orb = s.TraOrb;
    TScanRooster rooster{t, start, lengte, stappen, orb, posities};
    for (TScanGroep& g : groepen) g.InOrb.resize(g.Objekten.size());
    std::vector<std::int16_t> nu;   // the points in orb at this sample
    for (std::int32_t i = 0; i <= stappen && gelukt; ++i) {
      if (Voortgang().AfbrekenGevraagd()) {
        gelukt = false;
        break;
      }
      Voortgang().Zet(static_cast<int>(100LL * i / stappen));
      t.ZetJD(start + lengte * i / stappen);
      if (soort != SoortTransit && !bewegend.Bereken()) {
        gelukt = false;
        break;
      }
      for (TScanGroep& g : groepen) {
        if (i % g.K != 0 && i != stappen) continue;   // the period's end is a sample of all
        for (std::size_t o = 0; o < g.Objekten.size() && gelukt; ++o) {
          const int m = g.Objekten[o];
          double lm = 0;
          if (soort != SoortTransit)
            lm = bewegend.Lengte(m);
          else if (!ScanLengte(t, m, lm))
            gelukt = false;
          if (!gelukt) break;
          const std::size_t eerder = g.Monsters.size();
          NeemMonsters(lm, m, t.UT, orb, posities, g.Monsters);
          if (g.K == 1) continue;
          nu.clear();
          for (std::size_t k = eerder; k < g.Monsters.size(); ++k) nu.push_back(g.Monsters[k].Punt);
          std::sort(nu.begin(), nu.end());
          if (g.Vorige >= 0 && !VerfijnRanden(rooster, m, g.Vorige, i, g.InOrb[o], nu, g.Monsters))
            gelukt = false;
          g.InOrb[o].swap(nu);
        }
        g.Vorige = i;
        if (!gelukt) break;
      }
      Toepassing().VerwerkBerichten();
    }
  }
  std::vector<TTransit> lijnen;
  for (TScanGroep& g : groepen) {
    if (!gelukt) break;
    const double stap = lengte * g.K / stappen;
    std::vector<TTransit> groep = MaakLijnen(std::move(g.Monsters), punten, n, 1.5 * stap,
                                             start + 0.5 * stap, start + lengte - 0.5 * stap);
    lijnen.insert(lijnen.end(), std::make_move_iterator(groep.begin()),
                  std::make_move_iterator(groep.end()));
  }
  if (!gelukt) {
    lijst.clear();
    return false;
  }
  // In the order of their moments, and at one moment in the order of the objects (each group's
  // lines are already in that order).
  std::stable_sort(lijnen.begin(), lijnen.end(), [](const TTransit& a, const TTransit& b) {
    if (a.Moment != b.Moment) return a.Moment < b.Moment;
    return a.Object < b.Object;
  });
  lijst = std::move(lijnen);
  return true;
}

std::vector<double> VerfijnExakt(TOrvanHoroskoop& n, char soort, const TTransit& lijn) {
  const int object = lijn.Object;
  const double punt = lijn.PuntPositie;
  THoroskoop transit(SoortTransit);
  transit.Data = n.PeriodeData;
  const bool sekundair = soort == SoortSekProg;
  TNietTransitToekomstHoroskoop& afgeleid =
      sekundair ? static_cast<TNietTransitToekomstHoroskoop&>(n.SekProg())
                : static_cast<TNietTransitToekomstHoroskoop&>(n.PrimDir());
  const bool wasBerekend = afgeleid.Berekend;
  const bool isTransit = soort == SoortTransit;
  if (isTransit && (object < 1 || object > AantalPlaneten)) return lijn.Exakt;
  FunctionAction zoek([&](double x) {
    if (isTransit) {
      transit.ZetJD(x);
      if (!transit.BerekenPlaneet(THoroskoop::Slot(object))) return std::nan("");
      return HoekVerschil(punt, transit.Lengte(object));
    }
    if (!BerekenProgressie(afgeleid, sekundair, (x - n.UT) / 365.25)) return std::nan("");
    return HoekVerschil(punt, afgeleid.Lengte(object));
  });
  // A transit is refined within a day of its interpolated moment, a progression within a year.
  const double bereik = isTransit ? 1.0 : 365.25;
  zoek.H = isTransit ? 1.0 / 1440.0 : 1.0;
  zoek.FTolerantie = 1e-7;
  std::vector<double> momenten;
  for (double t : lijn.Exakt) {
    const double x = zoek.Los(false, t);
    momenten.push_back(zoek.Ok && std::fabs(x - t) < bereik ? x : t);
  }
  if (!isTransit) afgeleid.Berekend = wasBerekend && afgeleid.Bereken();
  return momenten;
}

}  // namespace orvan
