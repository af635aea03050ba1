/*
 * Declares the handler of each subcommand and builds the single table that ties each command word
 * to its usage line, description, handler and completion words. Usage lines and descriptions are
 * plain string literals, so the pieces they share are macros that join with neighbouring literals
 * at compile time. Completion words are std::string values joined with + from the inline strings.
 * main finds a row through ZoekOpdracht and prints that command's help when --help is among its
 * arguments. Otherwise main passes the remaining arguments to the row's handler and returns what
 * the handler returns.
 */
#pragma once
// The subcommands of orvan-cli. Each lives in a file of its own and receives the arguments after
// its name; it returns the exit status (0 success, 2 invalid input, others as the command says).

#include <string>
#include <vector>

namespace orvan::cli {

using TArgumenten = std::vector<std::string>;

// One row of the table from which orvan-cli --help, each subcommand's --help, the manual page
// orvan-cli.1 and the bash completion are made (cli/CliHulp.h). A new subcommand is one row.
struct TOpdracht {
  // The command word typed after orvan-cli, such as zone or circular-ephemeris. The picture
  // handlers in cli/TekenDoorgave.cpp pass their own literal word on to orvan-cli-draw, so the
  // string in each GeefDoor call has to match the name given here.
  const char* naam;
  // May be empty, as for settings and aspects, which take no arguments. Several rows build it by
  // placing a literal next to an ORVAN_ macro, which works only because those macros expand to
  // literals and not to std::string.
  const char* gebruik;       // one line: the arguments
  // When a row splits this over adjacent literals, the pieces are joined with nothing between
  // them. Each piece but the last therefore ends in a blank, as the chart row's "R C V E " before
  // "K P Y)" shows.
  const char* omschrijving;  // one line: what it prints
  // main calls this with argv from the third entry on, that is, without the program and command
  // words, and returns its result unchanged from main. It is never reached when "--help" is one of
  // those arguments, because main prints the command's help instead and returns 0.
  int (*uitvoeren)(const TArgumenten&);
  // The words the completion offers after the name, separated by blanks: the second-level
  // commands (such as "create add") and the options (such as "--name").
  std::string woorden = {};
};

// The options of the birth moment and place (cli/GeboorteOpties.h) without --house, for the rows
// of the commands that take them.
inline const std::string GeboorteWoorden = "--date --time --ut --diff --julian --lat --long";

// Declarations only. The five picture commands wheel, ephemeris, linear, concentration and
// circular-ephemeris are defined in cli/TekenDoorgave.cpp. There each replaces the process with
// orvan-cli-draw through execv and returns only if that tool is not found or cannot be started.
int OpdrachtJd(const TArgumenten& args);
int OpdrachtSettings(const TArgumenten& args);
int OpdrachtAspects(const TArgumenten& args);
int OpdrachtPlanets(const TArgumenten& args);
int OpdrachtReport(const TArgumenten& args);
int OpdrachtChart(const TArgumenten& args);
int OpdrachtDb(const TArgumenten& args);
// These four take the vector by value, so each works on a copy of its own. Because they do not
// match the const-reference pointer type of uitvoeren, none of them can stand as a row's handler
// as they are declared.
int DbGenerate(TArgumenten args);         // orvan-cli db generate
int DbGenerateEvents(TArgumenten args);   // orvan-cli db generate-events
int DbImportCsv(TArgumenten args);        // orvan-cli db import-csv
int DbExportCsv(TArgumenten args);        // orvan-cli db export-csv
// Defined in cli/OpdrachtZone.cpp. It refuses any argument that starts with "--" and is longer
// than two characters, needs exactly ZONE DATE TIME, and returns 1 when the lookup reports that no
// table could be read.
int OpdrachtZone(const TArgumenten& args);
int OpdrachtPlace(const TArgumenten& args);
int OpdrachtWheel(const TArgumenten& args);
int OpdrachtPoints(const TArgumenten& args);
int OpdrachtMoment(const TArgumenten& args);
int OpdrachtList(const TArgumenten& args);
int OpdrachtBirthdays(const TArgumenten& args);
int OpdrachtEphemeris(const TArgumenten& args);
int OpdrachtLinear(const TArgumenten& args);
int OpdrachtConcentration(const TArgumenten& args);
int OpdrachtCircularEphemeris(const TArgumenten& args);
int OpdrachtSynastry(const TArgumenten& args);
int OpdrachtComposite(const TArgumenten& args);
int OpdrachtInterpret(const TArgumenten& args);
int OpdrachtCheckInterpretation(const TArgumenten& args);
int OpdrachtFilter(const TArgumenten& args);
int OpdrachtStats(const TArgumenten& args);
int OpdrachtStudy(const TArgumenten& args);
int OpdrachtModel(const TArgumenten& args);
// A new subcommand needs a declaration here, a row in Opdrachten() and a definition in its own
// file. The declaration must take const TArgumenten& and return int to fit the uitvoeren pointer
// of the row.
int OpdrachtFit(const TArgumenten& args);

// The choices of the transit, progression and direction reports, and those of the sensitive
// points, as usage and as completion words. The usage leaves --house to the birth data.
#define ORVAN_PUNT_KEUZES                                                                   \
  "[--majors] [--minors] [--midpoints] [--cusps] [--name N] [--place N] "                   \
  "[--lang NL|EN|FR|DU] (--out FILE.rtf | --text)"
// ORVAN_KEUZES expands ORVAN_PUNT_KEUZES inside it, so the usage lines of moment, list and
// birthdays end with the point choices. KeuzeWoorden below is its completion counterpart, and the
// two lists are kept in step by hand.
#define ORVAN_KEUZES "[--objects N,N-M] [--orb DEG] [--ingresses] " ORVAN_PUNT_KEUZES
// Unlike the usage macro, this list includes --house. A row that adds PuntWoorden or KeuzeWoorden
// to GeboorteWoorden therefore gets --house exactly once from here and must not add it again, as
// the points and moment rows show.
inline const std::string PuntWoorden =
    "--majors --minors --midpoints --cusps --house --name --place --lang --out --text";
// Built from PuntWoorden during dynamic initialization. Both are inline variables defined in this
// order in this header, so in every translation unit PuntWoorden is constructed first, and this
// line depends on that order. The result begins "--objects --orb --ingresses --majors".
inline const std::string KeuzeWoorden = "--objects --orb --ingresses " + PuntWoorden;

// The birth data of two charts, A (the natal chart) and B (the partner), in a usage line.
#define ORVAN_AB_DATA                                                                            \
  "--a-date DATE --a-time TIME (--a-ut | --a-diff H:M:S) [--a-julian] --a-lat LAT --a-long LONG " \
  "[--a-name N] [--a-place N] --b-date DATE --b-time TIME (--b-ut | --b-diff H:M:S) [--b-julian] " \
  "--b-lat LAT --b-long LONG [--b-name N] [--b-place N]"

// The completion words of the two charts of synastry, composite and the two-chart wheels.
inline std::string PartnerWoordenAB() {
  // Joins the nine option names under both prefixes into 18 words. The first word gets no leading
  // blank, so after one pass w is "--a-date", after two it is "--a-date --a-time", and the last
  // word added is "--b-place". The nine names match the options spelled out in ORVAN_AB_DATA.
  std::string w;
  // The prefix is the outer loop, so all a- words come before any b- word.
  for (const char* v : {"a-", "b-"})
    for (const char* o : {"date", "time", "ut", "diff", "julian", "lat", "long", "name", "place"})
      w += std::string(w.empty() ? "--" : " --") + v + o;
  // A new string on every call. The table calls this twice, for the synastry and composite rows,
  // when the list is first built.
  return w;
}

// Every subcommand, in the order of the help text.
inline const std::vector<TOpdracht>& Opdrachten() {
  // A function-local static: the vector is built on the first call, C++ guards that first
  // construction against concurrent callers, and every call returns the same vector. The woorden
  // of many rows concatenate GeboorteWoorden, PuntWoorden and KeuzeWoorden, so the first call has
  // to come after those inline strings exist, as it does for calls made from main. The
  // four-element rows settings, aspects, zone and place leave woorden empty through its default
  // member initializer.
  static const std::vector<TOpdracht> lijst = {
      {"jd", "DATE TIME [--julian]",
       "Julian day, JD50, Delta T and the date back, for a date (day month year) and a time",
       OpdrachtJd, "--julian"},
      {"settings", "",
       "The settings in force after reading orvan.ini, as section/key=value in the file's order",
       OpdrachtSettings},
      {"aspects", "", "The aspect table in force: number, name, angle and orb (degrees)",
       OpdrachtAspects},
      {"planets", "--jd-et JD | --batch [--options N]",
       "Nutation, obliquity and code, longitude, latitude, distance, speed of the 14 bodies at a JD (TT)",
       OpdrachtPlanets, "--jd-et --batch --options"},
      {"chart",
       "--date DATE --time TIME (--ut | --diff H:M:S) [--julian] --lat LAT --long LONG "
       "[--house X]  or  --batch --lat LAT --long LONG [--house X]",
       "A complete chart: day numbers, sidereal time, 13 bodies, 12 cusps (house system X: R C V E "
       "K P Y), distributions; --batch: one line per UT JD read from stdin",
       OpdrachtChart, GeboorteWoorden + " --house --batch"},
      {"report",
       "(positions | robustness --precision MIN) BIRTH-DATA [--house X] [--name N] [--place N] "
       "[--lang NL|EN|FR|DU] (--out FILE.rtf | --text)",
       "The positions report of a chart (birth data as for chart), or its birth-time sensitivity "
       "over the time ± MIN minutes (the Moon's sign, the houses, the signs of ASC and MC, the aspects "
       "of Moon, ASC and MC, with the clock times of their changes), as rich text or plain text",
       OpdrachtReport,
       "positions robustness --precision --name --place --lang --out --text --house " + GeboorteWoorden},
      {"wheel",
       "BIRTH-DATA [--house X] [--name N] [--place N] [--harmonic N] [--lang NL|EN|FR|DU] "
       "[--size WxH] [--inverse] [--transits DATE TIME | --progressed DATE | --directed DATE | "
       "--partner B-DATA | --double B-DATA] --out FILE.(png|bmp|jpg|gif|svg|pdf), B-DATA: --b-date DATE "
       "--b-time TIME (--b-ut | --b-diff H:M:S) [--b-julian] --b-lat LAT --b-long LONG [--b-name N] "
       "[--b-place N]  or  --batch [--harmonic N] [--lang NL|EN|FR|DU] [--size WxH] [--inverse] "
       "--out PATTERN",
       "The natal wheel of a chart (birth data as for chart) drawn into a picture file, the same "
       "drawing as the program's wheel window; or a two-ring wheel: the transits, progressions or "
       "directions at a moment (UT), the partner's ring, or two wheels side by side; --batch: one "
       "natal wheel per line of birth data (BIRTH-DATA [--house X] [--name N] [--place N]) read "
       "from stdin, each into the file named by PATTERN with {n} (line number) or {name}",
       OpdrachtWheel,
       GeboorteWoorden + " --house --name --place --harmonic --lang --size --inverse --out --batch "
       "--transits --progressed --directed --partner --double --b-date --b-time --b-ut --b-diff "
       "--b-julian --b-lat --b-long --b-name --b-place"},
      {"points", "BIRTH-DATA [--house X] " ORVAN_PUNT_KEUZES,
       "The sensitive points of a chart (aspect points, midpoint axes, cusps), four to a line",
       OpdrachtPoints, GeboorteWoorden + " " + PuntWoorden},
      {"moment", "BIRTH-DATA [--house X] --kind T|S|P --event DATE TIME " ORVAN_KEUZES,
       "The transits, progressions or directions at one moment (UT) against the chart: aspects "
       "and midpoint contacts of every moving object",
       OpdrachtMoment, GeboorteWoorden + " --kind --event " + KeuzeWoorden},
      {"list", "BIRTH-DATA [--house X] --kind T|S|P --from DATE --days N [--exact] " ORVAN_KEUZES,
       "The transits, progressions or directions to the sensitive points in a period, with their "
       "begin, end, exact and closest dates; --exact adds the exact moments to the minute (UT)",
       OpdrachtList, GeboorteWoorden + " --kind --from --days --exact " + KeuzeWoorden},
      {"birthdays",
       "BIRTH-DATA [--house X] --kind S|P [--from-age A] [--to-age B] " ORVAN_KEUZES,
       "The progressed or directed positions at every whole age from A to B (default 0 to 100)",
       OpdrachtBirthdays, GeboorteWoorden + " --kind --from-age --to-age " + KeuzeWoorden},
      {"db", "create DIR | add DIR BIRTH-DATA --name N [--sex S] [--keywords K] [--place P] | list DIR | "
             "property DIR add|drop NAME | set DIR NR NAME VALUE | delete DIR NR | import-aaf DIR FILE | "
             "export-aaf DIR [FILE] | import-old DIR FILE | import-values DIR FILE [--events-of NR] | "
             "generate DIR --count N --days D [--random] [--start DATE] [--place NAME] [--constellation O1,O2,ANGLE] "
             "[--seed S] | generate-events DIR --count M --days D [--random] [--age YEARS] [--constellation O1,O2,ANGLE] "
             "[--copy] [--seed S] | import-csv DIR FILE [--map COLUMN=FIELD ...] [--map-file F] [--save-map F] "
             "[--delimiter C] [--encoding utf-8|cp1252] [--add-properties] [--dry-run] [--audit F.rtf] | "
             "export-csv DIR [--kind natal|events|relationships] [--selected] [--factors] [--delimiter C] [--out F]",
       "A horoscope database: create it, add a natal record (prints its InputNr), list the natal "
       "records, add or drop a property, set a property value, delete a record with its events, "
       "import an AAF file, export the records with their events as AAF, import an old-format "
       "horoscope file, import a date+value file as natal records or events with its value properties, "
       "generate reference natal charts or events (optionally at a constellation, events into a copy), "
       "import a CSV file with a column map and print its audit, export a table as CSV with the chart factors",
       OpdrachtDb,
       "create add list property set delete import-aaf export-aaf import-old import-values generate generate-events "
       "import-csv export-csv --map --map-file --save-map --delimiter --encoding --add-properties --dry-run --audit --kind --selected --factors --out --events-of --count --days --random --start --constellation --seed --age --copy --name --sex --keywords --place " + GeboorteWoorden},
      {"filter",
       "DIR [--kind natal|events|relationships] [--criterion TEXT] [--sex m,f,u,n | --sex m+f,f+m] "
       "[--keyword [-]WORD] [--precision [<=|>]MIN] [--property NAME MIN MAX] [--whole-window] [--threads N]",
       "Applies the criterion filter of one table of a horoscope database (sexes, or the pairs of "
       "sexes of relationships; a keyword or, after -, its absence; the time precision in minutes; "
       "a property range; a condition line such as \"SUN IN 10\", with --whole-window over the "
       "whole window time ± precision of every record), stores the selection and prints "
       "the number of records selected; the other tables keep their selections",
       OpdrachtFilter, "--kind --criterion --sex --keyword --precision --property --whole-window --threads"},
      {"stats",
       "DIR [--kind natal|events|relationships] "
       "[--reference DIR | --control shuffle [--replicates R] [--seed S]] [--planet-houses] "
       "[--lang NL|EN|FR|DU] (--out FILE.rtf | --text) [--csv FOLDER]",
       "The statistical overview of the selected records of one table of a horoscope database (the "
       "selection orvan-cli filter stored): property statistics and the counts of signs, houses, "
       "Gauquelin sectors (natal charts), aspects and planet houses; with --reference the expected values from every record of "
       "another database, or with --control shuffle from R replicates (default 1000, at most "
       "100000) of the selection itself in which every birth date takes the time and place of "
       "another record (seed S, default 1, plus the replicate number), with permutation p-values "
       "and the birth months and hours of selection and control; chi-square with its exact "
       "p-value, the p-values adjusted over the report (Holm, Benjamini-Hochberg), Cramer's V "
       "and standardised residuals; --csv writes every table as CSV files into FOLDER",
       OpdrachtStats,
       "--kind --reference --control --replicates --seed --planet-houses --lang --out --text --csv"},
      {"study",
       "DIR --property NAME --cycle A[-B] [--kind natal|events|relationships] [--threads N] --out DATAFILE",
       "The data file of the property study for the selected records of one table of a horoscope "
       "database: a title line, \"1 N\" and one line \"angle value 1\" per record with a value of "
       "property NAME, the angle being the longitude of object A (1..25 by number or name) or, with "
       "B, the longitude of A less that of B in 0..360 degrees; events take A from the event and B "
       "from its natal chart, relationships A from partner A and B from partner B; prints the "
       "number of data lines",
       OpdrachtStudy, "--property --cycle --kind --threads --out"},
      {"model",
       "report FILE [--lang NL|EN|FR|DU] | predict FILE --from DATE --days N [--step DAYS] "
       "[--lat LAT --long LONG] [--house X] [--reference --date DATE --time TIME (--ut | --diff H:M:S) "
       "[--julian]]",
       "An astrological model file (.rmo natal, .tmo transit, .omo relationship): its report (data "
       "points, components with their weights, sigma), or its prediction as CSV lines date,jd50,value "
       "(universal time) every DAYS days (default 1) from DATE over N days; --lat and --long give the "
       "place of the house cusps, --reference the birth moment of the natal chart a transit or "
       "relationship model is evaluated against",
       OpdrachtModel, "report predict --lang --from --days --step --reference --house " + GeboorteWoorden},
      {"fit",
       "DATAFILE [--harmonics H] [--mode N] [--iterations K] [--bins B] [--robust] "
       "[--shuffle-runs R [--seed S]] [--lang NL|EN|FR|DU]",
       "A harmonic series (H harmonics, default 1; active-parameter preset N, default 5) fitted "
       "by K iterations (default 50) to a cycle data file (title; \"1 n\"; n lines x y sigma): "
       "the parameters with their 95 % intervals (* marks a fixed one), sqrt(S)/n and B bin means; "
       "with R shuffled fits (seed S, default 1) the probability analysis with z and the "
       "permutation p-value",
       OpdrachtFit, "--harmonics --mode --iterations --bins --robust --shuffle-runs --seed --lang"},
      {"zone", "ZONE DATE TIME",
       "The time zone table lookup of a zone (Orvan or IANA name) for a local date and clock time: "
       "status, difference to Greenwich time, comment",
       OpdrachtZone},
      {"place", "NAME",
       "The places of the place list whose folded name starts with the folded NAME: name, "
       "latitude and longitude (d.mm), zone",
       OpdrachtPlace},
      {"ephemeris",
       "BIRTH-DATA [--house X] --from DATE --days N [--graph1 TYPE[:H]] [--graph2 TYPE[:H]] "
       "[--objects N,N-M] [--name N] [--place N] [--lang NL|EN|FR|DU] [--size WxH] [--inverse] "
       "--out FILE.(png|bmp|jpg|gif|svg|pdf)",
       "The graphic ephemeris of a chart over a period (TYPE longitude, latitude, ra or "
       "declination, H the harmonic) drawn into a picture file, as the program's window draws it",
       OpdrachtEphemeris,
       GeboorteWoorden + " --house --from --days --graph1 --graph2 --objects --name --place --lang "
                         "--size --inverse --out"},
      {"linear",
       "BIRTH-DATA [--house X] [--kind natal|event|relationship] [--event DATE TIME] [--partner-date DATE "
       "--partner-time TIME (--partner-ut | --partner-diff H:M:S) --partner-lat LAT "
       "--partner-long LONG [--partner-name N]] [--rows LIST] [--harmonic N] [--name N] "
       "[--place N] [--lang NL|EN|FR|DU] [--size WxH] [--inverse] --out FILE.(png|bmp|jpg|gif|svg|pdf)",
       "The linear representation of a chart, of its event or of a relationship (LIST: strips "
       "such as R1/TSP,0/R) drawn into a picture file, as the program's window draws it",
       OpdrachtLinear,
       GeboorteWoorden + " --house --kind --event --partner-date --partner-time --partner-ut "
                         "--partner-diff --partner-lat --partner-long --partner-name --rows "
                         "--harmonic --name --place --lang --size --inverse --out"},
      {"concentration",
       "BIRTH-DATA [--house X] --pattern FILE.tkp --from DATE --days N [--name N] [--place N] "
       "[--lang NL|EN|FR|DU] [--size WxH] [--inverse] --out FILE.(png|bmp|jpg|gif|svg|pdf)",
       "The transit concentration chart of a chart and a pattern over a period (a pattern name "
       "alone is looked up in the program folder) drawn into a picture file",
       OpdrachtConcentration,
       GeboorteWoorden + " --house --pattern --from --days --name --place --lang --size "
                         "--inverse --out"},
      {"circular-ephemeris",
       "BIRTH-DATA [--house X] --from DATE --days N [--objects N,N-M] [--harmonic N] [--name N] "
       "[--place N] "
       "[--lang NL|EN|FR|DU] [--size WxH] [--inverse] --out FILE.(png|bmp|jpg|gif|svg|pdf)",
       "The circular graphic ephemeris of a chart over a period (the spirals of the transiting "
       "objects around the wheel) drawn into a picture file",
       OpdrachtCircularEphemeris,
       GeboorteWoorden + " --house --from --days --objects --harmonic --name --place --lang "
                         "--size --inverse --out"},
      {"synastry", ORVAN_AB_DATA " [--lang NL|EN|FR|DU] (--out FILE.rtf | --text)",
       "The synastry aspects of chart A (--a-...) against chart B (--b-...), as rich text or plain "
       "text",
       OpdrachtSynastry, "--lang --out --text " + PartnerWoordenAB()},
      {"composite",
       ORVAN_AB_DATA " [--start-house N] [--lang NL|EN|FR|DU] (--out FILE.rtf | --text)",
       "The positions report of the composite of charts A and B (midpoints; houses from house N, "
       "default from the settings)",
       OpdrachtComposite, "--start-house --lang --out --text " + PartnerWoordenAB()},
      {"interpret",
       "BIRTH-DATA [--house X] --kind R|T|S|P|O|K|t|s|p --file FILE [--name N] [--place N] "
       "[--sex S] [--keywords K] "
       "[--event DATE TIME] [--from DATE --days N] [--partner-date D --partner-time T "
       "(--partner-ut | --partner-diff H:M:S) --partner-lat LAT --partner-long LONG "
       "[--partner-julian] [--partner-name N] [--partner-place N]] [--lang NL|EN|FR|DU] "
       "(--out FILE.rtf | --text)",
       "The interpretation of a chart (R), its event (T S P), its period list (t s p), a "
       "partner pair (O) or their composite (K) by an interpretation file, as rich text or plain "
       "text",
       OpdrachtInterpret,
       GeboorteWoorden + " --house --kind --file --name --place --sex --keywords --event --from "
                         "--days --partner-date --partner-time --partner-ut --partner-diff "
                         "--partner-lat --partner-long --partner-name --partner-place --partner-julian "
                         "--lang --out --text"},
      {"check-interpretation", "FILE [--lang NL|EN|FR|DU] [--base-rates DIR [--all-records] [--out FILE.rtf]]",
       "Every error of an interpretation file with its line number, without running it; with "
       "--base-rates the share of the selected natal records of the database DIR (every record with "
       "--all-records) for which each condition block of a natal file holds, with the count",
       OpdrachtCheckInterpretation, "--lang --base-rates --all-records --out"},
  };
  // Returned by reference to the static, so the rows and their strings live until the program
  // ends, and any pointer taken to a row stays valid.
  return lijst;
}

}  // namespace orvan::cli
