#pragma once
// Body positions of many moments from a few calculated ones. The planet calculator gives the
// fourteen slots (geocentric ecliptic longitude of the true equinox of date and ecliptic latitude,
// degrees), the nutation
// in longitude and the true obliquity (degrees) at nodes every 3 hours of universal time, on one
// grid of JD50 multiples of 1/8 day; only the nodes that the registered intervals need are
// calculated, each once however many intervals share it. A moment inside a registered interval is
// then interpolated with the 4-point Lagrange formula over the two nodes before and the two after
// it, longitudes and right ascensions unwrapped across 0 degrees. Right ascension and declination
// are converted at the nodes (with the node's obliquity) and interpolated like the longitudes, so
// that a moment needs no trigonometry for them.
//
// Accuracy: the error of the cubic is h^4/24 * |f''''| * 9/16 at most, h = 1/8 day. The Moon's
// largest term (6.3 degrees, period 27.55 days) gives about 1e-7 degree, the true node and the
// nutation terms less; the raster test measures the largest deviation against full calculations.
//
// The nodes are calculated on worker threads (research/Werkploeg.h); reading is safe on any number
// of threads at once.

#include <array>
#include <cstdint>
#include <vector>

namespace orvan {

// The values of one moment (universal time).
struct TRasterWaarden {
  std::array<double, 14> Lengte{};  // calculator slots 0..13, 0 <= x < 360
  std::array<double, 14> Breedte{};  // calculator slots 0..13, ecliptic latitude
  std::array<double, 14> RA{};       // right ascension of date, 0 <= x < 360
  std::array<double, 14> Decl{};     // declination
  double Nutatie = 0;
  double Scheefheid = 0;
};

class TPositieRaster {
 public:
  // The distance of the nodes, days.
  static constexpr double Stap = 0.125;

  // Registers the moments van..tot (JD50, UT, van <= tot); the number of the interval.
  int VoegInterval(double van, double tot);
  // Calculates every node the intervals need on `draden` threads. False when a node lies outside
  // the calculator's range or its ephemeris files.
  bool Bereken(int draden);
  // The values at jd50 (UT) of interval `interval`; a moment outside it is taken at its nearest end.
  void Waarden(int interval, double jd50, TRasterWaarden& uit) const;

  std::size_t AantalKnopen() const { return knopen_.size(); }

 private:
  // 14 longitudes, nutation, obliquity, 14 latitudes, 14 right ascensions, 14 declinations.
  static constexpr int Waarden_ = 58;
  static constexpr int Breedtes_ = 16;  // the first latitude
  static constexpr int RAs_ = 30;       // the first right ascension
  static constexpr int Decls_ = 44;     // the first declination
  struct TInterval {
    std::int64_t eerste = 0;  // the first grid index of the interval
    std::int64_t laatste = 0;
    std::size_t plek = 0;     // the position of `eerste` among the nodes
  };
  std::vector<TInterval> intervallen_;
  std::vector<std::int64_t> knopen_;  // grid indices, ascending
  std::vector<double> waarden_;       // Waarden_ per node
};

}  // namespace orvan
