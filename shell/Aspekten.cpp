#include "shell/Aspekten.h"

#include <cmath>
#include <filesystem>
#include <string_view>

#include "shell/GetalTekst.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/Sqlite.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

std::array<AspektRec, MaxAspekten + 1> Aspekten;
std::uint8_t AantalAspekten = 0;

namespace {

// The fields read by name, in the order of their indexes below.
constexpr const char* VeldNamen[] = {"AspHoek", "Orb",        "Rood",  "Groen",
                                     "Blauw",   "TekenDikte", "Bitmap"};
enum {
  VeldHoek,
  VeldOrb,
  VeldRood,
  VeldGroen,
  VeldBlauw,
  VeldDikte,
  VeldBitmap,
  VeldNaam,
  AantalVelden
};

// Offset of the name column of language n in the field order of the shipped table.
constexpr int NaamPositieVerschuiving = 5;

int ZoekKolom(sqlite3_stmt* stmt, std::string_view naam) {
  for (int i = 0; i < sqlite3_column_count(stmt); ++i)
    if (const char* k = sqlite3_column_name(stmt, i); k && GelijkeKolomNaam(k, naam))
      return i;
  return -1;
}

bool LeesRij(sqlite3_stmt* stmt, const int (&kolom)[AantalVelden], AspektRec& a) {
  if (!LeesReeel(stmt, kolom[VeldHoek], a.AspHoek) || a.AspHoek < 0 || a.AspHoek > 180)
    return false;
  if (!LeesReeel(stmt, kolom[VeldOrb], a.Orb) || !(a.Orb > 0)) return false;
  if (!LeesByte(stmt, kolom[VeldRood], a.Rood) || !LeesByte(stmt, kolom[VeldGroen], a.Groen) ||
      !LeesByte(stmt, kolom[VeldBlauw], a.Blauw) || !LeesByte(stmt, kolom[VeldDikte], a.TekenDikte))
    return false;
  std::string naam = KnipTekens(LeesTekst(stmt, kolom[VeldNaam]), AspektNaamLengte);
  if (naam.empty()) naam = ReeelTekst(a.AspHoek) + "°";
  a.Naam = VulAanTekens(naam, AspektNaamLengte);
  const std::string bitmap = LeesTekst(stmt, kolom[VeldBitmap]);
  if (bitmap.empty())
    a.Bitmap.clear();
  else
    a.Bitmap = (bitmap[0] == '/' ? "" : ProgrammaMap()) + bitmap + ".bmp";
  return true;
}

// Reads the table in file `pad`; false with the reason (in English, as the other file reasons).
bool LeesTabel(const std::string& pad, std::array<AspektRec, MaxAspekten + 1>& tabel, int& aantal,
               std::string& fout) {
  TSqliteDb db;
  TSqliteStmt stmt;
  if (!db.OpenLeesbaar(pad, fout) ||
      !stmt.Bereid(db, "select * from aspekten order by rowid", fout))
    return false;
  sqlite3_stmt* s = stmt.Handle();
  int kolom[AantalVelden];
  for (int i = 0; i < VeldNaam; ++i)
    if ((kolom[i] = ZoekKolom(s, VeldNamen[i])) < 0) {
      fout = std::string("the field ") + VeldNamen[i] + " is missing";
      return false;
    }
  kolom[VeldNaam] = ZoekKolom(s, "Naam" + TaalKode());
  if (kolom[VeldNaam] < 0) {
    // A language beyond the four known codes: its column by position.
    kolom[VeldNaam] = HuidigeTaal + NaamPositieVerschuiving;
    if (kolom[VeldNaam] >= sqlite3_column_count(s)) {
      fout = "the field Naam" + TaalKode() + " is missing";
      return false;
    }
  }
  aantal = 0;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (++aantal > MaxAspekten) {
      fout = "more than " + std::to_string(MaxAspekten) + " rows";
      return false;
    }
    if (!LeesRij(s, kolom, tabel[aantal])) {
      fout = "row " + std::to_string(aantal) +
             " holds an invalid value (angle 0..180, orb above 0, colour and width 0..255)";
      return false;
    }
  }
  if (rc != SQLITE_DONE) {
    fout = sqlite3_errmsg(db.Handle());
    return false;
  }
  return true;
}

// Whether a table has been put in force since the start (or since WisAspekten).
bool tabelInGebruik = false;

// The fault last reported, with the file's size and time of change: the same damaged file is
// reported once, not at every later reading (the main window reads the table at every relabelling).
std::string gemeldeFout;

std::string FoutSleutel(const std::string& pad, const std::string& fout) {
  std::error_code ec;
  const auto tijd = std::filesystem::last_write_time(pad, ec).time_since_epoch().count();
  const auto grootte = std::filesystem::file_size(pad, ec);
  return pad + "\n" + fout + "\n" + std::to_string(tijd) + "\n" +
         std::to_string(ec ? 0 : grootte);
}

void ZetInGebruik(std::array<AspektRec, MaxAspekten + 1>& tabel, int aantal) {
  Aspekten = std::move(tabel);
  AantalAspekten = static_cast<std::uint8_t>(aantal);
  tabelInGebruik = true;
}

}  // namespace

bool LeesAspekten() {
  std::array<AspektRec, MaxAspekten + 1> tabel;
  int aantal = 0;
  std::string fout;
  const std::string pad = ProgrammaMap() + AspektenBestand;
  if (LeesTabel(pad, tabel, aantal, fout)) {
    ZetInGebruik(tabel, aantal);
    gemeldeFout.clear();
    return true;
  }
  const std::string wat = VulIn(Vertaal("AspektenOnleesbaar"), pad) + "\n" + fout;
  const std::string sleutel = FoutSleutel(pad, fout);
  if (tabelInGebruik) {
    // While the program runs: the table in force stays, with its names of the language before.
    if (sleutel != gemeldeFout)
      Meldingen().Melding(Vertaal("Opgelet"), wat + "\n" + Vertaal("AspektenBlijven"), "");
    gemeldeFout = sleutel;
    return false;
  }
  // At start-up: the table shipped with the program, if it can be found and read.
  const std::string bron = GeleverdeDataMap();
  std::string bronFout;
  if (!bron.empty() && bron + AspektenBestand != pad &&
      LeesTabel(bron + AspektenBestand, tabel, aantal, bronFout)) {
    Meldingen().Melding(Vertaal("Opgelet"),
                        wat + "\n" + VulIn(Vertaal("AspektenGeleverd"), bron + AspektenBestand),
                        "");
    ZetInGebruik(tabel, aantal);
    gemeldeFout = sleutel;
    return true;
  }
  AantalAspekten = 0;
  Meldingen().Melding("", "Error reading aspect file. Re-install the program.\n" + pad + ": " + fout,
                      "");
  Toepassing().Beeindig(1);
  return false;
}

void WisAspekten() {
  Aspekten = {};
  AantalAspekten = 0;
  tabelInGebruik = false;
  gemeldeFout.clear();
}

}  // namespace orvan
