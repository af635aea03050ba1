#pragma once
// The selection of an in-sample control, prepared so that a replicate costs no chart calculation.
//
// A replicate re-pairs the records (Herkoppeling of research/Toetsen.h gives p): natal charts and
// events keep their birth date and take the clock time, the difference to Greenwich time and the
// place of record p[i] (Herkoppeld below); relationships keep partner A and take partner B of
// relationship p[i]. The replicate's chart of a date is then built from the position raster of that
// date (research/PositieRaster.h: bodies, nutation and obliquity interpolated at the universal time
// of the new moment) with sidereal time and houses of the new place calculated in full, and counted
// as the counting pass counts a chart (research/FilterTelling.h). An event's natal chart and both
// partner charts are calculated once, when the record is added.

#include <array>
#include <functional>
#include <vector>

#include "horoscope/THorData.h"
#include "research/HorTellingen.h"
#include "research/InSampleKontrole.h"
#include "research/PositieRaster.h"

namespace orvan {

class THoroskoop;

// The birth data of a re-paired record: the date (and its calendar) of `datum`, the clock time,
// its kind, the difference to Greenwich time and the place of `tijdPlaats`; the rest of `datum`.
THorData Herkoppeld(const THorData& datum, const THorData& tijdPlaats);

// What the counting of a chart reads of it: the calculator slots and the twelve cusps, degrees.
struct TKaartBeeld {
  std::array<double, 14> PlaLengte{};
  std::array<double, 13> Kusp{};  // [1..12]
  static TKaartBeeld Van(const THoroskoop& h);
  void Vul(THoroskoop& h) const;
};

struct TKontroleRecord {
  double Datum = 0;          // JD50 of 0h of the local date, in the record's calendar
  double Verschuiving = 0;   // days: the clock time minus the difference to Greenwich time
  double Breedte = 0;        // degrees, north positive
  float BreedteDm = 0;       // the same as entered (degrees.minutes), for the chart's place
  double Lengte = 0;         // degrees, east positive
  int Maand = 0;             // 1..12
  int Uur = 0;               // the clock hour as entered
  int Interval = -1;         // of the raster
  TKaartBeeld A;             // an event's natal chart; a relationship's partner A
  TKaartBeeld B;             // a relationship's partner B
};

class TKontroleSelectie {
 public:
  explicit TKontroleSelectie(int soort) : soort_(soort) {}

  // The record of a natal chart, of an event (with its calculated natal chart) or of a
  // relationship (both partner charts calculated). Safe on any thread.
  static TKontroleRecord Geboorte(const THorData& d);
  static TKontroleRecord Moment(const THorData& moment, const THoroskoop& natal);
  static TKontroleRecord Relatie(const THoroskoop& a, const THoroskoop& b);

  void Voeg(const TKontroleRecord& r) { records_.push_back(r); }
  // Whether the replicates of natal charts count the 30-degree distance classes (the planet
  // houses); without them those expected values stay 0. On by default.
  void ZetMetAfstanden(bool aan) { metAfstanden_ = aan; }
  int Soort() const { return soort_; }
  int Aantal() const { return static_cast<int>(records_.size()); }

  // After the last Voeg: the raster of every moment a date can be paired with, on `draden`
  // threads. False when one lies outside the ephemeris.
  bool BereidVoor(int draden);

  // The months and clock hours of the selection (kinds 0 and 1).
  TMaandUurVerdeling Verdeling() const;

  // The counters of the replicate of re-pairing p (record i with the time and place, or partner B,
  // of record p[i]), added to `t` without the aspect sums (BouwSommen), and its months and hours
  // to `v`. `kaart` and `kaartB` are the calling thread's work charts.
  void TelReplicaat(const std::vector<int>& p, THoroskoop& kaart, THoroskoop& kaartB,
                    THorTellingen& t, TMaandUurVerdeling& v) const;

  // The chart of record i at the time and place of record j, from the raster (kinds 0 and 1).
  void HerkoppeldeKaart(int i, int j, THoroskoop& kaart) const;

 private:
  int soort_;
  bool metAfstanden_ = true;
  std::vector<TKontroleRecord> records_;
  TPositieRaster raster_;
};

// `replicaten` replicates of the selection, replicate r re-paired with the seed
// kontrole.ReplicaatZaad(r) and counted with the aspect sums of `halveOrb` (BouwSommen), handed to
// the control in replicate order. On `draden` threads, each replicate on one of them: the result
// does not depend on their number. `voortgang` gets the replicates done after every batch.
// False when a replicate fails (the control is then incomplete).
bool TelReplicaten(const TKontroleSelectie& selectie, int replicaten, int draden, double halveOrb,
                   TInSampleKontrole& kontrole, const std::function<void(int)>& voortgang = {});

}  // namespace orvan
