#pragma once
// The base rates of the condition blocks of an interpretation file: for every block the number of
// charts of a set (the selected natal records of a database, or a reference database) for which
// it holds, so that a rule that holds for nearly every chart, or for none, shows itself before it
// goes into a reading. The counting itself is done over a database (research/BasisFrequenties.h);
// this is the result and its report.

#include <cstdint>
#include <string>
#include <vector>

#include "reports/InterpretatieKontrole.h"

namespace orvan {

class TRTFUitBestand;

// Help context of the base-rate report.
inline constexpr std::int32_t HelpBasisFrequenties = 6010;

// A block holds "nearly always" from this share on; "never" is a count of 0.
inline constexpr double BasisVaakGrens = 0.9;

struct TBlokFrequentie {
  TVoorwaardeBlok Blok;
  std::int64_t Geldt = 0;  // charts for which the block holds (0 for a block with an error)
};

struct TBasisFrequenties {
  std::string Bestand;          // the interpretation file
  std::string Databank;         // the database's name
  bool Referentie = false;      // every record of the reference database, not a selection
  std::int64_t Records = 0;     // records read
  std::int64_t Kaarten = 0;     // charts calculated and evaluated: the denominator
  std::vector<TBlokFrequentie> Blokken;
};

// The mark of a block: "!" holds for at least BasisVaakGrens of the charts, "0" for none, "?" has
// an error, "" otherwise.
std::string BasisMerk(const TBlokFrequentie& b, std::int64_t kaarten);

// The share of a block as plain text: "  8.4 % (842 of 10000)  Sun in Aries", the first condition
// line followed, for a block of several, by " (+2)" and, when one compares a counter, by " (%)".
std::string BasisFrequentieRegel(const TBlokFrequentie& b, std::int64_t kaarten);
// The same with the mark and the line number in front: "! Line    12: ...".
std::string BasisRapportRegel(const TBlokFrequentie& b, std::int64_t kaarten);

// The report: title, file, database, n and the method, the numbers of blocks that hold never and
// nearly always, then one line per block in file order.
void SchrijfBasisFrequenties(const TBasisFrequenties& f, TRTFUitBestand& uit);

}  // namespace orvan
