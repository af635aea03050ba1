#pragma once
// The text commands on the active charts (horoscope/AktieveHoroskopen.h) that the navigation
// page starts, and the pattern of every text command.

#include <cstdint>
#include <functional>
#include <string>

namespace orvan {

class TRTFUitBestand;

// Help context of the positions report window.
inline constexpr std::int32_t HelpPositieRapport = 3028;
// Help context of the sensitive points report window.
inline constexpr std::int32_t HelpGevPunten = 3050;
// Help context of the moment reports of the event.
inline constexpr std::int32_t HelpMomentRapport = 3173;
// Help context of the birth-time sensitivity report window.
inline constexpr std::int32_t HelpTijdGevoeligheid = 3032;
// Help contexts of the period lists and of the birthday lists.
inline constexpr std::int32_t HelpPeriodeLijst = 3210;
inline constexpr std::int32_t HelpVerjaardagLijst = 3220;

// A text command: a temporary report is opened, the footer `voettekst` (RTF text: the caller
// escapes names with RtfTekst) set with page numbers when it is not empty, `schrijf` writes the report, the report is closed and shown in the text
// output window at `helpKontekst`. False when the report could not be written (nothing is shown).
bool RapportOpdracht(const std::string& voettekst,
                     const std::function<void(TRTFUitBestand&)>& schrijf,
                     std::int32_t helpKontekst);
// As RapportOpdracht for a writer that may give up (a scan the user aborted): the report is shown
// only when `schrijf` returns true.
bool RapportOpdrachtIndienGeschreven(const std::string& voettekst,
                                     const std::function<bool(TRTFUitBestand&)>& schrijf,
                                     std::int32_t helpKontekst);

// The positions, aspects etc. of the active natal chart. The chart is calculated first when it is
// not; false when that fails (after the calculator's message) or the report cannot be written.
bool GebBerekOpdracht();

// The birth-time sensitivity of the active natal chart over its time ± precision. False when the
// chart cannot be calculated (after the calculator's message) or the report cannot be written.
bool GebTijdGevoeligheidOpdracht();

// The sensitive points of the active natal chart (calculated first when it is not) by the point
// kinds of the settings; with none of them chosen the warning "GeenGevPtnGeselekteerd" and no
// report (false).
bool GebGevPtnOpdracht();

// The moment report of the event's transits ('T'), progressions ('S') or directions ('P') against
// the natal chart, after the options dialog of the kind (cusp and ingress boxes hidden). False
// without an event, on Cancel, or when a chart cannot be calculated.
bool MomentOpdracht(char soort);

// The list of the kind over the active period, after its options dialog; a choice changed in the
// dialog scans the period again. Nothing is shown when the scan is aborted (false).
bool LijstOpdracht(char soort);

// The birthday list of progressions ('S') or directions ('P'), after its options dialog.
bool VerjaardagOpdracht(char soort);

}  // namespace orvan
