// The import audit of a CSV import as a rich-text report: what was refused and why, how the
// difference to Greenwich time of every stored record was found, the Julian dates, the likely
// duplicates and the share of times on the full and half hour.

#include <cstdio>

#include "database/CsvImport.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

std::string Procent(int deel, int geheel) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", geheel > 0 ? 100.0 * deel / geheel : 0.0);
  return buf;
}

void Kop(TRTFUitBestand& r, const std::string& tekst) {
  r.Letter(LetterArial, 11);
  r.Schrijf(TRTFUitBestand::Vet(true));
  r.Regels(RtfTekst(tekst));
  r.Schrijf(TRTFUitBestand::Vet(false));
  r.Letter(LetterArial, 10);
}

// A section: its heading with the count, then a line per record.
void Sectie(TRTFUitBestand& r, const std::string& sleutel, const std::vector<TCsvMelding>& meldingen) {
  Kop(r, Vertaal(sleutel) + ": " + std::to_string(meldingen.size()));
  for (const auto& m : meldingen) {
    std::string regel = "    " + Vertaal("CsvRegel") + " " + std::to_string(m.regel);
    if (!m.naam.empty()) regel += ": " + m.naam;
    if (!m.tekst.empty()) regel += " - " + m.tekst;
    r.Regels(RtfTekst(regel));
  }
  r.Regels("");
}

}  // namespace

std::string CsvAuditRtf(const TCsvAudit& a) {
  TRTFUitBestand r;
  r.Maak("");
  r.Letter(LetterArial, 14);
  r.Schrijf(TRTFUitBestand::Vet(true));
  r.Regels(RtfTekst(Vertaal("CsvAuditTitel")));
  r.Schrijf(TRTFUitBestand::Vet(false));
  r.Letter(LetterArial, 10);
  r.Regels(RtfTekst(Vertaal("CsvBestand") + ": " + a.bestand));
  r.Regels(RtfTekst(Vertaal("CsvScheiding") + ": " + Vertaal(a.scheiding == ';' ? "CsvPuntkomma"
                                                             : a.scheiding == '\t' ? "CsvTab"
                                                                                   : "CsvKomma") +
                    ", " + (a.cp1252 ? "CP1252" : "UTF-8")));
  if (a.proef) r.Regels(RtfTekst(Vertaal("CsvProef")));
  r.Regels("");
  if (!a.fout.empty()) {
    Kop(r, Vertaal("CsvNietsBewaard"));
    r.Regels(RtfTekst(a.fout));
    r.Regels("");
  }
  Kop(r, Vertaal("CsvSamenvatting"));
  r.Regels(RtfTekst(Vertaal("CsvRijenGelezen") + ": " + std::to_string(a.rijen)));
  r.Regels(RtfTekst(Vertaal(a.proef ? "CsvTeBewaren" : "CsvBewaard") + ": " + std::to_string(a.bewaard)));
  r.Regels(RtfTekst(Vertaal("CsvGeweigerd") + ": " + std::to_string(a.geweigerd.size())));
  for (const auto& e : a.nieuweEigenschappen) r.Regels(RtfTekst(Vertaal("CsvNieuweEigenschap") + ": " + e));
  r.Regels("");
  Sectie(r, "CsvGeweigerd", a.geweigerd);
  Sectie(r, "CsvUitZoneTabel", a.uitZoneTabel);
  Sectie(r, "CsvOnzeker", a.onzeker);
  Sectie(r, "CsvGegeven", a.gegeven);
  Sectie(r, "CsvLokaleTijd", a.lokaleTijd);
  Sectie(r, "CsvUniverseel", a.universeel);
  Sectie(r, "CsvJuliaans", a.juliaans);
  Sectie(r, "CsvDubbel", a.dubbel);
  Kop(r, Vertaal("CsvRondeTijden"));
  r.Regels(RtfTekst(Vertaal("CsvOpHeleUur") + ": " + std::to_string(a.opHeleUur) + " (" +
                    Procent(a.opHeleUur, a.bewaard) + ")"));
  r.Regels(RtfTekst(Vertaal("CsvOpHalfUur") + ": " + std::to_string(a.opHalfUur) + " (" +
                    Procent(a.opHalfUur, a.bewaard) + ")"));
  r.Sluit();
  return r.Inhoud();
}

}  // namespace orvan
