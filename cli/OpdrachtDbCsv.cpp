// orvan-cli db import-csv and db export-csv: research data in and out as comma-separated text.
//
//   orvan-cli db import-csv DIR FILE [--map COLUMN=FIELD ...] [--map-file FILE] [--save-map FILE]
//                           [--delimiter C] [--encoding utf-8|cp1252] [--add-properties] [--dry-run]
//                           [--audit FILE.rtf]
//   orvan-cli db export-csv DIR [--kind natal|events|relationships] [--selected] [--factors]
//                           [--delimiter C] [--out FILE]
//
// import-csv reads FILE (its first record holds the column headings) into the natal table. The
// headings suggest the column map (a heading that is a field name maps to it, any other is a
// numeric property); --map-file and then every --map entry change it; --save-map writes the map
// used. A property the natal table lacks is added with --add-properties; without it the import is
// refused before anything changes. It prints the import audit as text (and writes
// it as rich text to --audit); --dry-run reads and audits everything and stores nothing. Exit
// status 0 when every row was stored, 1 when rows were refused (the others are stored), 2 when the
// file cannot be read or the database fails: then nothing is stored.
// export-csv writes one row per record (of the selected records with --selected) to standard
// output or --out, with --factors the chart factors of every natal record or event.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "database/CsvExport.h"
#include "database/CsvImport.h"
#include "database/DatabankBeheer.h"
#include "reports/RTFNaarTekst.h"
#include "shell/VeiligSchrijven.h"

namespace orvan::cli {

namespace {

// "," ";" "tab" or "\t": the separator; 0 for anything else.
char LeesScheiding(const std::string& s) {
  if (s == "," || s == "comma") return ',';
  if (s == ";" || s == "semicolon") return ';';
  if (s == "\t" || s == "tab" || s == "\\t") return '\t';
  return 0;
}

}  // namespace

int DbImportCsv(TArgumenten args) {
  bool ontbreekt = false;
  std::vector<std::string> kaartRegels;
  while (auto m = NeemOptie(args, "map", ontbreekt)) kaartRegels.push_back(*m);
  const auto kaartBestand = NeemOptie(args, "map-file", ontbreekt);
  const auto bewaarKaart = NeemOptie(args, "save-map", ontbreekt);
  const auto scheidingTekst = NeemOptie(args, "delimiter", ontbreekt);
  const auto codering = NeemOptie(args, "encoding", ontbreekt);
  const auto audit = NeemOptie(args, "audit", ontbreekt);
  const bool proef = NeemVlag(args, "dry-run");
  const bool eigenschappen = NeemVlag(args, "add-properties");
  if (ontbreekt) return Fout("db", "an option of import-csv is missing its value");
  if (args.size() != 2) return Fout("db", "import-csv takes a folder and a file");
  const std::string map = MetSlash(args[0]);
  char scheiding = 0;
  if (scheidingTekst && !(scheiding = LeesScheiding(*scheidingTekst)))
    return Fout("db", "invalid --delimiter \"" + *scheidingTekst + "\" (comma, semicolon or tab)");
  TCsvCodering c = TCsvCodering::Automatisch;
  if (codering) {
    if (*codering == "utf-8" || *codering == "utf8") c = TCsvCodering::Utf8;
    else if (*codering == "cp1252") c = TCsvCodering::Cp1252;
    else return Fout("db", "invalid --encoding \"" + *codering + "\" (utf-8 or cp1252)");
  }
  if (!IsDatabank(map)) return Fout("db", "no horoscope database in " + map);

  const TCsvBestand bestand = LeesCsvBestand(args[1], c, scheiding);
  if (!bestand.Gelukt())
    return Fout("db", args[1] + (bestand.foutRegel > 0 ? ", line " + std::to_string(bestand.foutRegel) : "") + ": " +
                          bestand.fout + "; nothing was imported");
  TCsvKaart kaart = RaadKaartVan(bestand);
  std::string fout;
  if (kaartBestand) {
    std::ifstream in(*kaartBestand);
    if (!in) return Fout("db", "cannot read the map file " + *kaartBestand);
    std::ostringstream s;
    s << in.rdbuf();
    if (!PasKaartToe(kaart, bestand.koppen, KaartRegels(s.str()), fout)) return Fout("db", *kaartBestand + ": " + fout);
  }
  if (!PasKaartToe(kaart, bestand.koppen, kaartRegels, fout) || !KaartIsBruikbaar(kaart, fout)) return Fout("db", fout);
  if (bewaarKaart && !SchrijfBestandVeilig(*bewaarKaart, KaartTekst(kaart, bestand.koppen), fout))
    return Fout("db", "the map was not written: " + fout);

  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 2;
  // A property column the table lacks is added only when asked for.
  const std::vector<std::string> ontbrekend = OntbrekendeEigenschappen(dm.GebTabel, kaart);
  if (!ontbrekend.empty() && !proef && !eigenschappen) {
    std::string namen;
    for (const auto& n : ontbrekend) namen += (namen.empty() ? "" : ", ") + n;
    return Fout("db", "the natal table has no properties " + namen +
                          " (add them with --add-properties, or map their columns to ignore); nothing was imported");
  }
  const TCsvAudit a = ImporteerCsv(dm, bestand, kaart, eigenschappen, proef);
  const std::string rtf = CsvAuditRtf(a);
  const std::string tekst = RtfNaarTekst(rtf);
  std::fwrite(tekst.data(), 1, tekst.size(), stdout);
  if (audit && !SchrijfBestandVeilig(*audit, rtf, fout)) return Fout("db", "the audit was not written: " + fout);
  if (!a.Gelukt()) return Fout("db", args[1] + ": " + a.fout + "; nothing was imported");
  if (!a.geweigerd.empty())
    return Fout("db", args[1] + ": " + std::to_string(a.geweigerd.size()) + " rows refused, " +
                          std::to_string(a.bewaard) + (proef ? " would be stored" : " stored"), 1);
  return 0;
}

int DbExportCsv(TArgumenten args) {
  bool ontbreekt = false;
  const auto soort = NeemOptie(args, "kind", ontbreekt);
  const auto scheidingTekst = NeemOptie(args, "delimiter", ontbreekt);
  const auto uit = NeemOptie(args, "out", ontbreekt);
  TCsvExportOpties o;
  o.alleenGeselecteerd = NeemVlag(args, "selected");
  o.factoren = NeemVlag(args, "factors");
  if (ontbreekt) return Fout("db", "an option of export-csv is missing its value");
  if (args.size() != 1) return Fout("db", "export-csv takes a folder");
  if (soort) {
    if (*soort == "natal") o.soort = TCsvSoort::Geboortes;
    else if (*soort == "events") o.soort = TCsvSoort::Momenten;
    else if (*soort == "relationships") o.soort = TCsvSoort::Relaties;
    else return Fout("db", "invalid --kind \"" + *soort + "\" (natal, events or relationships)");
  }
  if (scheidingTekst && !(o.scheiding = LeesScheiding(*scheidingTekst)))
    return Fout("db", "invalid --delimiter \"" + *scheidingTekst + "\" (comma, semicolon or tab)");
  const std::string map = MetSlash(args[0]);
  if (!IsDatabank(map)) return Fout("db", "no horoscope database in " + map);
  if (o.factoren && o.soort == TCsvSoort::Relaties) std::fprintf(stderr, "orvan-cli db: relationships have no chart factors\n");
  TQ4DataModule dm;
  // The selection flags as stored: a writable open would select every record.
  if (!dm.OpenDatabank(map, false)) return 2;
  std::string tekst, fout;
  if (!CsvExportTekst(dm, o, tekst, fout)) return Fout("db", fout, 1);
  if (uit) {
    if (!SchrijfBestandVeilig(*uit, tekst, fout)) return Fout("db", "the file was not written: " + fout);
    std::printf("%s\n", uit->c_str());
  } else {
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
  }
  return 0;
}

}  // namespace orvan::cli
