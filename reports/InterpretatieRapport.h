#pragma once
// The report frame of an interpretation: title, footer and the run of the kind.
//
// Kinds: 'R' the natal chart (chart 1 = chart 2 = natal); 'T', 'S', 'P' the transit, progression
// or direction chart of the event against the natal chart; 'O' the natal chart (partner A)
// against the partner chart (B); 'K' the composite chart against itself; 't', 's', 'p' the
// transit, progression or direction list of the active period (a list run).

#include <string>

#include "reports/InterpretatieBestand.h"

namespace orvan {

class THoroskoop;
class TOrvanHoroskoop;

// The charts of an interpretation. The charts the kind uses must be calculated, a period list
// scanned (BerekenLijst); `partner` is needed for 'O' and 'K', `komposiet` for 'K'.
struct TInterpretatieBron {
  TOrvanHoroskoop* natal = nullptr;
  TOrvanHoroskoop* partner = nullptr;
  THoroskoop* komposiet = nullptr;
};

// Whether `soort` is one of the ten kinds.
bool IsInterpretatieSoort(char soort);
// The kind letter of the files of a kind: the list kinds use the files of their upper-case kind.
char BestandSoort(char soort);
// The file extension of a kind in the current language: "RNL", "TEN", ...
std::string InterpretatieExtensie(char soort);

// The title: "Interpretatie" + ": " + the chart's name, the list title, the partners' names or the
// composite's data text with "(Komposiet)".
std::string InterpretatieTitel(char soort, const TInterpretatieBron& bron);
// The footer: the natal name, with " & " and the partner's name for 'O' and 'K'.
std::string InterpretatieVoettekst(char soort, const TInterpretatieBron& bron);

// Writes the frame and runs the file `pad` of the kind into the open report. False when a chart
// the kind needs is missing (nothing is written). `fout` describes an error of the run; the text
// written before it stays in the report.
bool SchrijfInterpretatie(char soort, const TInterpretatieBron& bron, const std::string& pad,
                          TRTFUitBestand& rapport, TInterpretatieFout& fout);

}  // namespace orvan
