#pragma once
// The birth data of a second chart on the command line, with a prefix: --b-date DATE --b-time TIME
// (--b-ut | --b-diff H:M:S) [--b-julian] --b-lat LAT --b-long LONG [--b-name NAME] [--b-place NAME],
// typed as the options of orvan-cli chart. The time is taken as exact.

#include <string>

#include "cli/Opdrachten.h"

namespace orvan {
struct THorData;
}

namespace orvan::cli {

// The usage text of the options of prefix `v` ("a-" or "b-").
std::string PartnerGebruik(const std::string& v);

// Removes the options of prefix `v` from `args` and fills `data`; `standaardNaam` when no name is
// given. 0, or the exit status after the message naming the option.
int NeemPartner(const std::string& opdracht, TArgumenten& args, const std::string& v,
                const std::string& standaardNaam, THorData& data);

}  // namespace orvan::cli
