// orvan-cli db: the horoscope database from the command line, through the same tables, save rules
// and property operations as the desktop program.
//
//   orvan-cli db create DIR
//   orvan-cli db add DIR BIRTH-DATA --name NAME [--sex SEX] [--keywords TEXT] [--place NAME]
//   orvan-cli db list DIR
//   orvan-cli db property DIR add|drop NAME
//   orvan-cli db set DIR NR NAME VALUE
//   orvan-cli db delete DIR NR
//   orvan-cli db import-aaf DIR FILE
//   orvan-cli db export-aaf DIR [FILE]
//   orvan-cli db import-old DIR FILE
//   orvan-cli db import-values DIR FILE [--events-of NR]
//   orvan-cli db generate DIR ... and generate-events DIR ... (cli/OpdrachtDbGenereer.cpp)
//   orvan-cli db import-csv DIR FILE ... and export-csv DIR ... (cli/OpdrachtDbCsv.cpp)
//
// BIRTH-DATA are the options of orvan-cli chart without --house (cli/GeboorteOpties.h). add
// prints the new InputNr; list prints one natal record a line in InputNr order: InputNr, name,
// date (day.month.year), time (h:mm:ss), place, separated by tabs, with the control characters of a
// field escaped (cli/VeldTekst.h). set gives natal record NR the value of property
// NAME (an empty VALUE clears it); delete removes natal record NR with its events and
// relationships. import-aaf reads an AAF file into the natal and event tables and prints the
// name of every record stored (an event's indented by two blanks) and a line for every record
// refused (with the line of its fault), then the number stored and refused; when a record was
// refused the others are stored and it exits with status 1. A file that cannot be read, or holds
// no record at all, is refused as a whole. export-aaf writes every natal record with its events to FILE
// (by default the database's own file, DIR/NAME.aaf) and prints the file name (relationships are
// not part of the format; standard error says so). Every change is
// one transaction. import-old reads a horoscope file of the previous program generation (with its
// comment, property-definition and value files) as natal records and prints their names and their
// number; a file with a suspicious record (or none at all) is refused as a whole, a value file that cannot be read is reported
// and skipped. import-values reads a date+value file as natal records (or as events of natal
// record NR) with the value in property P (the file name folded) and P_DayDiff, P_DayDiffRel and
// P_Vol, and prints every data line read and the number of records stored; a file with a line that
// cannot be read (or a moment its time zone table or the ephemeris does not cover, or no data line
// at all) is refused as a whole. An error exits with status 2 before
// anything is changed.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "cli/Opdrachten.h"
#include "cli/VeldTekst.h"
#include "database/DatabankBeheer.h"
#include "database/DatabankSql.h"
#include "database/HorTabellen.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "database/Q4ImportExport.h"
#include "shell/GetalTekst.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli db create DIR\n"
    "       orvan-cli db add DIR --date DATE --time TIME (--ut | --diff H:M:S) [--julian] --lat LAT "
    "--long LONG --name NAME [--sex male|female|unknown|neutral] [--keywords TEXT] [--place NAME]\n"
    "       orvan-cli db list DIR\n"
    "       orvan-cli db property DIR add|drop NAME\n"
    "       orvan-cli db set DIR NR NAME VALUE\n"
    "       orvan-cli db delete DIR NR\n"
    "       orvan-cli db import-aaf DIR FILE\n"
    "       orvan-cli db export-aaf DIR [FILE]\n"
    "       orvan-cli db import-old DIR FILE\n"
    "       orvan-cli db import-values DIR FILE [--events-of NR]\n"
    "       orvan-cli db generate DIR --count N --days D [--random] [--start DATE] [--place NAME] "
    "[--constellation O1,O2,ANGLE] [--seed S]\n"
    "       orvan-cli db generate-events DIR --count M --days D [--random] [--age YEARS] "
    "[--constellation O1,O2,ANGLE] [--copy] [--seed S]\n"
    "       orvan-cli db import-csv DIR FILE [--map COLUMN=FIELD ...] [--map-file F] [--save-map F] [--delimiter C] "
    "[--encoding utf-8|cp1252] [--add-properties] [--dry-run] [--audit F.rtf]\n"
    "       orvan-cli db export-csv DIR [--kind natal|events|relationships] [--selected] [--factors] [--delimiter C] "
    "[--out F]";

std::string Map(std::string map) {
  if (!map.empty() && map.back() != '/') map += '/';
  return map;
}

int GebruikFout(const std::string& melding) { return Fout("db", melding + "\n" + Gebruik); }

bool LeesNummer(const std::string& tekst, std::int32_t& nr) {
  if (tekst.empty() || tekst.size() > 9) return false;
  for (char c : tekst)
    if (c < '0' || c > '9') return false;
  nr = static_cast<std::int32_t>(std::stol(tekst));
  return true;
}

bool LeesSex(const std::string& tekst, std::uint8_t& sex) {
  static const char* const namen[] = {"male", "female", "unknown", "neutral"};
  for (std::uint8_t i = 0; i < 4; ++i)
    if (tekst == namen[i] || tekst == std::to_string(i)) {
      sex = i;
      return true;
    }
  return false;
}

// The natal table of an existing database, read-only: for checks that must come before any
// change (a writable open already resets the selection flags).
bool OpenLezend(const std::string& map, TQ4HorTabel& t) {
  if (!IsDatabank(map)) return false;
  HerstelDatabankMap(map);   // a read-only connection cannot roll back a killed write
  return t.Initialiseer(map, "natal.db", true);
}

int Create(const TArgumenten& args) {
  if (args.size() != 1) return GebruikFout("create takes one folder");
  TQ4DataModule dm;
  return dm.OpenDatabank(Map(args[0])) ? 0 : 2;
}

int Add(TArgumenten args) {
  if (args.empty() || args[0].rfind("--", 0) == 0) return GebruikFout("add needs the database folder first");
  const std::string map = Map(args[0]);
  args.erase(args.begin());
  const TGeboorteOpties opties = NeemGeboorteOpties(args);
  bool ontbreekt = opties.ontbreekt;
  const auto naam = NeemOptie(args, "name", ontbreekt);
  const auto sex = NeemOptie(args, "sex", ontbreekt);
  const auto sleutelwoorden = NeemOptie(args, "keywords", ontbreekt);
  const auto plaats = NeemOptie(args, "place", ontbreekt);
  if (ontbreekt) return GebruikFout("an option is missing its value");
  if (!args.empty()) return GebruikFout("unknown argument " + args.front());
  if (opties.huis) return Fout("db", "--house is not stored with a record");
  THorData d;
  float breedte = 0, lengte = 0;
  int huisSysteem = -1;
  if (const int status = LeesPlaatsOpties("db", opties, breedte, lengte, huisSysteem)) return status;
  if (const int status = LeesMomentOpties("db", opties, d)) return status;
  d.Plaats.Breedte = breedte;
  d.Plaats.Lengte = lengte;
  if (!naam || naam->empty()) return Fout("db", "--name is required");
  if (AantalTekens(*naam) > NaamLengte) return Fout("db", "--name has more than 35 characters");
  d.Name = *naam;
  if (sex && !LeesSex(*sex, d.Sex)) return Fout("db", "invalid --sex: \"" + *sex + "\" (male, female, unknown or neutral)");
  if (sleutelwoorden) {
    if (AantalTekens(*sleutelwoorden) > SteekwoordenLengte) return Fout("db", "--keywords has more than 80 characters");
    d.KeyWords = *sleutelwoorden;
  }
  if (plaats) {
    if (AantalTekens(*plaats) > NaamLengte) return Fout("db", "--place has more than 35 characters");
    d.Plaats.Naam = *plaats;
  }
  if (!IsDatabank(map)) return Fout("db", "no horoscope database in " + map + " (see db create)");
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 2;
  std::int32_t nr = -1;
  if (!BewaarHorRecord(dm.GebTabel, d, -1, nr)) return Fout("db", "the record was not saved: " + dm.GebTabel.LaatsteFout());
  std::printf("%d\n", nr);
  return 0;
}

int List(const TArgumenten& args) {
  if (args.size() != 1) return GebruikFout("list takes one folder");
  const std::string map = Map(args[0]);
  TQ4HorTabel t;
  if (!OpenLezend(map, t)) return Fout("db", "no horoscope database in " + map);
  for (int p = 0; p < t.AantalRecords(); ++p) {
    auto w = [&](int veld) { return t.WaardeOp(p, veld); };
    char tijd[32];
    std::snprintf(tijd, sizeof tijd, "%d:%02d:%02d", static_cast<int>(w(VeldTimeH).AlsInt()),
                  static_cast<int>(w(VeldTimeM).AlsInt()), static_cast<int>(w(VeldTimeS).AlsInt()));
    auto tekst = [&](int veld) { return VeldTekst(w(veld).AlsTekst()); };
    std::string regel = tekst(VeldInputNr) + "\t" + tekst(VeldName) + "\t" + tekst(VeldDateD) + "." +
                        tekst(VeldDateM) + "." + tekst(VeldDateY) + "\t" + tijd + "\t" +
                        tekst(VeldPlace) + "\n";
    std::fwrite(regel.data(), 1, regel.size(), stdout);
  }
  return 0;
}

int Property(const TArgumenten& args) {
  if (args.size() != 3 || (args[1] != "add" && args[1] != "drop"))
    return GebruikFout("property takes a folder, add or drop, and a name");
  const std::string map = Map(args[0]);
  const bool toevoegen = args[1] == "add";
  {
    TQ4HorTabel t;
    if (!OpenLezend(map, t)) return Fout("db", "no horoscope database in " + map);
    if (!toevoegen && t.EigenschapNummer(args[2]) == 0) return Fout("db", "no property \"" + args[2] + "\"");
    if (toevoegen && t.VeldNummer(args[2]) >= 0) return Fout("db", "a field \"" + args[2] + "\" exists already");
  }
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 2;
  const bool ok = toevoegen ? dm.GebTabel.MaakEigenschap(args[2]) : dm.GebTabel.VerwijderEigenschap(args[2]);
  return ok ? 0 : 2;   // the store's message is on standard error
}

int Set(const TArgumenten& args) {
  if (args.size() != 4) return GebruikFout("set takes a folder, a record number, a property and a value");
  const std::string map = Map(args[0]);
  std::int32_t nr = 0;
  if (!LeesNummer(args[1], nr)) return Fout("db", "invalid record number \"" + args[1] + "\"");
  double waarde = 0;
  const bool leeg = args[3].empty();
  if (!leeg && !LeesReeelGetal(args[3], waarde)) return Fout("db", "invalid value \"" + args[3] + "\"");
  int eigenschap = 0;
  {
    TQ4HorTabel t;
    if (!OpenLezend(map, t)) return Fout("db", "no horoscope database in " + map);
    eigenschap = t.EigenschapNummer(args[2]);
    if (eigenschap == 0) return Fout("db", "no property \"" + args[2] + "\"");
    t.ZetGefilterd(false);
    if (!t.ZoekInputNr(nr)) return Fout("db", "no record " + args[1]);
  }
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 2;
  TQ4HorTabel& g = dm.GebTabel;
  if (!g.ZoekInputNr(nr) || !g.Wijzig() ||
      !g.ZetWaarde(g.LaatsteVastVeld + eigenschap, leeg ? TVeldWaarde() : TVeldWaarde(waarde)) || !g.Post())
    return Fout("db", "the value was not saved: " + g.LaatsteFout());
  return 0;
}

int Delete(const TArgumenten& args) {
  if (args.size() != 2) return GebruikFout("delete takes a folder and a record number");
  const std::string map = Map(args[0]);
  std::int32_t nr = 0;
  if (!LeesNummer(args[1], nr)) return Fout("db", "invalid record number \"" + args[1] + "\"");
  {
    TQ4HorTabel t;
    if (!OpenLezend(map, t)) return Fout("db", "no horoscope database in " + map);
    t.ZetGefilterd(false);
    if (!t.ZoekInputNr(nr)) return Fout("db", "no record " + args[1]);
  }
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 2;
  return dm.VerwijderHoroskoop(nr) ? 0 : 2;
}

// A reason followed by "nothing was imported", as one sentence or as the next.
std::string NietsIngevoerd(const std::string& reden) {
  return reden + (!reden.empty() && reden.back() == '.' ? " Nothing was imported." : "; nothing was imported");
}

struct TUitvoerLog : TImportLog {
  void Regel(const std::string& r) override { regels.push_back(r); }
  std::vector<std::string> regels;
};

int ImportAaf(const TArgumenten& args) {
  if (args.size() != 2) return GebruikFout("import-aaf takes a folder and a file");
  const std::string map = Map(args[0]);
  {
    // The whole file is read first, so that a faulty one changes nothing at all.
    TQ4HorTabel geboortes;
    TQ4MomentTabel momenten;
    if (!OpenLezend(map, geboortes) || !momenten.Initialiseer(map, "event.db", true))
      return Fout("db", "no horoscope database in " + map);
    const auto toets = ToetsAaf(geboortes, momenten, args[1]);
    if (!toets.fout.empty())
      return Fout("db", args[1] + (toets.regel > 0 ? ", line " + std::to_string(toets.regel) : std::string()) +
                            ": " + NietsIngevoerd(toets.fout));
  }
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 2;
  TUitvoerLog log;
  const auto u = ImporteerAaf(dm, args[1], log, TAafWijze::HeelBestand);
  if (!u.fout.empty()) return Fout("db", args[1] + ": " + NietsIngevoerd(u.fout));
  for (const auto& r : log.regels) std::printf("%s\n", r.c_str());
  const int bewaard = u.geboortes + u.momenten;
  const int geweigerd = static_cast<int>(u.geweigerd.size());
  std::printf("%d natal records and %d events stored, %d refused\n", u.geboortes, u.momenten, geweigerd);
  if (geweigerd > 0)
    return Fout("db", args[1] + ": " + std::to_string(geweigerd) + " records refused, " + std::to_string(bewaard) +
                          " stored", 1);
  return 0;
}

int ExportAaf(const TArgumenten& args) {
  if (args.empty() || args.size() > 2) return GebruikFout("export-aaf takes a folder and optionally a file");
  const std::string map = Map(args[0]);
  if (!IsDatabank(map)) return Fout("db", "no horoscope database in " + map);
  const std::string bestand = args.size() == 2 ? args[1] : AafBestandsNaam(map);
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 2;
  std::string fout;
  if (!ExporteerAaf(dm, bestand, fout)) return Fout("db", "the AAF file was not written: " + fout);
  std::printf("%s\n", bestand.c_str());
  std::fprintf(stderr, "orvan-cli db: %s\n", Vertaal("AAFZonderRelaties").c_str());
  return 0;
}

int ImportOld(const TArgumenten& args) {
  if (args.size() != 2) return GebruikFout("import-old takes a folder and a file");
  const std::string map = Map(args[0]);
  if (!IsDatabank(map)) return Fout("db", "no horoscope database in " + map);
  TQ4DataModule dm;
  TUitvoerLog log;
  // Every record is checked before anything is stored.
  const auto toets = ImporteerOudFormaat(dm, args[1], log, true);
  if (!toets.gelukt)
    return Fout("db", args[1] + ": " +
                          NietsIngevoerd(toets.fout + (toets.verdacht.empty() ? "" : " (\"" + toets.verdacht + "\")")));
  if (!dm.OpenDatabank(map)) return 2;
  const auto u = ImporteerOudFormaat(dm, args[1], log);
  for (const auto& r : log.regels) std::printf("%s\n", r.c_str());
  for (const auto& w : u.waarschuwingen) std::fprintf(stderr, "orvan-cli db: %s\n", w.c_str());
  std::printf("%d records stored, %d refused\n", u.geboortes, u.verdacht.empty() ? 0 : 1);
  if (!u.gelukt) return Fout("db", args[1] + ": " + u.fout);
  return 0;
}

int ImportValues(TArgumenten args) {
  bool ontbreekt = false;
  const auto van = NeemOptie(args, "events-of", ontbreekt);
  if (ontbreekt) return GebruikFout("--events-of needs a record number");
  if (args.size() != 2) return GebruikFout("import-values takes a folder and a file");
  const std::string map = Map(args[0]);
  std::int32_t doel = WaardenAlsGeboortes;
  if (van && !LeesNummer(*van, doel)) return Fout("db", "invalid record number \"" + *van + "\"");
  {
    TQ4HorTabel t;
    if (!OpenLezend(map, t)) return Fout("db", "no horoscope database in " + map);
    t.ZetGefilterd(false);
    if (van && !t.ZoekInputNr(doel)) return Fout("db", "no natal record " + *van);
  }
  TQ4DataModule dm;
  TUitvoerLog log;
  // Every line is checked before anything is stored.
  const auto toets = ImporteerWaarden(dm, args[1], doel, log, true);
  if (!toets.gelukt)
    return Fout("db", args[1] + (toets.regel > 0 ? ", line " + std::to_string(toets.regel) : std::string()) + ": " +
                          NietsIngevoerd(toets.fout));
  if (!dm.OpenDatabank(map)) return 2;
  const auto u = ImporteerWaarden(dm, args[1], doel, log);
  for (const auto& r : log.regels) std::printf("%s\n", r.c_str());
  std::printf("%d records stored, %d refused\n", u.records, u.gelukt ? 0 : 1);
  if (!u.gelukt) return Fout("db", args[1] + ": " + u.fout);
  return 0;
}

}  // namespace

int OpdrachtDb(const TArgumenten& argumenten) {
  if (argumenten.empty()) return Fout("db", Gebruik);
  const std::string sub = argumenten[0];
  const TArgumenten args(argumenten.begin() + 1, argumenten.end());
  if (sub != "create" && sub != "add" && sub != "list" && sub != "property" && sub != "set" && sub != "delete" &&
      sub != "import-aaf" && sub != "export-aaf" && sub != "import-old" &&
      sub != "import-values" && sub != "generate" && sub != "generate-events" && sub != "import-csv" &&
      sub != "export-csv")
    return GebruikFout("unknown subcommand \"" + sub + "\"");
  // The program folder, the language table and the settings, as the program starts; nothing of
  // them is written back.
  StartKern();
  if (sub == "create") return Create(args);
  if (sub == "add") return Add(args);
  if (sub == "list") return List(args);
  if (sub == "property") return Property(args);
  if (sub == "set") return Set(args);
  if (sub == "import-aaf") return ImportAaf(args);
  if (sub == "export-aaf") return ExportAaf(args);
  if (sub == "import-old") return ImportOld(args);
  if (sub == "import-values") return ImportValues(args);
  if (sub == "generate") return DbGenerate(args);
  if (sub == "generate-events") return DbGenerateEvents(args);
  if (sub == "import-csv") return DbImportCsv(args);
  if (sub == "export-csv") return DbExportCsv(args);
  return Delete(args);
}

}  // namespace orvan::cli
