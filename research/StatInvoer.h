#pragma once
// What the statistical overview is written from: the counters of the selection (and of the
// reference database or an in-sample control), the property statistics, the filter summaries and
// the settings in force. The orchestration fills it from the database, the filters and the
// settings; the writers only read it.

#include <cstdint>
#include <string>
#include <vector>

#include "research/HorTellingen.h"
#include "research/InSampleKontrole.h"
#include "research/TijdAudit.h"

namespace orvan {

// One property over the selection, as EigStatistiek of the table gives it.
struct TEigenschapStatistiek {
  std::string Naam;
  int Aantal = 0;
  double Minimum = 0;
  double Maximum = 0;
  double Gemiddelde = 0;
  double StandaardAfwijking = 0;
};

// One row of the aspect table in force.
struct TAspektDefinitie {
  std::string Naam;  // in the current language; trailing blanks are dropped when written
  double Hoek = 0;   // exact angle, degrees
  double Orb = 0;    // own orb, degrees
};

struct TStatInvoer {
  int Soort = 0;  // 0 natal, 1 events, 2 relationships
  const THorTellingen* Waargenomen = nullptr;  // the current selection; required
  // Expected values: from the reference database's selection when set, else from the in-sample
  // control when set (the control wins when both are given); neither: no expected values.
  const THorTellingen* Referentie = nullptr;
  const TInSampleKontrole* Kontrole = nullptr;
  // Property statistics in field order; empty when the table has no property fields.
  std::vector<TEigenschapStatistiek> Eigenschappen;
  // Beschrijving of the natal filter (written for kinds 1 and 2) and of the kind's own filter:
  // lines ended by "\r", braces of the criterion written "\'7b" and "\'7d".
  std::string GebFilterBeschrijving;
  std::string FilterBeschrijving;
  // Database names without extension, and their record counts (-1: not known).
  std::string Databank;
  std::string RefDatabank;
  int DatabankRecords = -1;
  int RefDatabankRecords = -1;
  bool PlaneetHuizen = false;  // the planet-house option
  TTijdAudit TijdAudit;        // the birth times of the selection (natal and event kinds)
  // Settings in force.
  int HuisSysteem = 5;
  std::vector<TAspektDefinitie> AspektTabel;
  double TransitOrb = 1;
  bool OokKuspen = false;  // cusps 2, 3, 11, 12 take part in pairs
};

// The expected values of a report: E = R / n_ref * n for a reference, E = sum / R for an in-sample
// control. Leeg when the reference counted no charts (n_ref = 0) or the control has no replicates:
// no cell has an expected value then (the accessors give 0).
class TVerwachting {
 public:
  explicit TVerwachting(const TStatInvoer& invoer);
  bool Actief() const { return referentie_ != nullptr || som_ != nullptr; }
  bool Leeg() const { return leeg_; }
  bool IsKontrole() const { return som_ != nullptr; }

  // The expected value of one cell, indexed as the counters of THorTellingen.
  double Teken(int object, int teken) const {
    return Cel([&](const auto& b) { return b.Tekens[object][teken]; });
  }
  double Huis(int object, int huis) const {
    return Cel([&](const auto& b) { return b.Huizen[object][huis]; });
  }
  double Aspekt(int i, int j, int kolom) const {
    return Cel([&](const auto& b) { return b.Aspekten[i][j][kolom]; });
  }
  double AspektTotaal(int kolom) const {
    return Cel([&](const auto& b) { return b.AspektTotalen[kolom]; });
  }
  double Afstand(int r, int o, int klasse) const {
    return Cel([&](const auto& b) { return b.Afstanden[r][o][klasse]; });
  }
  double Sektor(int object, int sektor) const {
    return Cel([&](const auto& b) { return b.Sektoren[object][sektor]; });
  }

 private:
  template <typename F>
  double Cel(F f) const {
    if (leeg_) return 0;
    if (som_) return static_cast<double>(f(*som_)) * factor_;
    if (referentie_) return static_cast<double>(f(*referentie_)) * factor_;
    return 0;
  }

  const THorTellingen* referentie_ = nullptr;
  const THorSommen* som_ = nullptr;
  double factor_ = 0;
  bool leeg_ = false;
};

// Whether object 1..25 takes part in pair counts: 1..14 and 23, and 15, 16, 24, 25 with ookKuspen.
bool DoetMeeInParen(int object, bool ookKuspen);

}  // namespace orvan
