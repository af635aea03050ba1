#include "research/FilterTelling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astro/AstroGlo.h"
#include "astro/WiskFies.h"
#include "horoscope/THoroskoop.h"
#include "research/GauquelinSektor.h"
#include "time_place/PltsTijdRec.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"

namespace orvan {

namespace {

// Norm360 (astro/WiskFies.h), the same result bit for bit, without its floor for the longitudes
// that are already in range (where that floor is 0).
inline double Norm360Snel(double x) {
  const double q = x * (1.0 / 360.0);
  if (!(q >= 0.0 && q < 1.0)) return Norm360(x);
  if (x >= 360.0) x -= 360.0;
  if (x < 0.0) x = 0.0;
  return x;
}

// What a count reads of the settings: the objects of the pair counts and the aspect table. The
// aspect search is that of ZoekAspekt (astro/AstroGlo.h) for longitudes already in 0..360: the
// folded distance against each row in table order, the first within its orb. The rows that can
// match are listed per whole degree of the distance, so that a pair looks at one or two rows
// instead of all. Each thread keeps one, rebuilt when the settings change.
class TTelKader {
 public:
  std::array<int, TelObjekten> mee{};  // the numbers of the objects in pairs, ascending
  int aantalMee = 0;

  static const TTelKader& Huidig() {
    thread_local TTelKader k;
    if (!k.Geldig()) k.Bouw();
    return k;
  }

  // The aspect row (without its sign) between two longitudes in 0..360; 0 for none.
  int Aspekt(bool eigen, double lengte1, double lengte2) const {
    double d = std::fabs(lengte2 - lengte1);
    if (d > 180.0) d = 360.0 - d;
    const TBak& bak = (eigen ? bakEigen_ : bakTransit_)[static_cast<std::size_t>(d)];
    if (bak[0] < 0) return AlleRijen(eigen, d);
    for (std::int8_t r : bak) {
      if (r == 0) break;
      const auto a = static_cast<std::size_t>(r - 1);
      if (std::fabs(d - hoek_[a]) < (eigen ? eigenOrb_[a] : transitOrb_)) return r;
    }
    return 0;
  }

 private:
  // The rows of a bin in table order, ended by 0; -1 first: more than fit, look at every row.
  using TBak = std::array<std::int8_t, 6>;

  int AlleRijen(bool eigen, double d) const {
    for (int a = 0; a < aspekten_; ++a) {
      const double orb = eigen ? eigenOrb_[static_cast<std::size_t>(a)] : transitOrb_;
      if (std::fabs(d - hoek_[static_cast<std::size_t>(a)]) < orb) return a + 1;
    }
    return 0;
  }

  bool Geldig() const {
    if (!gebouwd_ || aspekten_ != std::min<int>(AantalAspekten, MaxAspektKolommen) ||
        transitOrb_ != Instellingen.TraOrb || ookKuspen_ != Instellingen.OokAspektenOpKuspen)
      return false;
    for (int a = 1; a <= aspekten_; ++a)
      if (hoek_[static_cast<std::size_t>(a - 1)] != Aspekten[static_cast<std::size_t>(a)].AspHoek ||
          eigenOrb_[static_cast<std::size_t>(a - 1)] != Aspekten[static_cast<std::size_t>(a)].Orb)
        return false;
    return true;
  }

  void Bouw() {
    aantalMee = 0;
    for (int o = 1; o <= TelObjekten; ++o)
      if (DoetMeeInAspekten(o)) mee[static_cast<std::size_t>(aantalMee++)] = o;
    aspekten_ = std::min<int>(AantalAspekten, MaxAspektKolommen);
    for (int a = 1; a <= aspekten_; ++a) {
      hoek_[static_cast<std::size_t>(a - 1)] = Aspekten[static_cast<std::size_t>(a)].AspHoek;
      eigenOrb_[static_cast<std::size_t>(a - 1)] = Aspekten[static_cast<std::size_t>(a)].Orb;
    }
    transitOrb_ = Instellingen.TraOrb;
    ookKuspen_ = Instellingen.OokAspektenOpKuspen;
    for (bool eigen : {true, false}) {
      auto& bakken = eigen ? bakEigen_ : bakTransit_;
      for (std::size_t b = 0; b < bakken.size(); ++b) {
        TBak& bak = bakken[b];
        bak.fill(0);
        std::size_t n = 0;
        for (int a = 0; a < aspekten_; ++a) {
          const double h = hoek_[static_cast<std::size_t>(a)];
          const double orb = eigen ? eigenOrb_[static_cast<std::size_t>(a)] : transitOrb_;
          // Bin b holds the distances b <= d < b + 1 (and 180 itself); a row whose open interval
          // (h - orb, h + orb) may meet it is a candidate (a little too many does no harm).
          if (h - orb > static_cast<double>(b) + 1 || h + orb < static_cast<double>(b)) continue;
          if (n + 1 >= bak.size()) {
            bak[0] = -1;
            break;
          }
          bak[n++] = static_cast<std::int8_t>(a + 1);
        }
      }
    }
    gebouwd_ = true;
  }

  bool gebouwd_ = false;
  int aspekten_ = 0;
  std::array<double, MaxAspektKolommen> hoek_{};
  std::array<double, MaxAspektKolommen> eigenOrb_{};
  double transitOrb_ = 0;
  bool ookKuspen_ = false;
  std::array<TBak, 182> bakEigen_{};
  std::array<TBak, 182> bakTransit_{};
};

// The house 1..12 of a longitude in 0..360 among the cusps of `h`: THoroskoop::Huis, with InBoog
// of astro/AstroGlo.h written out.
int Huis(const THoroskoop& h, double x) {
  for (std::size_t i = 1; i <= 12; ++i) {
    const double van = h.Kusp[i], tot = h.Kusp[i % 12 + 1];
    if (van < tot ? (x >= van && x < tot) : (tot < van && (x >= van || x < tot)))
      return static_cast<int>(i);
  }
  return 1;
}

// The 30-degree class of AfstandsKlasse. Norm360 of the shifted difference, whose floor is -1, 0
// or 1 for two longitudes in 0..360, is taken without calling floor (the same result bit for bit).
inline int Klasse(double van, double tot) {
  double x = tot - van + 15.0;
  const double q = x * (1.0 / 360.0);
  if (q >= -1.0 && q < 2.0) {
    x -= 360.0 * (q < 0.0 ? -1.0 : (q >= 1.0 ? 1.0 : 0.0));
    if (x >= 360.0) x -= 360.0;
    if (x < 0.0) x = 0.0;
  } else {
    x = Norm360(x);
  }
  return std::clamp(static_cast<int>(x / 30.0) + 1, 1, 12);
}

// The objects of the pair counts, copied out of the thread's TTelKader so that the loops keep them
// in registers while they add to the counters.
struct TMee {
  std::array<std::size_t, TelObjekten> nr{};
  int n = 0;
  explicit TMee(const TTelKader& k) : n(k.aantalMee) {
    for (int x = 0; x < n; ++x) nr[static_cast<std::size_t>(x)] = static_cast<std::size_t>(k.mee[static_cast<std::size_t>(x)]);
  }
};

using TLengtes = std::array<double, TelObjekten + 1>;

// The longitudes of objects 1..25 of a chart, 0..360.
TLengtes Lengtes(const THoroskoop& h) {
  TLengtes l{};
  for (int o = 1; o <= TelObjekten; ++o) l[static_cast<std::size_t>(o)] = Norm360Snel(h.Lengte(o));
  return l;
}

// Aspects of every ordered pair (object i of the first chart, object j of the second).
void TelPaarAspekten(const TLengtes& l1, const TLengtes& l2, bool eigenOrb, const TTelKader& k,
                     THorTellingen& t) {
  const TMee m(k);
  for (int x = 0; x < m.n; ++x) {
    const std::size_t i = m.nr[static_cast<std::size_t>(x)];
    for (int y = 0; y < m.n; ++y) {
      const std::size_t j = m.nr[static_cast<std::size_t>(y)];
      const int a = k.Aspekt(eigenOrb, l1[i], l2[j]);
      if (a > 0) ++t.Aspekten[i][j][static_cast<std::size_t>(a)];
    }
  }
}

// Houses of objects 1..13 (longitudes `l`) among the cusps of `huizen`.
void TelHuizen(const TLengtes& l, const THoroskoop& huizen, THorTellingen& t) {
  for (int o = 1; o <= TelPlaneten; ++o) {
    const int huis = Huis(huizen, l[static_cast<std::size_t>(o)]);
    if (huis >= 1 && huis <= 12) ++t.Huizen[static_cast<std::size_t>(o)][static_cast<std::size_t>(huis)];
  }
}

}  // namespace

void TelSektoren(const THoroskoop& h, THorTellingen& t) {
  const double ramc = h.Sterretijd * 15.0;
  const double breedte = DmInGraden(h.Data.Plaats.Breedte);
  for (int o = 1; o <= TelPlaneten; ++o) {
    const int s = GauquelinSektor(h.Rechteklimming(o), h.Declinatie(o), ramc, breedte);
    ++t.Sektoren[static_cast<std::size_t>(o)][static_cast<std::size_t>(s)];
  }
}

int AfstandsKlasse(double van, double tot) { return Klasse(van, tot); }

void TelGeboorte(const THoroskoop& h, THorTellingen& t, bool afstanden) {
  const TTelKader& k = TTelKader::Huidig();
  const TLengtes l = Lengtes(h);
  ++t.Geteld;
  for (int o = 1; o <= TelObjekten; ++o) {
    const int teken = std::clamp(static_cast<int>(l[static_cast<std::size_t>(o)] / 30.0), 0, 11);
    ++t.Tekens[static_cast<std::size_t>(o)][static_cast<std::size_t>(teken)];
  }
  const TMee m(k);
  for (int x = 0; x < m.n; ++x) {
    const std::size_t i = m.nr[static_cast<std::size_t>(x)];
    for (int y = x + 1; y < m.n; ++y) {
      const std::size_t j = m.nr[static_cast<std::size_t>(y)];
      const int a = k.Aspekt(true, l[i], l[j]);
      if (a > 0) ++t.Aspekten[i][j][static_cast<std::size_t>(a)];
    }
  }
  TelHuizen(l, h, t);
  TelSektoren(h, t);
  if (!afstanden) return;
  for (int x = 0; x < m.n; ++x) {
    const std::size_t i = m.nr[static_cast<std::size_t>(x)];
    for (int y = 0; y < m.n; ++y) {
      const std::size_t j = m.nr[static_cast<std::size_t>(y)];
      ++t.Afstanden[i][j][static_cast<std::size_t>(Klasse(l[i], l[j]))];
    }
  }
}

void TelMoment(const THoroskoop& moment, const THoroskoop& natal, THorTellingen& t) {
  const TTelKader& k = TTelKader::Huidig();
  const TLengtes lm = Lengtes(moment);
  ++t.Geteld;
  TelPaarAspekten(lm, Lengtes(natal), false, k, t);
  TelHuizen(lm, natal, t);
}

void TelRelatie(const THoroskoop& a, const THoroskoop& b, THorTellingen& t) {
  const TTelKader& k = TTelKader::Huidig();
  const TLengtes la = Lengtes(a);
  ++t.Geteld;
  TelPaarAspekten(la, Lengtes(b), true, k, t);
  TelHuizen(la, b, t);
}

void BouwSommen(THorTellingen& t, double halveOrb) {
  const int n = std::min<int>(AantalAspekten, MaxAspektKolommen - 3);
  const auto majeur = static_cast<std::size_t>(n + 1);
  const auto mineur = static_cast<std::size_t>(n + 2);
  const auto alle = static_cast<std::size_t>(n + 3);
  for (std::size_t i = 1; i <= TelObjekten; ++i)
    for (std::size_t j = 1; j <= TelObjekten; ++j) {
      auto& paar = t.Aspekten[i][j];
      for (int a = 1; a <= n; ++a) {
        const std::int32_t c = paar[static_cast<std::size_t>(a)];
        if (c == 0) continue;
        t.AspektTotalen[static_cast<std::size_t>(a)] += c;
        paar[alle] += c;
        t.AspektTotalen[alle] += c;
        const std::size_t kolom = Aspekten[static_cast<std::size_t>(a)].Orb > halveOrb ? majeur : mineur;
        paar[kolom] += c;
        t.AspektTotalen[kolom] += c;
      }
    }
}

}  // namespace orvan
