#pragma once
// The sensitive points of a natal chart and the lists of transits, progressions and directions to
// them found by scanning the active period (BerekenLijst).

#include <cstdint>
#include <string>
#include <vector>

namespace orvan {

class TOrvanHoroskoop;

// A sensitive point: a position of the natal chart that a moving object can reach.
struct TGevPunt {
  double Positie = 0;        // degrees, 0 <= x < 360
  std::string Label;         // text of the point, blank-padded (16, or 21 with house numbers)
  bool Belangrijk = false;   // from a major aspect of a personal point
  bool ZonderHuis = false;   // contacts to this point show no natal house
  std::uint8_t Kusp = 0;     // the point is intermediate cusp 2..12 (0: another point)
};

// The label of the intermediate cusp point of house `huis`, blank-padded to `breedte` characters.
std::string KuspLabel(int huis, std::size_t breedte);

// Marks of the samples of a scan.
enum : std::uint8_t {
  MerkGeen = 0,
  MerkBegin = 1,
  MerkEinde = 2,
  MerkExakt = 3,
  MerkDichtst = 4,
  MerkOverbodig = 5,
  MerkAlBezig = 6,   // a contact already running at the period start, seen in the first sample only
};

// One in-orb sample of a scan.
struct TKladTransit {
  double Moment = 0;          // JD50 (UT)
  double Afwijking = 0;       // moving position minus point, -180 < x <= 180 degrees
  std::uint8_t Object = 0;    // moving object
  std::int16_t Punt = 0;      // index into the sensitive points
  std::uint8_t Merk = MerkGeen;
  bool Terug = false;         // an exact sample: the moving object passed the point backwards
};

// One line of a result list.
struct TTransit {
  double Moment = 0;          // first exact moment, else first closest, else the begin (JD50)
  bool Belangrijk = false;
  std::uint8_t Object = 0;    // moving object
  std::uint8_t Huis = 0;      // natal house of the point, 0 = none
  std::string Label;          // the point's label
  std::string Datums;         // begin[-end] [ (Exact: ...)] [ (Closest: ...)]
  // Not shown in the list: the point's position and the exact moments (JD50, interpolated
  // between the samples), for a refinement by VerfijnExakt.
  double PuntPositie = 0;
  std::vector<double> Exakt;
  // For a cusp point, the house each exact crossing enters (the cusp's own house when the moving
  // object passes it forwards, the house before when backwards); the label names the first.
  std::vector<std::uint8_t> ExaktHuis;
};

// The note after exact date `i` of a line: " (in house N)" when that crossing enters another house
// than the one the label names, else empty.
std::string ExaktHuisNotitie(const TTransit& lijn, std::size_t i);

// The settings of a scan beyond the object selection (the "show" options of the list dialogs).
struct TGevPuntKeuze {
  bool Majeure = true;
  bool Mineure = false;
  bool MetHuis = true;       // house numbers in the labels
  bool Intrede = false;      // sign ingresses
  bool Kuspen = true;        // intermediate cusps
  bool Midpunten = false;
};

// The age range of the birthday lists (kept for the run only): first and last age in years.
struct TVerjaardagBereik {
  std::int16_t Van = 0;
  std::int16_t Tot = 100;
};
extern TVerjaardagBereik VerjaardagBereik;

// Whether object 1..25 moves in the lists of `soort`: 'T' TraObj (objects 1..13 only), 'S'
// SekProgObj, 'P' PrimDirObj; false for any other kind or number.
bool ObjectGekozen(char soort, int object);

// Builds the sensitive points of the calculated natal chart `n` into n.GevPunten, unless they
// exist and `opnieuw` is false. Sorted by position.
void MaakGevPunten(TOrvanHoroskoop& n, bool majeure, bool mineure, bool metHuis, bool opnieuw,
                   bool intrede, bool kuspen, bool midpunten);

// The number of steps of a scan of `dagen` days for kind `soort` with step factor `factor`: the
// fastest selected object moves about 1/factor of TraOrb per step; at least 5.
std::int32_t AantalStappen(char soort, std::int32_t dagen, int factor);
// The number of steps that object `object` needs in a scan: for transits a step that fits the
// object's own speed (it moves about 1/factor of TraOrb per step), for progressions and directions
// AantalStappen of the kind. The scan samples the object at least this often (at most twice).
std::int32_t AantalStappenObject(char soort, int object, std::int32_t dagen, int factor);

// The lines of the in-orb samples of one scan (passes from sorting to the sorted lines).
// `vroeg` and `laat` bound the classification of lone closest approaches, `venster` is the
// largest distance in days of neighbouring samples. `datumTekst` writes a moment.
std::vector<TTransit> MaakLijnen(std::vector<TKladTransit> monsters,
                                 const std::vector<TGevPunt>& punten, const TOrvanHoroskoop& n,
                                 double venster, double vroeg, double laat);

// Scans the active period for contacts of kind 'T', 'S' or 'P'; the result is in Lijst (n, soort).
// An existing list is kept unless `opnieuw`. The transit chart takes the period data for the scan
// and gets its own data back in every case. False when the user aborted or a chart failed (the
// list is then empty), without a period of at least one day, or for an unknown kind.
bool BerekenLijst(TOrvanHoroskoop& n, char soort, bool opnieuw);

// The exact moments of a line of kind 'T', 'S' or 'P' refined by the zero finder of the
// constellation search (FunktBew) on the moving object's longitude against the point; a moment
// where the finder does not converge nearby stays interpolated. The progression and direction
// charts are calculated again afterwards when they were calculated.
std::vector<double> VerfijnExakt(TOrvanHoroskoop& n, char soort, const TTransit& lijn);

// The result list of kind 'T', 'S' or 'P' (the transit list for any other letter).
std::vector<TTransit>& Lijst(TOrvanHoroskoop& n, char soort);

}  // namespace orvan
