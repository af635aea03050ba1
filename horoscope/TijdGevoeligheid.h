#pragma once
// How a chart depends on the uncertainty of its birth time. A factor is a discrete property of the
// chart: the sign of an object, the house of a body, or the aspect between two objects. Over the
// window moment ± precision the chart is sampled at steps of TijdStap; where a factor's value differs
// between two samples, the moment of change is found by the exact-moment solver (FunktBew.h) on the
// angle that decides the factor (the object against the sign boundary, the body against the cusp,
// the separation against the edge of the orb), to well under a second.

#include <cstdint>
#include <functional>
#include <vector>

namespace orvan {

class THoroskoop;

// The sampling step of the window, days (one minute: a cusp turns a quarter degree in it).
inline constexpr double TijdStap = 1.0 / 1440.0;

enum class TFactorSoort : std::uint8_t {
  Teken,   // sign 0..11 of Object1 (bodies, cusps)
  Huis,    // house 1..12 of body Object1 in the chart's own houses
  Aspekt,  // aspect row 0..N (0 none; the sign of the direction dropped) between Object1 and Object2
};

// One change of a factor inside the window.
struct TFactorWissel {
  double UT = 0;   // the moment of change, JD50 (UT)
  int Van = 0;     // the value before it
  int Naar = 0;    // the value after it
};

struct TTijdFactor {
  TFactorSoort Soort = TFactorSoort::Teken;
  int Object1 = 0;
  int Object2 = 0;
  int Waarde = 0;                      // the value at the chart's own moment
  std::vector<TFactorWissel> Wissels;  // the changes inside the window, in time order
  bool Robuust() const { return Wissels.empty(); }
};

// The window over which a chart was followed, JD50 (UT).
struct TTijdVenster {
  double Begin = 0;
  double Moment = 0;
  double Eind = 0;
};

enum class TVensterUitkomst : std::uint8_t {
  Klaar,     // the whole window was followed
  Gestopt,   // the sample callback asked to stop
  Fout,      // the chart could not be calculated at some moment of the window
};

// The factors of the sensitivity report: the Moon's sign, the house of every body, the signs of
// the Ascendant and the MC, and the aspects of the Moon, the Ascendant and the MC with every object
// that takes part in aspects.
std::vector<TTijdFactor> GevoeligheidsFactoren();
// Every factor a criterion can read: the signs of the bodies and cusps, the houses of the bodies
// and the aspects between every two objects that take part in aspects.
std::vector<TTijdFactor> AlleTijdFactoren();

// The value of a factor in the calculated chart h.
int FactorWaarde(const THoroskoop& h, const TTijdFactor& f);

// The precision of the chart's birth time, days (0 or more).
double PrecisieDagen(const THoroskoop& h);

// Follows chart h (its data; calculated or not) over its moment ± `precisieDagen`: fills the value
// of every factor at the moment and its changes inside the window, and the window. `bijMonster`
// (optional) is called with h calculated at every sample (the window's start and end among them);
// returning false stops the walk (Gestopt). With a precision of 0 only the moment itself is
// calculated (and given to the callback). Afterwards h is calculated again at its own moment.
TVensterUitkomst VolgVenster(THoroskoop& h, double precisieDagen, std::vector<TTijdFactor>& factoren,
                             TTijdVenster& venster,
                             const std::function<bool(THoroskoop&)>& bijMonster = {});

// The moments at which a criterion must hold for it to hold over the whole window: the start, the
// end, every change of a factor, and the middle between two changes that lie within one sampling
// step of each other (a state shorter than a step that no sample saw). Sorted, without repeats.
std::vector<double> KontroleMomenten(const TTijdVenster& venster, const std::vector<TTijdFactor>& factoren);

}  // namespace orvan
