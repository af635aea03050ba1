// The AAF export: the selected natal records with their selected events, in code page 1252 with
// CR LF line ends.

#include "database/Q4ImportExport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/DatabankBeheer.h"
#include "database/Q4HorDBLink.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/VeiligSchrijven.h"
#include "shell/Cp1252.h"
#include "time_place/KonvUtil.h"
#include "time_place/NaamBew.h"

namespace orvan {

namespace {

inline constexpr const char* RegelEinde = "\r\n";

char SexLetter(std::uint8_t sex) {
  switch (sex) {
    case SexMan: return 'M';
    case SexVrouw: return 'F';
    case SexNeutraal: return 'O';
    default: return '*';
  }
}

std::string VervangKomma(std::string s, std::size_t vanaf) {
  for (std::size_t i = vanaf; i < s.size(); ++i)
    if (s[i] == ',') s[i] = ' ';
  return s;
}

// "Surname, first name" keeps its first comma, so that surname and first name are two fields;
// a name without a comma gets "*" as its first name.
std::string NaamVelden(const std::string& naam) {
  const auto komma = naam.find(',');
  if (komma == std::string::npos) return naam + ",*";
  return VervangKomma(naam, komma + 1);
}

std::string Zone(const TTijdRec& v) {
  const bool west = v.Uren < 0 || v.Minuten < 0 || v.Seconden < 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d%s%d:%d", std::abs(v.Uren), west ? "W" : "E", std::abs(v.Minuten),
                std::abs(v.Seconden));
  return buf;
}

// Whether a comment line would be read back as a record line: it begins (after blanks) with "#".
// The lines the import keeps verbatim in a comment ("#VIA:" and the like) are meant to be read so.
bool LijktRecordRegel(const std::string& regel) {
  const auto begin = regel.find_first_not_of(" \t");
  if (begin == std::string::npos || regel[begin] != '#') return false;
  for (const char* tag : {"#ZNAM:", "#GZQ:", "#SRC:", "#VIA:", "#ATTRB:"})
    if (regel.compare(begin, std::char_traits<char>::length(tag), tag) == 0) return false;
  return true;
}

// The lines of a comment, each ended; a final line break of the text adds no empty line. A line
// that would read back as a record line gets a no-break space in front, so that a comment can
// never turn into records of the file.
std::string Commentaar(const std::string& info) {
  std::string uit;
  std::size_t begin = 0;
  while (begin < info.size()) {
    auto eind = info.find('\n', begin);
    if (eind == std::string::npos) eind = info.size();
    std::string regel = info.substr(begin, eind - begin);
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    if (!uit.empty() && LijktRecordRegel(regel)) regel = "\xC2\xA0" + regel;
    uit += (uit.empty() ? "" : RegelEinde) + regel;
    begin = eind + 1;
  }
  return uit + RegelEinde;
}

// A one-line field: line breaks become blanks.
std::string EenRegel(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

void SchrijfRecord(std::string& uit, const char* tag, const THorData& d) {
  char buf[160];
  uit += tag;
  uit += NaamVelden(EenRegel(d.Name));
  uit += ',';
  uit += SexLetter(d.Sex);
  uit += ',';
  std::snprintf(buf, sizeof buf, "%d.%d.%d%c,%d:%d:%d,", d.Datum.Dag, d.Datum.Maand, d.Datum.Jaar,
                d.GregKal ? 'G' : 'J', d.Tijd.Uren, d.Tijd.Minuten, d.Tijd.Seconden);
  uit += buf;
  uit += VervangKomma(EenRegel(d.Plaats.Naam), 0);
  uit += ",*";
  uit += RegelEinde;
  // The format knows no universal-time flag: a time kept in universal time is written with the
  // difference 0 (the record's own difference may be anything then), so that it reads back as the
  // same moment.
  const TTijdRec verschil = d.ClockTime ? d.Verschil : TTijdRec{0, 0, 0};
  uit += "#B93:*," + GeoKort(d.Plaats.Breedte, true) + "," + GeoKort(d.Plaats.Lengte, false) + "," +
         Zone(verschil) + ",*" + RegelEinde;
  if (!d.KeyWords.empty()) uit += "#CWORD:" + EenRegel(d.KeyWords) + RegelEinde;
  uit += "#COM:" + Commentaar(d.Info);
  uit += Vertaal("Precisie") + ": " + TijdTekst(d.Precisie) + RegelEinde;
  uit += RegelEinde;
}

// Restores order, filter, current record and controls of a table, whatever happens meanwhile.
class TTabelStand {
 public:
  explicit TTabelStand(TPelqTabel& t)
      : t_(t), index_(t.IndexNaam()), filter_(t.FilterTekst()), plek_(t.Bladwijzer()) {
    t_.SchakelBesturingUit();
  }
  ~TTabelStand() {
    t_.ZetFilterTekst(filter_);
    t_.ZetIndex(index_);
    if (plek_ != GeenBladwijzer) t_.GaNaarBladwijzer(plek_);
    t_.SchakelBesturingIn();
  }
  TTabelStand(const TTabelStand&) = delete;
  TTabelStand& operator=(const TTabelStand&) = delete;

 private:
  TPelqTabel& t_;
  std::string index_;
  std::string filter_;
  TBladwijzer plek_;
};

// Hides the progress window however the export ends.
struct TVoortgangVenster {
  TVoortgangVenster(const std::string& titel) { Voortgang().Toon(titel, true); }
  ~TVoortgangVenster() { Voortgang().Verberg(); }
  TVoortgangVenster(const TVoortgangVenster&) = delete;
  TVoortgangVenster& operator=(const TVoortgangVenster&) = delete;
};

}  // namespace

std::string WeigeringRegel(const TGeweigerdRecord& w) {
  return VulIn(VulIn(Vertaal("RecordGeweigerd"), std::to_string(w.regel)), w.naam.empty() ? w.reden : w.naam + ": " + w.reden);
}

std::string InvoerSamenvatting(int bewaard, int geweigerd) {
  return VulIn(VulIn(Vertaal("RecordsBewaard"), std::to_string(bewaard)), std::to_string(geweigerd));
}

std::string AafBestandsNaam(const std::string& map) { return map + DatabankNaam(map) + ".aaf"; }

bool ExporteerAaf(TQ4DataModule& dm, const std::string& bestand, std::string& fout, int* aantal) {
  if (aantal) *aantal = 0;
  if (!dm.IsOpen()) {
    fout = "no horoscope database is open";
    return false;
  }
  std::string uit = "#: database: " + dm.Map() + RegelEinde;
  {
    TTabelStand gebStand(dm.GebTabel);
    TTabelStand momStand(dm.MomentTabel);
    TVoortgangVenster venster(Vertaal("AanHetOmzetten") + "...");
    if (!dm.GebTabel.ZetIndex("SName") || !dm.MomentTabel.ZetIndex("Tijd")) {
      fout = dm.GebTabel.LaatsteFout().empty() ? dm.MomentTabel.LaatsteFout() : dm.GebTabel.LaatsteFout();
      return false;
    }
    const int totaal = dm.GebTabel.AantalRecords();
    for (int i = 0; i < totaal; ++i) {
      if (Voortgang().AfbrekenGevraagd()) break;
      if (!dm.GebTabel.GaNaar(i)) break;
      THorData d;
      std::int32_t nr = -1, natal = GeenNatalNummer;
      if (!LeesHorRecord(dm.GebTabel, d, nr, natal)) {
        fout = "record " + std::to_string(i + 1) + " could not be read: " + dm.GebTabel.LaatsteFout();
        return false;
      }
      SchrijfRecord(uit, "#A93:", d);
      if (!dm.MomentTabel.ZetFilterTekst("OrvanNr=" + std::to_string(nr))) {
        fout = dm.MomentTabel.LaatsteFout();
        return false;
      }
      const int momenten = dm.MomentTabel.AantalRecords();
      for (int j = 0; j < momenten; ++j) {
        THorData m;
        std::int32_t mnr = -1, mnatal = GeenNatalNummer;
        if (!dm.MomentTabel.GaNaar(j) || !LeesHorRecord(dm.MomentTabel, m, mnr, mnatal)) {
          fout = "an event of record " + std::to_string(nr) + " could not be read";
          return false;
        }
        SchrijfRecord(uit, "#SUB1_EV:", m);
      }
      if (aantal) ++*aantal;
      Voortgang().Zet(totaal > 0 ? static_cast<int>((i + 1) * 100LL / totaal) : 100);
    }
  }
  // A letter that code page 1252 lacks is written as its nearest letter (as in place names).
  return SchrijfBestandVeilig(bestand, NaamNaarCp1252(uit), fout);
}

}  // namespace orvan
