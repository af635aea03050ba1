#pragma once
// The statistical overview of the selected records of one table of the program's database: the
// selection is counted with the kind's filter (HorFilterGeb, HorFilterMom, HorFilterRel), the
// reference database of the settings with the kind's statistics filter in a data module of its own
// (research/TelReferentie.h), and the report written from those counts (research/StatOverzicht.h).
// The current database keeps its tables, selections and current records.

#include <cstdint>
#include <memory>
#include <string>

#include "research/HorTellingen.h"
#include "research/InSampleKontrole.h"
#include "research/StatInvoer.h"

namespace orvan {

class TRTFUitBestand;

struct TStatOpdracht {
  int Soort = 0;                // 0 natal, 1 events, 2 relationships
  bool MetReferentie = false;   // expected values from the reference database
  std::string RefMap;           // its folder; empty: the settings' reference database
  bool PlaneetHuizen = false;   // the planet-house tables
  // Expected values from the selection itself (the in-sample control) instead of a reference;
  // wins over MetReferentie. Replicates and the seed of the first one.
  bool MetKontrole = false;
  int Replicaten = 1000;
  std::uint64_t Zaad = 1;
};

// The counts a report is written from; TStatInvoer points into them.
struct TStatTellingen {
  std::unique_ptr<THorTellingen> Waargenomen = std::make_unique<THorTellingen>();
  std::unique_ptr<THorTellingen> Referentie = std::make_unique<THorTellingen>();
  std::unique_ptr<TInSampleKontrole> Kontrole;  // with MetKontrole
};

// The counts and the rest of the report's input. False (after the message; the current database's
// selections and current records as they were) when the number of replicates lies outside
// 1..MaxReplicaten (research/KontroleDoorloop.h), a count fails, or the reference is the current
// database or cannot be opened.
bool MaakStatInvoer(const TStatOpdracht& opdracht, TStatTellingen& tellingen, TStatInvoer& invoer);

// The whole report into `uit`, which the caller has started and closes. False as above.
bool MaakStatOverzicht(const TStatOpdracht& opdracht, TRTFUitBestand& uit);

}  // namespace orvan
