#pragma once
// The synastry aspects of two charts: every aspect object of chart A against every aspect object
// of chart B, in both orders, with own orbs, in the current language. The lines are laid out with
// blanks for the fixed-pitch font.

namespace orvan {

class THoroskoop;
class TRTFUitBestand;

// Writes the list into the open report; the caller opened it, set the footer and closes it. Both
// charts are calculated. Without any aspect the list stays empty.
void PartnerAspektRapport(const THoroskoop& a, const THoroskoop& b, TRTFUitBestand& rapport);

}  // namespace orvan
