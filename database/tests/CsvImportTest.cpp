// The CSV import into a natal table: every finding of the audit on a small file, the transaction
// rules (a refused row stops nothing, an unreadable file stores nothing), missing properties, the
// styles other programs write, and the round trip natal -> CSV -> natal.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "astro/PlaCalculator.h"
#include "database/CsvExport.h"
#include "database/CsvImport.h"
#include "database/tests/DatabankFixture.h"
#include "reports/RTFNaarTekst.h"
#include "shell/ProgrammaMap.h"
#include "time_place/TijdzoneMap.h"
#include "time_place/UurVerschil.h"

namespace orvan::test {
namespace {

std::vector<int> Regels(const std::vector<TCsvMelding>& m) {
  std::vector<int> r;
  for (const auto& x : m) r.push_back(x.regel);
  return r;
}

class CsvImportTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    std::string fout;
    ASSERT_TRUE(OpenProgrammaMap(fout)) << fout;
    ASSERT_TRUE(StartPlaCalculator());
    ASSERT_TRUE(dm_.OpenDatabank(map_));
  }
  TCsvAudit Importeer(const std::string& inhoud, bool proef = false, bool maakEigenschappen = true,
                      const std::vector<std::string>& kaartRegels = {}) {
    const TCsvBestand b = LeesCsvInhoud(inhoud, TCsvCodering::Automatisch);
    TCsvKaart kaart = RaadKaartVan(b);
    std::string fout;
    EXPECT_TRUE(PasKaartToe(kaart, b.koppen, kaartRegels, fout)) << fout;
    return ImporteerCsv(dm_, b, kaart, maakEigenschappen, proef);
  }
  std::string Aantal() { return Vraag(Natal(), "select count(*) from natal"); }
  TQ4DataModule dm_;
};

// Line 1 holds the headings; each further line shows one finding.
inline constexpr const char* Bevindingen =
    "name,date-dmy,time,place,lat,long,zone,gmt-diff,calendar\n"
    "Anna,15.7.1990,14:30,Amsterdam,,,,,\n"              // 2 zone table
    "Bert,31.2.1990,12:00,Amsterdam,,,,,\n"              // 3 refused: impossible date
    "Carl,1.1.1990,24:30,Amsterdam,,,,,\n"               // 4 refused: 24:30
    "Dina,1.1.1990,12:00,Here,91.0,4.5,,+1,\n"           // 5 refused: latitude beyond 90
    "Emil,1.1.1990,12:00,,52.1,4.5,Mars/Olympus,,\n"     // 6 refused: unknown zone
    "Fay,1.1.1990,12:00,Qwzxville,,,,,\n"                 // 7 refused: unknown place
    "Gus,1.1.1990,12:17,,52.1,4.5,,-0:30,\n"             // 8 given
    "Hans,1.6.1800,12:00,Amsterdam,,,,,\n"               // 9 local mean time
    "Ida,10.3.1500,12:00,Amsterdam,,,,,\n"               // 10 Julian (and local mean time)
    "Jan,1.6.1700,12:00,Amsterdam,,,,,J\n"               // 11 Julian by its column
    "ANNA,15.7.1990,9:00,Amsterdam,,,,,\n"               // 12 duplicate of 2: name and date
    "Kees,15.7.1990,14:30,Amsterdam,,,,,\n";             // 13 duplicate of 2: moment and place

TEST_F(CsvImportTest, EveryFindingOfTheAuditByLine) {
  const TCsvAudit a = Importeer(Bevindingen);
  ASSERT_TRUE(a.Gelukt()) << a.fout;
  EXPECT_EQ(a.rijen, 12);
  EXPECT_EQ(Regels(a.geweigerd), (std::vector<int>{3, 4, 5, 6, 7}));
  const std::vector<std::string> redenen = {"Invalid date", "Invalid time", "Invalid latitude", "Unknown time zone",
                                            "Unknown place"};
  for (std::size_t i = 0; i < redenen.size(); ++i)
    EXPECT_EQ(a.geweigerd[i].tekst.rfind(redenen[i], 0), 0u) << a.geweigerd[i].tekst;
  EXPECT_EQ(Regels(a.uitZoneTabel), (std::vector<int>{2, 12, 13}));
  EXPECT_EQ(Regels(a.gegeven), (std::vector<int>{8}));
  EXPECT_EQ(Regels(a.lokaleTijd), (std::vector<int>{9, 10, 11}));
  EXPECT_EQ(Regels(a.juliaans), (std::vector<int>{10, 11}));
  EXPECT_EQ(Regels(a.dubbel), (std::vector<int>{12, 13}));
  EXPECT_NE(a.dubbel[0].tekst.find("line 2"), std::string::npos) << a.dubbel[0].tekst;
  EXPECT_EQ(a.opHeleUur, 4);   // Hans, Ida, Jan, ANNA
  EXPECT_EQ(a.opHalfUur, 2);   // Anna, Kees

  // A refused row stops nothing: the seven others are stored whole.
  EXPECT_EQ(a.bewaard, 7);
  EXPECT_EQ(Aantal(), "7");
  EXPECT_EQ(Selectie(Natal(), "select Name, DiffH, DiffM, GregKal, Zone from natal where Name in ('Gus','Hans','Ida')"
                              " order by Name"),
            "Name;DiffH;DiffM;GregKal;Zone;\n3:Gus;1:0;1:-30;1:1;3:;\n3:Hans;1:0;1:20;1:1;3:AMSTERDA;\n"
            "3:Ida;1:0;1:20;1:0;3:AMSTERDA;");

  // The same file again: every stored row is a likely duplicate of a record in the database.
  const TCsvAudit nogmaals = Importeer(Bevindingen, true);
  EXPECT_EQ(Regels(nogmaals.dubbel), (std::vector<int>{2, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(nogmaals.dubbel[0].tekst, "same name and birth date as record 1 in the database");

  const std::string tekst = RtfNaarTekst(CsvAuditRtf(a));
  for (const char* regel : {"Rows refused: 5", "Line 4: Carl - Invalid time: \"24:30\"", "Julian dates: 2",
                            "Likely duplicates: 2", "On the full hour: 4 (57.1%)", "Stored: 7"})
    EXPECT_NE(tekst.find(regel), std::string::npos) << regel << "\n" << tekst;
}

TEST_F(CsvImportTest, ADryRunAndAnUnreadableFileStoreNothing) {
  const TCsvAudit proef = Importeer(Bevindingen, true);
  EXPECT_TRUE(proef.Gelukt());
  EXPECT_EQ(proef.bewaard, 7);
  EXPECT_EQ(Aantal(), "0");

  const TCsvAudit kapot = Importeer("name,date-iso,time,gmt-diff\nA,2000-01-01,12:00,0\n\"B,2000-01-01,12:00,0\n");
  EXPECT_FALSE(kapot.Gelukt());
  EXPECT_NE(kapot.fout.find("Line 3"), std::string::npos) << kapot.fout;
  EXPECT_EQ(kapot.bewaard, 0);
  EXPECT_EQ(Aantal(), "0");
  EXPECT_NE(RtfNaarTekst(CsvAuditRtf(kapot)).find("Nothing was stored"), std::string::npos);

  const TCsvAudit zonderDatum = Importeer("name,time\nA,12:00\n");
  EXPECT_FALSE(zonderDatum.Gelukt());
  EXPECT_EQ(Aantal(), "0");
}

TEST_F(CsvImportTest, PropertiesAreAddedOnlyWhenAllowed) {
  const std::string bestand = "name,date-iso,time,gmt-diff,IQ,Height\nA,2000-01-01,12:00,+1,120,\"1,85\"\nB,2000-01-02,12:00,+1,,x\n";
  const TCsvAudit geweigerd = Importeer(bestand, false, false);
  EXPECT_FALSE(geweigerd.Gelukt());
  EXPECT_NE(geweigerd.fout.find("IQ"), std::string::npos);
  EXPECT_EQ(dm_.GebTabel.EigenschapNummer("IQ"), 0);

  const TCsvAudit a = Importeer(bestand);
  ASSERT_TRUE(a.Gelukt()) << a.fout;
  EXPECT_EQ(a.nieuweEigenschappen, (std::vector<std::string>{"IQ", "Height"}));
  // A decimal comma, as spreadsheets of many languages write it; "x" is no number.
  EXPECT_EQ(Regels(a.geweigerd), (std::vector<int>{3}));
  EXPECT_EQ(Selectie(Natal(), "select Name, IQ, Height from natal"), "Name;IQ;Height;\n3:A;1:120;2:1.85;");
}

// The same births in the styles of spreadsheets and public collections: each must give the moment
// the data dialog gives (the zone table's difference at the local moment; before the zone's first
// standard time the local mean time of the longitude in whole minutes).
TEST_F(CsvImportTest, StylesOfOtherProgramsGiveTheMomentsOfTheDataDialog) {
  struct Geval {
    const char* wat;
    std::string inhoud;
    std::vector<std::string> kaart;
    int verschilMinuten;       // clock time minus universal time
    const char* utMoment;      // the export's universal time
  } gevallen[] = {
      {"comma, ISO 8601 with an offset", "name,datetime-iso,lat,long\nA,1990-07-15T14:30:00+02:00,52.366667,4.883333\n",
       {}, 120, "1990-07-15T12:30:00Z"},
      {"semicolon, day.month.year, place list, BOM, CRLF",
       "\xEF\xBB\xBFNaam;Datum;Tijd;Plaats\r\nA;15.07.1990;14:30;Amsterdam\r\n",
       {"Naam=name", "Datum=date-dmy", "Tijd=time", "Plaats=place"}, 120, "1990-07-15T12:30:00Z"},
      {"tab, month/day/year, IANA zone, 52n22 coordinates",
       "Name\tBirth date\tBirth time\tLat\tLon\tTZ\nB\t07/04/1976\t09:15\t40n43\t74w00\tAmerica/New_York\n",
       {"Birth date=date-mdy", "Birth time=time", "TZ=zone"}, -240, "1976-07-04T13:15:00Z"},
      {"a Julian date before 1582, code page 1252",
       "name,date-ymd,time,lat,long,zone\nJ\xF6rg,1500-03-10,12:00,52n22,4e53,Europe/Amsterdam\n", {}, 20,
       "1500-03-20T11:40:00Z"},
  };
  for (const auto& g : gevallen) {
    dm_.Sluit();
    std::filesystem::remove_all(map_);
    ASSERT_TRUE(dm_.OpenDatabank(map_));
    const TCsvAudit a = Importeer(g.inhoud, false, true, g.kaart);
    ASSERT_TRUE(a.Gelukt()) << g.wat << ": " << a.fout;
    ASSERT_EQ(a.bewaard, 1) << g.wat << (a.geweigerd.empty() ? "" : ": " + a.geweigerd[0].tekst);
    ASSERT_EQ(dm_.GebTabel.AantalRecords(), 1);
    THorData d;
    std::int32_t nr = 0, natal = GeenNatalNummer;
    dm_.GebTabel.Eerste();
    ASSERT_TRUE(LeesHorRecord(dm_.GebTabel, d, nr, natal));
    EXPECT_EQ(TijdInSec(d.Verschil), g.verschilMinuten * 60) << g.wat;
    if (!d.Plaats.Zone.empty() && d.GregKal) {
      const TZoekVerschil z = ZoekVerschil(d.Plaats.Zone, d.Datum, d.Tijd);
      EXPECT_EQ(z.status, ZoekZeker) << g.wat;
      EXPECT_EQ(TijdInSec(z.verschil), TijdInSec(d.Verschil)) << g.wat;
    }
    std::string tekst, fout;
    ASSERT_TRUE(CsvExportTekst(dm_, {}, tekst, fout)) << fout;
    EXPECT_NE(tekst.find(g.utMoment), std::string::npos) << g.wat << "\n" << tekst;
  }
}

TEST_F(CsvImportTest, RoundTripNatalCsvNatalKeepsEveryField) {
  ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("IQ"));
  THorData a = Geboorte("Smit, Anna", 1990, 7, 15, 14, 30);
  a.KeyWords = "RR-AA twin";
  a.Info = "Born at home,\n\"early\" morning; source: letter";
  a.Plaats.Naam = "Amsterdam (NL)";
  a.Verschil = {2, 0, 0};
  a.Precisie = {0, 15, 0};
  a.Sex = SexVrouw;
  THorData b = Geboorte("Ivo", 1500, 3, 10, 6, 5);
  b.GregKal = false;
  b.Verschil = {0, 20, 0};
  b.Plaats = {"Lima (PE)", -12.03f, -77.03f, "LIMA", 0};
  b.Sex = SexNeutraal;
  THorData c = Geboorte("Zed", 2001, 1, 2, 3, 4);
  c.ClockTime = false;
  c.Verschil = {0, 0, 0};
  c.Plaats.Zone = "NOTABLE";
  c.Precisie = {0, 0, 1};
  const std::int32_t nr = Bewaar(dm_.GebTabel, a);
  Bewaar(dm_.GebTabel, b);
  Bewaar(dm_.GebTabel, c);
  ASSERT_TRUE(dm_.GebTabel.ZoekInputNr(nr) && dm_.GebTabel.Wijzig() &&
              dm_.GebTabel.ZetWaarde("IQ", TVeldWaarde(121.5)) && dm_.GebTabel.Post());

  std::string tekst, fout;
  ASSERT_TRUE(CsvExportTekst(dm_, {}, tekst, fout)) << fout;
  const std::string velden =
      "select SName, Name, KeyWords, Info, Place, Lat, Long, Zone, DateY, DateM, DateD, GregKal, TimeH, TimeM, TimeS, "
      "ClockTime, DiffH, DiffM, DiffS, PrecH, PrecM, PrecS, Sex, Selekt, IQ from natal order by Name";
  const std::string voor = Selectie(Natal(), velden);

  dm_.Sluit();
  map_ = NieuweTijdelijkeMap() + "terug.hor/";
  ASSERT_TRUE(dm_.OpenDatabank(map_));
  const TCsvAudit terug = Importeer(tekst);
  ASSERT_TRUE(terug.Gelukt()) << terug.fout;
  EXPECT_TRUE(terug.geweigerd.empty()) << terug.geweigerd[0].tekst;
  EXPECT_EQ(Selectie(Natal(), velden), voor);
}

}  // namespace
}  // namespace orvan::test
