/*
 * Scales the counters of a reference or control into expected values, and decides which objects
 * enter pair counts.
 */
#include "research/StatInvoer.h"

#include "research/InSampleKontrole.h"

namespace orvan {

TVerwachting::TVerwachting(const TStatInvoer& invoer) {
  const double n = invoer.Waargenomen ? invoer.Waargenomen->Geteld : 0;
  // The control is tested first, so it wins when both sources are set.
  if (invoer.Kontrole) {
    som_ = &invoer.Kontrole->Som();
    const int r = invoer.Kontrole->Replicaten();
    leeg_ = r <= 0;
    factor_ = leeg_ ? 0 : 1.0 / r;
  } else if (invoer.Referentie) {
    referentie_ = invoer.Referentie;
    leeg_ = referentie_->Geteld <= 0;
    // Example: 200 selected charts against 1000 reference charts give factor 0.2, so a reference
    // cell of 50 expects 10.
    factor_ = leeg_ ? 0 : n / referentie_->Geteld;
  }
}

bool DoetMeeInParen(int object, bool ookKuspen) {
  if ((object >= 1 && object <= 14) || object == 23) return true;
  if (object == 15 || object == 16 || object == 24 || object == 25) return ookKuspen;
  return false;
}

}  // namespace orvan
