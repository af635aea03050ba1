/*
 * Turns a chart's entered data into positions and serves them by object number. Bereken runs
 * BerekenUT (clock time to UT), BerekenJD (day numbers through ZetJD), the range check
 * MomentBerekenbaar, sidereal time, houses, the fourteen calculator slots and the distributions,
 * in that order: the houses need the obliquity and sidereal time, and the distributions need cusps
 * and bodies. BerekenMoment joins the same chain at a given UT day number. The accessors map
 * object numbers onto the slot arrays, the cusp arrays and the sign starts, and Draai rotates
 * between ecliptic and equatorial coordinates in both directions.
 */
#include "horoscope/THoroskoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/RwHsCalc.h"
#include "astro/Rwplcalc.h"
#include "astro/WiskFies.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/Utf8Tekst.h"
#include "time_place/KonvUtil.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

namespace {

inline constexpr std::int32_t SecPerDag = 86400;
inline constexpr std::size_t PlaatsKopLengte = 37;   // place name and " (", in characters

// "52°22'N": whole degrees of |d.mm|, the degree sign, two-digit minutes, "'" and the direction.
std::string Coordinaat(double dm, const char* sleutel) {
  // The value is degrees.minutes, so its two decimals are the minutes: -4.53 gives 453, printed as
  // 4 and 53. The sign is dropped here because the direction key carries it.
  const long honderdsten = std::lround(std::fabs(dm) * 100.0);
  char buf[48];
  // "\xC2\xB0" is the degree sign in UTF-8.
  std::snprintf(buf, sizeof buf, "%ld\xC2\xB0%02ld'", honderdsten / 100, honderdsten % 100);
  return buf + Vertaal(sleutel);
}

}  // namespace

// Qualified call: during construction only the base Wis can run, whatever a derived class
// overrides.
THoroskoop::THoroskoop(char soort) : Soort(soort) { THoroskoop::Wis(); }

THoroskoop::~THoroskoop() = default;

std::string THoroskoop::Naam() const { return Data.Name; }

void THoroskoop::BerekenJD() {
  const double jd50 = JulDag50(UTDatum.Maand, UTDatum.Dag, UTDatum.Jaar, Data.GregKal,
                               TijdInUren(UTTijd));
  ZetJD(jd50);
  // The date is rewritten as the Gregorian date of the moment, so a Julian-calendar entry changes
  // its date fields here; UTTijd is left as it is.
  const TJDDatum d = DatumUitJD50(true, jd50);
  UTDatum = {d.dag, d.maand, d.jaar};
}

void THoroskoop::BerekenSterretijd() {
  // Apparent sidereal time needs nutation and obliquity, so they are taken first, at ET.
  PlaCalculator().NutatieEnScheefheid(ET, Nutatie, Scheefheid);
  // The place's longitude is stored as d.mm and is converted to degrees first.
  Sterretijd = LokaleSterrentijd(Nutatie, Scheefheid, UT, DmInGraden(Data.Plaats.Lengte));
}

void THoroskoop::BerekenHuizen() {
  // Uses Scheefheid and Sterretijd, so BerekenSterretijd must have run.
  const THuizen h = Huizen(HuisSysteemLetter(Instellingen.HuisSys), HuisIteraties, Scheefheid,
                           DmInGraden(Data.Plaats.Breedte), Sterretijd);
  for (int i = 1; i <= 12; ++i) {
    Kusp[static_cast<std::size_t>(i)] = h.Kusp(i);
    // Cusps lie on the ecliptic, hence latitude 0 for their equatorial coordinates.
    EklNaarEkw(h.Kusp(i), 0.0, KuspRA[static_cast<std::size_t>(i)],
               KuspDecl[static_cast<std::size_t>(i)]);
  }
  Porphyrius = h.Porphyrius;
  MCICVerwisseld = h.MCICVerwisseld;
}

void THoroskoop::Wis() {
  // Only the flags and the data are reset; positions, cusps and moment fields keep their old
  // values.
  Berekend = false;
  Geladen = false;
  MCICVerwisseld = false;
  Data = THorData{};
}

std::string THoroskoop::PlaatsTekst() const {
  const PlaatsRec& p = Data.Plaats;
  // Latitude 0 counts as north and longitude 0 as east. The name with " (" goes through KnipTekens
  // with PlaatsKopLengte.
  return KnipTekens(p.Naam + " (", PlaatsKopLengte) +
         Coordinaat(p.Breedte, p.Breedte >= 0 ? TaalSleutel("geoNB") : TaalSleutel("geoZB")) + ", " +
         Coordinaat(p.Lengte, p.Lengte >= 0 ? TaalSleutel("geoOL") : TaalSleutel("geoWL")) + ")";
}

std::string THoroskoop::KlokTekst() const {
  if (!Data.ClockTime) return {};
  return Vertaal("Klok") + ": " +
         DatumTijdTekst(HuidigeTaal, Data.Datum, Instellingen.Datuminvoermode, Data.Tijd);
}

std::string THoroskoop::GMTTekst() const {
  std::string tekst =
      "GMT : " + DatumTijdTekst(HuidigeTaal, UTDatum, Instellingen.Datuminvoermode, UTTijd);
  // "\xC2\xB1" is the plus-minus sign in UTF-8; a precision of 0 seconds adds nothing.
  if (TijdInSec(Data.Precisie) > 0) tekst += " \xC2\xB1" + TijdTekst(Data.Precisie);
  return tekst;
}

std::string THoroskoop::JulDatTekst() const {
  char jd[48];
  // JD50Verschuiving turns the JD50 day number into a Julian day.
  std::snprintf(jd, sizeof jd, "%12.5f", UT + JD50Verschuiving);
  return Vertaal("JulDat") + " (UT): " + jd + "; " + Vertaal("Sterretijd") + ":" +
         TijdTekst(UrenInTijd(Sterretijd));
}

std::string THoroskoop::GegevensTekst() const {
  std::string tekst = PlaatsTekst();
  if (Data.ClockTime) tekst += "\r\n" + KlokTekst();
  return tekst + "\r\n" + GMTTekst();
}

// The day roll-over is taken from the day number in the calendar of the data, so that a moment
// next to a leap day (28 February 1900 23:30 UT for 1 March 00:30 clock time one hour east of
// Greenwich; 29 February 1700 in the Julian calendar) lands on the right day.
void THoroskoop::BerekenUT() {
  if (!Data.ClockTime) {
    UTDatum = Data.Datum;
    UTTijd = Data.Tijd;
    return;
  }
  // Clock seconds minus the difference to Greenwich can be negative or a day or more, so whole
  // days and the rest are split off below.
  const std::int64_t sec =
      static_cast<std::int64_t>(TijdInSec(Data.Tijd)) - TijdInSec(Data.Verschil);
  std::int64_t dagen = sec / SecPerDag;
  std::int64_t rest = sec % SecPerDag;
  // Integer division truncates towards zero, so a negative rest is moved into the previous day.
  // Example: 00:30 clock time one hour east gives sec = -1800: dagen 0 and rest -1800 become dagen
  // -1 and rest 84600, which is 23:30 on the day before.
  if (rest < 0) {
    rest += SecPerDag;
    --dagen;
  }
  // On the same day the date is copied without a round trip through the day number.
  if (dagen == 0) {
    UTDatum = Data.Datum;
  } else {
    // The entered date is taken at noon in its own calendar, so adding whole days and converting
    // back with the same calendar lands inside the target day. The date stays in the data's
    // calendar until BerekenJD.
    const double middag = JulDag50(Data.Datum.Maand, Data.Datum.Dag, Data.Datum.Jaar, Data.GregKal,
                                   12.0);
    const TJDDatum d = DatumUitJD50(Data.GregKal, middag + static_cast<double>(dagen));
    UTDatum = {d.dag, d.maand, d.jaar};
  }
  UTTijd = SecInTijd(static_cast<std::int32_t>(rest));
}

bool THoroskoop::BerekenPlaneten() {
  for (int slot = 0; slot < AantalSlots; ++slot)
    if (!BerekenPlaneet(slot)) return false;
  return true;
}

bool THoroskoop::BerekenPlaneet(int slot) {
  double breedte = 0, snelheid = 0, afstand = 0, lengte = 0;
  // An invalid slot gets the same message as a calculator failure.
  if (slot < 0 || slot >= AantalSlots ||
      !PlaCalculator().Bereken(slot, StandaardOpties, breedte, snelheid, afstand, lengte, ET)) {
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("FoutEfem"), "");
    return false;
  }
  const auto s = static_cast<std::size_t>(slot);
  PlaLengte[s] = lengte;
  PlaBreedte[s] = breedte;
  PlaAfstand[s] = afstand;
  PlaSnelheid[s] = snelheid;
  EklNaarEkw(lengte, breedte, PlaRA[s], PlaDecl[s]);
  return true;
}

// A moment outside the calculator's range or the ephemeris files is refused before sidereal time,
// houses or bodies are calculated, with the message of a failing body; the chart keeps its values.
bool THoroskoop::MomentBerekenbaar() {
  // ET is derived from UT, so a non-finite UT is caught before the calculator is asked.
  if (std::isfinite(UT) && PlaCalculator().BinnenBereik(ET)) return true;
  Meldingen().Melding(Vertaal("Opgelet"), Vertaal("FoutEfem"), "");
  Berekend = false;
  return false;
}

bool THoroskoop::Bereken() {
  BerekenUT();
  BerekenJD();
  // Set before the range check, so it holds the attempted moment even when that moment is refused.
  BewaardUT = UT;
  if (!MomentBerekenbaar()) return false;
  BerekenSterretijd();
  BerekenHuizen();
  Berekend = BerekenPlaneten();
  // Distributions use cusps and bodies, so they run only after a full success.
  if (Berekend) Verdelingen();
  return Berekend;
}

// The property name is ignored in the base.
double THoroskoop::EigenschapWaarde(const std::string&, bool& nietGevonden, bool& heeftWaarde) {
  nietGevonden = false;
  heeftWaarde = false;
  return 0.0;
}

void THoroskoop::ZetJD(double jd50) {
  UT = jd50;
  ET = jd50 + DeltaT(jd50);
}

bool THoroskoop::BerekenMoment(double jd50) {
  ZetJD(jd50);
  if (!MomentBerekenbaar()) return false;
  // The range check comes before the date is rewritten, so a refused moment changes UT and ET but
  // leaves UTDatum and UTTijd as they were.
  const TDatumTijd dt = JD50InDatumTijd(true, jd50);
  UTDatum = dt.datum;
  UTTijd = dt.tijd;
  BewaardUT = UT;
  BerekenSterretijd();
  BerekenHuizen();
  Berekend = BerekenPlaneten();
  if (Berekend) Verdelingen();
  return Berekend;
}

// CalcKode maps the object to a slot; object 11 goes to the mean or the true node according to
// GebruikWareKnoop.
int THoroskoop::Slot(int object) { return CalcKode(object, Instellingen.GebruikWareKnoop); }

double THoroskoop::PlaneetWaarde(const std::array<double, AantalSlots>& waarden, int object) const {
  // Callers pass only objects 1..AantalPlaneten, the numbers that Slot accepts.
  return waarden[static_cast<std::size_t>(Slot(object))];
}

double THoroskoop::Lengte(int object) const {
  if (object >= 1 && object <= AantalPlaneten) return PlaneetWaarde(PlaLengte, object);
  if (object >= EersteKuspObject && object <= LaatsteKuspObject)
    return Kusp[static_cast<std::size_t>(object - EersteKuspObject + 1)];
  if (object >= EersteTekenObject && object <= LaatsteTekenObject)
    return (object - EersteTekenObject) * 30.0;
  return 0.0;
}

double THoroskoop::Breedte(int object) const {
  if (object >= 1 && object <= AantalPlaneten) return PlaneetWaarde(PlaBreedte, object);
  return 0.0;
}

double THoroskoop::Afstand(int object) const {
  if (object >= 1 && object <= AantalPlaneten) return PlaneetWaarde(PlaAfstand, object);
  return 0.0;
}

double THoroskoop::Snelheid(int object) const {
  if (object >= 1 && object <= AantalPlaneten) return PlaneetWaarde(PlaSnelheid, object);
  if (object == ObjLentepunt) return 0.0;   // the vernal point does not move
  // Every other object gets its typical daily motion from DagelijkseBeweging.
  return DagelijkseBeweging(object, true);
}

double THoroskoop::Rechteklimming(int object) const {
  if (object >= 1 && object <= AantalPlaneten) return PlaneetWaarde(PlaRA, object);
  if (object >= EersteKuspObject && object <= LaatsteKuspObject)
    return KuspRA[static_cast<std::size_t>(object - EersteKuspObject + 1)];
  return 0.0;
}

double THoroskoop::Declinatie(int object) const {
  if (object >= 1 && object <= AantalPlaneten) return PlaneetWaarde(PlaDecl, object);
  if (object >= EersteKuspObject && object <= LaatsteKuspObject)
    return KuspDecl[static_cast<std::size_t>(object - EersteKuspObject + 1)];
  return 0.0;
}

int THoroskoop::Huis(double lengte) const {
  // Norm360 brings the longitude into 0..360 before the arcs are tested. Example: with cusp 1 at
  // 100 and cusp 2 at 130, a longitude of 115 is in house 1. h % 12 + 1 closes house 12 with cusp
  // 1.
  const double x = Norm360(lengte);
  for (int h = 1; h <= 12; ++h)
    if (InBoog(x, Kusp[static_cast<std::size_t>(h)], Kusp[static_cast<std::size_t>(h % 12 + 1)]))
      return h;
  return 1;
}

// Houses 1..6 lie below the horizon, so a Sun there makes a night chart.
bool THoroskoop::IsNachtHoroskoop() const { return Huis(Lengte(ObjZon)) <= 6; }

double THoroskoop::ArabischPunt(int k) const {
  auto L = [this](int object) { return Lengte(object); };
  double a = 0.0;
  switch (k) {
    case 1: a = L(ObjMaan) - L(ObjZon); break;                  // fortune
    case 2: a = L(ObjZon) - L(ObjMaan); break;                  // spirit
    // Parts 3, 4, 6 and 9 use the finished longitudes of parts 1 and 2, each already reversed for
    // night and normalized, and their difference is reversed once more below.
    case 3: a = ArabischPunt(2) - ArabischPunt(1); break;       // friendship
    case 4: a = ArabischPunt(1) - ArabischPunt(2); break;       // despair
    case 5: a = ArabischPunt(1) - L(ObjSaturnus); break;        // loss of freedom
    case 6: a = L(ObjJupiter) - ArabischPunt(2); break;         // progress
    case 7: a = ArabischPunt(1) - L(ObjMars); break;            // courage
    case 8: a = L(ObjJupiter) - L(ObjZon); break;               // operations
    case 9: a = L(ObjJupiter) - ArabischPunt(1); break;         // success
    case 10: a = L(ObjSaturnus) - L(ObjZon); break;             // karma
    case 11: a = L(EersteKuspObject + 7) - L(ObjMaan); break;   // death: cusp 8 - Moon
    default: break;
  }
  // Part 11 is never reversed. Example: Ascendant 100, Sun 10, Moon 40 gives fortune 130 by day
  // and 70 by night.
  if (k >= 1 && k <= 10 && IsNachtHoroskoop()) a = -a;
  return Norm360(Ascendant() + a);
}

void THoroskoop::Verdelingen() {
  Element.fill(0.0f);
  Kruis.fill(0.0f);
  BovenHorizon = 0.0f;
  Oost = 0.0f;
  long totaal = 0;
  long planeten = 0;
  for (int i = 1; i <= TInstellingen::AantalGewichten; ++i) {
    const int object = AspektObject(i);
    const long w = Instellingen.Gewicht[static_cast<std::size_t>(i)];
    const double lengte = Lengte(object);
    // Sign index 0 is Aries. teken % 4 cycles fire, earth, air, water and teken % 3 cycles
    // cardinal, fixed, mutable: Cancer (3) counts as water (4) and cardinal (1).
    const int teken = Deelindex(lengte, 30.0, 11);
    Element[static_cast<std::size_t>(teken % 4 + 1)] += static_cast<float>(w);
    Kruis[static_cast<std::size_t>(teken % 3 + 1)] += static_cast<float>(w);
    totaal += w;
    // Only bodies count for the hemispheres: above the horizon is the arc from cusp 7 to cusp 1,
    // east is the arc from cusp 10 to cusp 4.
    if (object <= AantalPlaneten) {
      planeten += w;
      if (InBoog(lengte, Kusp[7], Kusp[1])) BovenHorizon += static_cast<float>(w);
      if (InBoog(lengte, Kusp[10], Kusp[4])) Oost += static_cast<float>(w);
    }
  }
  // Without weights the shares are undefined; they are then 0.
  for (float& e : Element) e = totaal > 0 ? e * 100.0f / static_cast<float>(totaal) : 0.0f;
  for (float& k : Kruis) k = totaal > 0 ? k * 100.0f / static_cast<float>(totaal) : 0.0f;
  BovenHorizon = planeten > 0 ? BovenHorizon * 100.0f / static_cast<float>(planeten) : 0.0f;
  Oost = planeten > 0 ? Oost * 100.0f / static_cast<float>(planeten) : 0.0f;
}

double THoroskoop::TweeDimHoek(const THoroskoop& ander, int a, int b) const {
  // The latitudes are included, so this is the angle on the sphere, not the difference of
  // longitudes.
  return HoekAfstand(Lengte(a), ander.Lengte(b), Breedte(a), ander.Breedte(b));
}

int THoroskoop::PlaneetHuis(const THoroskoop& ander, int a, int b) const {
  return 1 + TekenAfstand(Lengte(a), ander.Lengte(b));
}

void Draai(double lengte, double breedte, double eps, double& lengteUit, double& breedteUit) {
  const double se = SinG(eps), ce = CosG(eps);
  const double sl = SinG(lengte), cl = CosG(lengte);
  const double sb = SinG(breedte), cb = CosG(breedte);
  // The clamp keeps rounding just beyond ±1 out of asin's domain.
  breedteUit = RadGr * std::asin(std::clamp(sb * ce + cb * se * sl, -1.0, 1.0));
  // atan2 keeps the quadrant and Norm360 brings the result into 0..360. With a negative eps the
  // same formula rotates back.
  lengteUit = Norm360(RadGr * std::atan2(sl * ce * cb - sb * se, cl * cb));
}

void THoroskoop::EklNaarEkw(double lengte, double breedte, double& ra, double& decl) const {
  Draai(lengte, breedte, Scheefheid, ra, decl);
}

void THoroskoop::EkwNaarEkl(double ra, double decl, double& lengte, double& breedte) const {
  Draai(ra, decl, -Scheefheid, lengte, breedte);
}

}  // namespace orvan
