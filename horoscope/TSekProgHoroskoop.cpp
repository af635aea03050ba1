#include "horoscope/TSekProgHoroskoop.h"

#include <algorithm>
#include <cmath>

#include "astro/AstroGlo.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Instellingen.h"

namespace orvan {

TSekProgHoroskoop::TSekProgHoroskoop(TOrvanHoroskoop& eigenaar)
    : TNietTransitToekomstHoroskoop(SoortSekProg, eigenaar) {}

bool TSekProgHoroskoop::Bereken() {
  return BerekenProgressie(*this, true, LeeftijdBijMoment(Eigenaar));
}

TPrimDirHoroskoop::TPrimDirHoroskoop(TOrvanHoroskoop& eigenaar)
    : TNietTransitToekomstHoroskoop(SoortPrimDir, eigenaar) {}

bool TPrimDirHoroskoop::Bereken() {
  return BerekenProgressie(*this, false, LeeftijdBijMoment(Eigenaar));
}

double LeeftijdBijMoment(const TOrvanHoroskoop& natal) {
  return (natal.Transit().UT - natal.UT) / 365.25;
}

namespace {

// Moves every slot of the natal chart n by the solar arc of x (whose Sun is calculated) into x.
void Dirigeer(THoroskoop& x, const THoroskoop& n) {
  const double d = Norm360(x.PlaRA[0] - n.PlaRA[0]);         // arc in right ascension
  const double dDecl = x.PlaDecl[0] - n.PlaDecl[0];          // arc in declination
  const double g = Norm360(x.PlaLengte[0] - n.PlaLengte[0]);  // arc in longitude
  double st = n.Sterretijd + d / 15.0;
  while (st >= 24.0) st -= 24.0;
  while (st < 0.0) st += 24.0;
  x.Sterretijd = st;
  x.BerekenHuizen();
  const char systeem = Instellingen.PrimDirSysteem;
  for (int slot = 0; slot < AantalSlots; ++slot) {
    double lengte = 0;
    double breedte = 0;
    if (systeem == 'L') {
      lengte = Norm360(n.PlaLengte[slot] + g);
      breedte = n.PlaBreedte[slot];
    } else {
      const double decl = n.PlaDecl[slot] + (systeem == 'D' ? dDecl : 0.0);
      x.EkwNaarEkl(Norm360(n.PlaRA[slot] + d), decl, lengte, breedte);
      lengte = Norm360(lengte);
    }
    x.PlaLengte[slot] = lengte;
    x.PlaBreedte[slot] = breedte;
    x.EklNaarEkw(lengte, breedte, x.PlaRA[slot], x.PlaDecl[slot]);
  }
}

}  // namespace

bool BerekenProgressie(TNietTransitToekomstHoroskoop& x, bool sekundair, double leeftijd) {
  const TOrvanHoroskoop& n = x.Eigenaar;
  // The natal UT date is Gregorian after its calculation (also for a birth entered in the Julian
  // calendar), so the derived moment is read as a Gregorian date.
  x.Data.GregKal = true;
  x.Data.Plaats = n.Data.Plaats;
  // Ages beyond some 24000 years do not fit the seconds of a moment; they are cut there.
  const double seconden = std::clamp(std::round(leeftijd * 86400.0), -2.0e9, 2.0e9);
  const auto sec = static_cast<std::int32_t>(seconden);
  const TDatumTijd moment = DatumTijdPlusSec(n.UTDatum, n.UTTijd, sec);
  x.UTDatum = moment.datum;
  x.UTTijd = moment.tijd;
  x.BerekenJD();
  x.BewaardUT = x.UT;
  x.BerekenSterretijd();
  if (sekundair) {
    x.BerekenHuizen();
    x.Berekend = x.BerekenPlaneten();
    return x.Berekend;
  }
  if (!x.BerekenPlaneet(0)) {
    x.Berekend = false;
    return false;
  }
  Dirigeer(x, n);
  x.Berekend = true;
  return true;
}

}  // namespace orvan
