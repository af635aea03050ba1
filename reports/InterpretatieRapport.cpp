/*
 * Writes the frame of an interpretation report and hands the work to the run for its kind. Kaart1
 * and Kaart2 choose the two charts a chart kind is run on. The list kinds instead read the file
 * and pass the period list of the natal chart to InterpreteerLijstRegels. SchrijfInterpretatie
 * checks every precondition before writing anything, then writes the alignment, font, footer and
 * bold title, and only then runs the file.
 */
#include "reports/InterpretatieRapport.h"

#include <cctype>

#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "reports/InterpretatieLijst.h"
#include "reports/TransitRapporten.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

bool IsLijstSoort(char soort) { return soort == 't' || soort == 's' || soort == 'p'; }

THoroskoop* Kaart1(char soort, const TInterpretatieBron& b) {
  // Without a natal chart no kind has a first chart, 'K' included.
  if (!b.natal) return nullptr;
  switch (soort) {
    case 'R': case 'O': return b.natal;
    // The transit, progression and direction charts come from the natal chart. The list kinds get
    // nullptr here.
    case 'T': return &b.natal->Transit();
    case 'S': return &b.natal->SekProg();
    case 'P': return &b.natal->PrimDir();
    case 'K': return b.komposiet;
    default: return nullptr;
  }
}

THoroskoop* Kaart2(char soort, const TInterpretatieBron& b) {
  switch (soort) {
    case 'O': return b.partner;
    case 'K': return b.komposiet;
    // Every other kind, the list kinds included, has the natal chart as its second chart.
    default: return b.natal;
  }
}

}  // namespace

bool IsInterpretatieSoort(char soort) {
  switch (soort) {
    case 'R': case 'T': case 'S': case 'P': case 'O': case 'K': case 't': case 's': case 'p':
      return true;
    default:
      return false;
  }
}

char BestandSoort(char soort) {
  // The cast to unsigned char keeps toupper defined for characters with the high bit set. 't'
  // becomes 'T', so a list kind reads the files of its chart kind.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(soort)));
}

std::string InterpretatieExtensie(char soort) {
  // The kind's file letter followed by the TaalKode text, so 't' and 'T' share one extension.
  return std::string(1, BestandSoort(soort)) + TaalKode("EN");
}

std::string InterpretatieTitel(char soort, const TInterpretatieBron& b) {
  std::string naam;
  // A missing chart gives an empty name part rather than a failure. An unknown kind gives only the
  // translated word and ": ".
  switch (soort) {
    case 'R':
      naam = b.natal ? b.natal->Naam() : std::string();
      break;
    case 'T': case 'S': case 'P':
      naam = b.natal ? LijstTitel(*b.natal, soort, false) : std::string();
      break;
    case 't': case 's': case 'p':
      naam = b.natal ? LijstTitel(*b.natal, BestandSoort(soort), true) : std::string();
      break;
    case 'O':
      naam = (b.natal ? b.natal->Naam() : std::string()) + " & " +
             (b.partner ? b.partner->Naam() : std::string());
      break;
    case 'K':
      naam = (b.komposiet ? b.komposiet->GegevensTekst() : std::string()) + "(" +
             Vertaal("Komposiet") + ")";
      break;
    default:
      break;
  }
  return Vertaal("Interpretatie") + ": " + naam;
}

std::string InterpretatieVoettekst(char soort, const TInterpretatieBron& b) {
  std::string tekst = b.natal ? b.natal->Naam() : std::string();
  // For 'K' the footer also shows the partner's name, not the composite's data.
  if (soort == 'O' || soort == 'K') tekst += " & " + (b.partner ? b.partner->Naam() : std::string());
  return tekst;
}

bool SchrijfInterpretatie(char soort, const TInterpretatieBron& bron, const std::string& pad,
                          TRTFUitBestand& rapport, TInterpretatieFout& fout) {
  // fout is cleared first, so an early return or a list run carries no error from an earlier call.
  fout = {};
  if (!IsInterpretatieSoort(soort) || !bron.natal) return false;
  THoroskoop* k1 = Kaart1(soort, bron);
  THoroskoop* k2 = Kaart2(soort, bron);
  // The list kinds need no chart pair; every other kind needs both charts chosen by Kaart1 and
  // Kaart2.
  if (!IsLijstSoort(soort) && (!k1 || !k2)) return false;
  // 'O' and 'K' also require the partner; for 'K' this is checked in addition to the composite.
  if ((soort == 'O' || soort == 'K') && !bron.partner) return false;

  rapport.Uitlijning(UitlijningUitgevuld);
  rapport.Letter(LetterArial, 10);
  rapport.Voettekst(RtfTekst(InterpretatieVoettekst(soort, bron)), true);
  rapport.Regels(TRTFUitBestand::Vet(true) + RtfTekst(InterpretatieTitel(soort, bron)) +
                 TRTFUitBestand::Vet(false));
  rapport.Regels(" ");
  if (IsLijstSoort(soort)) {
    std::vector<std::string> regels;
    // The read reason lands in fout.Bestand. True is still returned because the frame has already
    // been written.
    if (!LeesTekstRegels(pad, regels, fout.Bestand)) {
      Meldingen().Melding(Vertaal("Fout"), fout.Bestand, InterpretatieHelpSleutel);
      return true;
    }
    InterpreteerLijstRegels(Lijst(*bron.natal, BestandSoort(soort)), regels, rapport);
    return true;
  }
  // Interpreteer's error description replaces the cleared fout; any text written before an error
  // stays in the report.
  fout = Interpreteer(*k1, *k2, pad, rapport);
  return true;
}

}  // namespace orvan
