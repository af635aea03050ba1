/*
 * Collects an RTF document in memory, writes it out on close, and fixes the report folders. Maak
 * starts a document and resets the writer's three flags. The formatting methods only append
 * control words to inhoud_. Sluit appends the closing brace and writes the file once; the
 * destructor closes a started document left open. The folders live in one static record, filled on
 * first use by any accessor. Millimetres and points become whole twips and half-points through
 * RondAfEven.
 */
#include "reports/RTFBestanden.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/VeiligSchrijven.h"

namespace fs = std::filesystem;

namespace orvan {

long RondAfEven(double x) {
  // Halves go to the even neighbour. 2.5 has floor 2 (even) and stays 2; 3.5 has floor 3 (odd) and
  // becomes 4. -2.5 has floor -3, remainder 0.5 and an odd floor, so it becomes -2.
  const double onder = std::floor(x);
  const double rest = x - onder;
  double r = onder;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(onder, 2.0) != 0.0)) r = onder + 1.0;
  return static_cast<long>(r);
}

// 1440 twips per inch and 25.4 mm per inch: the 22 mm left margin gives 1247.24, written as 1247,
// and the 210 mm paper width gives 11905.51, written as 11906.
long Twips(double mm) { return RondAfEven(mm * 1440.0 / 25.4); }

// ---------------------------------------------------------------------------------------------
// The writer.

TRTFUitBestand::~TRTFUitBestand() {
  // Only a started, unclosed document is closed here; a writer that was never started writes
  // nothing.
  if (gestart_ && !gesloten_) Sluit();
}

void TRTFUitBestand::Maak(const std::string& bestandsNaam) {
  bestandsNaam_ = bestandsNaam;
  // A new Maak discards whatever the writer held before, closed or not, and starts a fresh
  // document.
  inhoud_.clear();
  gestart_ = true;
  gesloten_ = false;
  gelukt_ = false;
  inhoud_ += "{\\rtf1\\ansi\\deff0";
  RegelEinde();
  // "Courier New" is written with capitals: LibreOffice lays out runs of blanks in a font named
  // "courier new" wider than the font's own blank, which breaks every fixed-pitch column.
  inhoud_ +=
      "{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Courier New;}{\\f2\\fnil Arial CE;}"
      "{\\f3\\fnil Courier New CE;}{\\f4\\fnil Arial Cyr;}{\\f5\\fnil Courier New Cyr;}}";
  RegelEinde();
  inhoud_ += "{\\colortbl\\red0\\green0\\blue0;}";
  RegelEinde();
  // Paper and margins follow the colour table; callers may append further Marges, as the position
  // report does.
  Papier(PapierHoogte, PapierBreedte);
  Marges(MargeLinks, MargeRechts, MargeBoven, MargeOnder);
}

void TRTFUitBestand::MaakTijdelijk() { Maak(TijdelijkeBestandsNaam(HuidigeDagTijd())); }

bool TRTFUitBestand::Sluit() {
  // gesloten_ is tested before gestart_, so after a close every further call returns the stored
  // result without writing again.
  if (gesloten_) return gelukt_;
  if (!gestart_) return false;
  inhoud_ += '}';
  RegelEinde();
  // The document counts as closed before the write, so a failed write is not retried by a later
  // Sluit or by the destructor.
  gesloten_ = true;
  std::string fout;
  // With an empty name the document is only kept in memory and the close counts as successful.
  gelukt_ = bestandsNaam_.empty() || SchrijfBestandVeilig(bestandsNaam_, inhoud_, fout);
  if (!gelukt_)
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("UitvoerNietGeschreven") + "\n" + fout, "");
  return gelukt_;
}

void TRTFUitBestand::Papier(double hoogteMm, double breedteMm) {
  inhoud_ += "\\paperh" + std::to_string(Twips(hoogteMm)) + "\\paperw" +
             std::to_string(Twips(breedteMm)) + " ";
}

void TRTFUitBestand::Marges(double linksMm, double rechtsMm, double bovenMm, double onderMm) {
  inhoud_ += "\\margl" + std::to_string(Twips(linksMm)) + " \\margr" +
             std::to_string(Twips(rechtsMm)) + " \\margt" + std::to_string(Twips(bovenMm)) +
             " \\margb" + std::to_string(Twips(onderMm));
  RegelEinde();
}

void TRTFUitBestand::Inspringen(double eersteRegelMm, double linksMm, double rechtsMm) {
  inhoud_ += "\\fi" + std::to_string(Twips(eersteRegelMm)) + "\\li" +
             std::to_string(Twips(linksMm)) + "\\ri" + std::to_string(Twips(rechtsMm));
  RegelEinde();
}

void TRTFUitBestand::Letter(int nummer, double punten) {
  // Points become half-points: 10 gives "\fs20", 7.5 gives "\fs15".
  inhoud_ +=
      "\\f" + std::to_string(nummer) + "\\fs" + std::to_string(RondAfEven(2.0 * punten)) + " ";
}

void TRTFUitBestand::Uitlijning(int soort) {
  switch (soort) {
    case UitlijningLinks: inhoud_ += "\\ql "; break;
    case UitlijningMidden: inhoud_ += "\\qc "; break;
    case UitlijningRechts: inhoud_ += "\\qr "; break;
    case UitlijningUitgevuld: inhoud_ += "\\ql \\qj"; break;
    default: break;
  }
}

void TRTFUitBestand::Schrijf(std::string_view tekst) { inhoud_ += tekst; }

void TRTFUitBestand::Regels(std::string_view tekst) {
  // An empty text would not enter the loop below, so it gets an explicit blank paragraph.
  if (tekst.empty()) {
    inhoud_ += " \\par";
    RegelEinde();
    return;
  }
  std::size_t begin = 0;
  // Lines are cut at LF and a trailing CR is dropped. A final LF leaves begin at the text's end
  // and adds no empty paragraph. Example: "a\r\nb\n" gives "a\par" and "b\par", each followed by a
  // line end.
  while (begin < tekst.size()) {
    std::size_t einde = tekst.find('\n', begin);
    const std::size_t volgende = einde == std::string_view::npos ? tekst.size() : einde + 1;
    if (einde == std::string_view::npos) einde = tekst.size();
    std::string_view regel = tekst.substr(begin, einde - begin);
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    inhoud_ += regel;
    inhoud_ += "\\par";
    RegelEinde();
    begin = volgende;
  }
}

void TRTFUitBestand::Voettekst(std::string_view tekst, bool metPaginaNummer) {
  // The footer names font 0: LibreOffice gives a footer without a font its own default font
  // instead of the document's default font.
  inhoud_ += "{\\footer \\pard \\f0\\fs15 \\i ";
  inhoud_ += tekst;
  if (metPaginaNummer) inhoud_ += "  -  \\chpgn";
  // The footer group is not followed by a line end.
  inhoud_ += "\\i0 }";
}

// ---------------------------------------------------------------------------------------------
// The folders.

namespace {

struct TMappen {
  std::string tijdelijk;
  std::string rapport;
  std::string rapportBestand;
  bool gestart = false;
};

TMappen& Mappen() {
  // A function-local static created on first call, so every accessor shares the same folders.
  static TMappen m;
  return m;
}

const TMappen& GestarteMappen() {
  // Because gestart is set even when creating a folder fails, a failed start is not repeated by
  // later accessors.
  if (!Mappen().gestart) StartRTFBestanden();
  return Mappen();
}

bool MaakMap(const std::string& map) {
  std::error_code ec;
  // The error_code overloads keep filesystem errors from throwing. Success is judged by whether
  // the path is a directory afterwards, so an existing folder counts as created.
  fs::create_directories(map, ec);
  return fs::is_directory(map, ec);
}

}  // namespace

bool StartRTFBestanden() {
  TMappen& m = Mappen();
  m.tijdelijk = ProgrammaMap() + "temp/";
  m.rapport = ProgrammaMap() + "reports/";
  m.rapportBestand = m.rapport + "Noname.rtf";
  m.gestart = true;
  // Both folders are attempted even when the first one fails.
  const bool tijdelijkOk = MaakMap(m.tijdelijk);
  const bool rapportOk = MaakMap(m.rapport);
  return tijdelijkOk && rapportOk;
}

const std::string& TijdelijkeMap() { return GestarteMappen().tijdelijk; }
const std::string& RapportMap() { return GestarteMappen().rapport; }
const std::string& RapportBestand() { return GestarteMappen().rapportBestand; }

std::string TijdelijkeBestandsNaam(double nu) {
  // Example: nu = 45000.5 gives 9000.5 * 100000 = 900050000, so the file is "900050000.rtf" in the
  // temporary folder.
  return TijdelijkeMap() + std::to_string(RondAfEven((nu - 36000.0) * 100000.0)) + ".rtf";
}

double HuidigeDagTijd() {
  using namespace std::chrono;
  const auto nu = system_clock::now();
  const std::time_t t = system_clock::to_time_t(nu);
  std::tm lokaal{};
  localtime_r(&t, &lokaal);
  // Seconds since the epoch plus the local offset from tm_gmtoff give local seconds; localtime_r
  // and tm_gmtoff are not standard C++. Example: 43200 local seconds after the epoch give 25569.5.
  const double seconden =
      duration<double>(nu.time_since_epoch()).count() + static_cast<double>(lokaal.tm_gmtoff);
  return 25569.0 + seconden / 86400.0;  // 1 January 1970 is day 25569
}

}  // namespace orvan
