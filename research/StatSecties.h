#pragma once
// The table sections of the statistical overview, in report order (research/StatOverzicht.h).

#include <vector>

#include "reports/RTFBestanden.h"
#include "research/StatInvoer.h"
#include "research/ToetsRijen.h"

namespace orvan {

void SchrijfTekenposities(const TStatInvoer& invoer, const TVerwachting& v,
                          const std::vector<TToetsRij>& toetsen, TRTFUitBestand& uit);
void SchrijfHuisposities(const TStatInvoer& invoer, const TVerwachting& v,
                         const std::vector<TToetsRij>& toetsen, TRTFUitBestand& uit);
void SchrijfAspekten(const TStatInvoer& invoer, const TVerwachting& v, TRTFUitBestand& uit);
void SchrijfPlaneethuizen(const TStatInvoer& invoer, const TVerwachting& v, TRTFUitBestand& uit);

// The aspect lists of the sum titles: " (" + the angles of the major (or minor) aspects + "°)".
// An aspect is minor when half the largest orb of the table is >= its orb.
std::string AspektLijst(const std::vector<TAspektDefinitie>& tabel, bool klein);

}  // namespace orvan
