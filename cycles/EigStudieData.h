#pragma once
// The data pass of the property study: for every selected record of a table that has a value of
// one property, the angle of a cycle in its chart against that value, written as the data file
// the cycle fitter reads (TFitter::LeesData):
//
//   DATABASE - PROPERTY vs. A[-B]      (" vs. transit " for events)
//   1 N
//   N lines "%8.3f %g 1": the angle in degrees 0..360, the value, sigma 1
//
// The angle is the ecliptic longitude of object A, or with B not 0 the longitude of A less that of
// B brought into 0..360. Natal: every selected natal record. Events: for every selected natal
// record (in the natal table's order) each of its selected events; A from the event's chart, B from
// the natal chart. Relationships: every selected relationship; A from partner A's chart, B from
// partner B's. The property is the one of the kind's own table.
//
// The records are read in batches on the calling thread and their charts calculated on worker
// threads, each with its own charts and calculator; the file does not depend on the number of
// threads. While the pass runs the events are not limited to selected natal records
// (AlleenMetGeboorte off) and the event table's filter text is cleared; both are restored when the
// pass ends, whichever way. No Qt here: progress and aborting go through a callback.

#include <functional>
#include <string>

namespace orvan {

class TPelqTabel;
class TQ4DataModule;

inline constexpr int StudieGeboorten = 0;
inline constexpr int StudieGebeurtenissen = 1;
inline constexpr int StudieRelaties = 2;

// The work files of the study, all in the program's temporary folder.
inline constexpr const char* StudieDataBestand = "temp.dta";
inline constexpr const char* StudieLijstBestand = "s.txt";
inline constexpr const char* StudieHistogramBestand = "s.bmp";
inline constexpr const char* StudieParameterBestand = "fitparameters.txt";
// The program's temporary folder + `naam`.
std::string StudieBestand(const char* naam);

struct TStudieVraag {
  int Soort = StudieGeboorten;   // StudieGeboorten, StudieGebeurtenissen or StudieRelaties
  std::string Eigenschap;        // a property of the kind's table
  int A = 1;                     // object 1..25
  int B = 0;                     // object 1..25, or 0: the plain longitude of A
  int Draden = 0;                // worker threads; 0 = one per core
  int BatchGrootte = 1024;       // records read per batch
};

struct TStudieUitkomst {
  std::string Titel;             // line 1 of the file
  int AantalRegels = 0;          // data lines written
  int NietBerekend = 0;          // records with a value whose chart did not calculate
  bool Afgebroken = false;       // the callback stopped the pass; the file holds what was gathered
  std::string Fout;              // why nothing was written
};

// Called on the calling thread before the first batch and after each one with the records done
// and the total; false stops the pass.
using TStudieVoortgang = std::function<bool(int klaar, int totaal)>;

// The table of kind `soort`: the natal, event or relationship table of `dm`.
TPelqTabel& StudieTabel(TQ4DataModule& dm, int soort);

// The title of the data file: database name + " - " + property + " vs. " (" vs. transit " for
// events) + the name of A, or of A + "-" + B.
std::string StudieTitel(const std::string& databank, const std::string& eigenschap, int soort, int a, int b);

// The angle of the cycle (a, b) for the longitudes of A and of B: lengteA, or with b not 0
// lengteA - lengteB in 0..360 degrees.
double StudieHoek(double lengteA, double lengteB, int b);

// Runs the pass over the open database of `dm` and writes `bestand` whole (or not at all). True
// when the file was written, also after an abort (uitkomst.Afgebroken); false with uitkomst.Fout
// when the request is invalid (no open database, no such property, objects out of range) or the
// file could not be written.
bool MaakStudieData(TQ4DataModule& dm, const TStudieVraag& vraag, const std::string& bestand,
                    const TStudieVoortgang& voortgang, TStudieUitkomst& uitkomst);

}  // namespace orvan
