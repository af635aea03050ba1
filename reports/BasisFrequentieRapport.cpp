/*
 * Turns the counted base rates of the condition blocks of an interpretation file into text and
 * into an RTF report. BasisMerk classifies a block by its count against the number of charts.
 * BasisFrequentieRegel and BasisRapportRegel build on it one plain line per block.
 * SchrijfBasisFrequenties sets margins and fonts on the open report, writes the header and the
 * tallies of the marks, and then writes those block lines in a fixed-width font. The file name
 * also goes into the footer.
 */
#include "reports/BasisFrequentieRapport.h"

#include <cstdio>

#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

std::string Vet(const std::string& tekst) {
  return TRTFUitBestand::Vet(true) + RtfTekst(tekst) + TRTFUitBestand::Vet(false);
}

// "8.4 % (842 of 10000)"; "-" for a set without charts.
std::string Aandeel(std::int64_t geldt, std::int64_t kaarten) {
  char s[96];
  // The check comes before the division, so a set without charts is never divided by; with 842 of
  // 10000 the share prints as "  8.4 %".
  if (kaarten <= 0) return "-";
  std::snprintf(s, sizeof s, "%5.1f %% (%lld %s %lld)", 100.0 * static_cast<double>(geldt) / static_cast<double>(kaarten),
                static_cast<long long>(geldt), Vertaal("BasisFreqVan").c_str(),
                static_cast<long long>(kaarten));
  return s;
}

std::string EersteVoorwaarde(const TVoorwaardeBlok& b) {
  std::string eerste;
  for (const std::string& v : b.Voorwaarden)
    if (!v.empty()) {
      eerste = v;
      break;
    }
  // Only the first non-empty condition is shown, with a count of the others: three conditions give
  // " (+2)"; if every condition is empty only the suffixes remain.
  if (b.Voorwaarden.size() > 1) eerste += " (+" + std::to_string(b.Voorwaarden.size() - 1) + ")";
  if (b.MetVariabelen) eerste += " (%)";
  return eerste;
}

}  // namespace

std::string BasisMerk(const TBlokFrequentie& b, std::int64_t kaarten) {
  // The order matters: an error wins over every count, and with no charts a block gets no mark
  // even when its count is 0.
  if (b.Blok.Fout) return "?";
  if (kaarten <= 0) return "";
  if (b.Geldt == 0) return "0";
  // With 10000 charts a count of 9000 reaches 0.9 × 10000 and gives "!", while 8999 gives "".
  if (static_cast<double>(b.Geldt) >= BasisVaakGrens * static_cast<double>(kaarten)) return "!";
  return "";
}

std::string BasisFrequentieRegel(const TBlokFrequentie& b, std::int64_t kaarten) {
  const std::string aandeel = b.Blok.Fout ? Vertaal("BasisFreqFoutKort") : Aandeel(b.Geldt, kaarten);
  return aandeel + "  " + EersteVoorwaarde(b.Blok);
}

std::string BasisRapportRegel(const TBlokFrequentie& b, std::int64_t kaarten) {
  char kop[64];
  // "%-2s" pads the mark to two columns, so the line numbers of marked and unmarked blocks stay
  // aligned.
  std::snprintf(kop, sizeof kop, "%-2s%s %5d: ", BasisMerk(b, kaarten).c_str(), Vertaal("IntRegel").c_str(),
                b.Blok.RegelNummer);
  return kop + BasisFrequentieRegel(b, kaarten);
}

void SchrijfBasisFrequenties(const TBasisFrequenties& f, TRTFUitBestand& uit) {
  uit.Marges(15, 0, 15, 10);
  uit.Voettekst(RtfTekst(f.Bestand), true);
  uit.Letter(LetterArial, 10);
  uit.Regels(Vet(Vertaal("BasisFreqTitel")));
  uit.Regels(" ");
  uit.Letter(LetterArial, 8);
  uit.Regels(Vet(Vertaal("BasisFreqBestand") + ": ") + RtfTekst(f.Bestand));
  uit.Regels(Vet(Vertaal(f.Referentie ? "RefDatabank" : "HorDatabase") + ": ") + RtfTekst(f.Databank) +
             RtfTekst(" (" + Vertaal(f.Referentie ? "BasisFreqAlle" : "BasisFreqSelectie") + ")"));
  uit.Regels(Vet("n = " + std::to_string(f.Kaarten)) + RtfTekst(" " + Vertaal("BasisFreqKaarten")));
  // Records beyond Kaarten were read but gave no evaluated chart, so they are not part of the
  // denominator.
  if (f.Records > f.Kaarten)
    uit.Regels(RtfTekst(std::to_string(f.Records - f.Kaarten) + " " + Vertaal("BasisFreqNietBerekend")));
  uit.Regels(RtfTekst(Vertaal("BasisFreqMethode")));
  uit.Regels(" ");
  // The tallies reuse BasisMerk, so they always agree with the marks in the block lines; with 0
  // charts both tallies are 0.
  int nooit = 0, vaak = 0, fout = 0;
  for (const TBlokFrequentie& b : f.Blokken) {
    const std::string m = BasisMerk(b, f.Kaarten);
    nooit += m == "0";
    vaak += m == "!";
    fout += m == "?";
  }
  uit.Regels(RtfTekst(Vertaal("BasisFreqBlokken") + ": " + std::to_string(f.Blokken.size())));
  uit.Regels(RtfTekst("0  " + Vertaal("BasisFreqNooit") + ": " + std::to_string(nooit)));
  uit.Regels(RtfTekst("!  " + Vertaal("BasisFreqVaak") + ": " + std::to_string(vaak)));
  if (fout > 0) uit.Regels(RtfTekst("?  " + Vertaal("BasisFreqFout") + ": " + std::to_string(fout)));
  uit.Regels(" ");
  uit.Letter(LetterCourier, 7.5);
  for (const TBlokFrequentie& b : f.Blokken) uit.Regels(RtfTekst(BasisRapportRegel(b, f.Kaarten)));
}

}  // namespace orvan
