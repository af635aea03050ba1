// The RFC 4180 reader and writer, the decoding and separator sniffing, the field parsers and the
// column map.

#include <gtest/gtest.h>

#include "database/CsvKolomKaart.h"
#include "database/CsvVelden.h"
#include "database/CsvTekst.h"

namespace orvan {
namespace {

// Renders each record as the line it starts on, a colon and its fields joined by "|", one record
// per output line, so a whole table compares as one string; a record after a field with a line
// break in it reports its own start, e.g. "c,d" after the two-line field gives "3:c|d".
std::string Rijen(const TCsvTabel& t) {
  std::string uit;
  for (const auto& r : t.rijen) {
    uit += std::to_string(r.regel) + ":";
    // The separator goes before every field but the first, so empty fields still show: ",," gives
    // "||".
    for (std::size_t i = 0; i < r.velden.size(); ++i) uit += (i ? "|" : "") + r.velden[i];
    uit += "\n";
  }
  return uit;
}

TEST(CsvLezer, EdgeCasesOfTheFormat) {
  struct Geval {
    const char* wat;
    std::string tekst;
    char scheiding;
    // The expected output of Rijen for the whole text.
    const char* verwacht;   // line:fields per record
  } gevallen[] = {
      {"plain", "a,b\n1,2\n", ',', "1:a|b\n2:1|2\n"},
      {"CR LF", "a,b\r\n1,2\r\n", ',', "1:a|b\n2:1|2\n"},
      {"CR alone", "a,b\r1,2", ',', "1:a|b\n2:1|2\n"},
      {"no line end at the end", "a,b\n1,2", ',', "1:a|b\n2:1|2\n"},
      {"an empty last line", "a,b\n1,2\n\n", ',', "1:a|b\n2:1|2\n"},
      {"a blank line between", "a\n\n1\n", ',', "1:a\n3:1\n"},
      {"empty fields", ",,\n", ',', "1:||\n"},
      {"a delimiter inside quotes", "\"x,y\",z\n", ',', "1:x,y|z\n"},
      {"doubled quotes", "\"say \"\"hi\"\"\",b\n", ',', "1:say \"hi\"|b\n"},
      {"a line break inside a field", "\"one\r\ntwo\",b\nc,d\n", ',', "1:one\r\ntwo|b\n3:c|d\n"},
      {"a quoted empty field is a record", "\"\"\n", ',', "1:\n"},
      {"a quote inside an unquoted field", "ab\"c,d\n", ',', "1:ab\"c|d\n"},
      {"semicolons", "a;b,c\n", ';', "1:a|b,c\n"},
      {"tabs", "a\tb c\n", '\t', "1:a|b c\n"},
  };
  for (const auto& g : gevallen) {
    // The separator is passed in here; sniffing it from the text is tested apart in
    // DecodingAndSniffing.
    const TCsvTabel t = LeesCsv(g.tekst, g.scheiding);
    EXPECT_TRUE(t.Gelukt()) << g.wat << ": " << t.fout;
    EXPECT_EQ(Rijen(t), g.verwacht) << g.wat;
  }
}

TEST(CsvLezer, UnreadableTextIsRefusedWithTheLine) {
  std::string breed;
  // One line of 10,000 fields of "x", far past the limit of 1000 columns the message names.
  for (int i = 0; i < 10000; ++i) breed += i ? ",x" : "x";
  struct Geval {
    const char* wat;
    std::string tekst;
    int regel;
    const char* melding;
  } gevallen[] = {
      {"a quote never closed", "a,b\n\"open,c\nd\n", 2, "never closed"},
      {"10,000 columns", "a\n" + breed + "\n", 2, "more than 1000 columns"},
  };
  for (const auto& g : gevallen) {
    const TCsvTabel t = LeesCsv(g.tekst, ',');
    EXPECT_FALSE(t.Gelukt()) << g.wat;
    EXPECT_EQ(t.foutRegel, g.regel) << g.wat;
    EXPECT_NE(t.fout.find(g.melding), std::string::npos) << g.wat << ": " << t.fout;
  }
}

TEST(CsvLezer, DecodingAndSniffing) {
  std::string tekst, fout;
  ASSERT_TRUE(CsvNaarUtf8("\xEF\xBB\xBFna\xC3\xAFve", TCsvCodering::Automatisch, tekst, fout));
  EXPECT_EQ(tekst, "na\xC3\xAFve") << "the byte-order mark is dropped";
  ASSERT_TRUE(CsvNaarUtf8("na\xEFve", TCsvCodering::Automatisch, tekst, fout));
  EXPECT_EQ(tekst, "na\xC3\xAFve") << "bytes that are no UTF-8 are code page 1252";
  // With UTF-8 forced, bytes that are no UTF-8 are refused instead of being read as code page
  // 1252.
  EXPECT_FALSE(CsvNaarUtf8("na\xEFve", TCsvCodering::Utf8, tekst, fout));
  // Forcing code page 1252 converts even valid UTF-8 byte by byte, so two bytes become four.
  ASSERT_TRUE(CsvNaarUtf8("\xC3\xAF", TCsvCodering::Cp1252, tekst, fout));
  EXPECT_EQ(tekst, "\xC3\x83\xC2\xAF") << "forced code page 1252";

  struct Geval {
    const char* tekst;
    char scheiding;
  } gevallen[] = {
      {"a,b,c\n1,2,3\n", ','},
      {"a;b;c\n1,5;2,5;3\n", ';'},
      {"a\tb\n\"x;y\"\t2\n", '\t'},
      {"name\nAnna\n", ','},
      {"a;b\r\n1;2\r\n", ';'},
  };
  // The commas in "1,5" do not outvote the semicolons, a semicolon inside quotes does not count,
  // and one column with no separator at all gives a comma.
  for (const auto& g : gevallen) EXPECT_EQ(SnuifScheiding(g.tekst), g.scheiding) << g.tekst;
}

TEST(CsvSchrijver, QuotesOnlyWhereAReaderNeedsItAndReadsBack) {
  const std::vector<std::string> velden = {"plain", "a,b", "say \"hi\"", "two\nlines", " blank", ""};
  // Fields are quoted only for a separator, quote, line break or leading space; the empty last
  // field stays bare and the line ends in CR LF.
  const std::string regel = CsvRegel(velden, ',');
  EXPECT_EQ(regel, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" blank\",\r\n");
  const TCsvTabel t = LeesCsv(regel, ',');
  ASSERT_EQ(t.rijen.size(), 1u);
  // Reading the line back gives exactly the fields written, the bare "\n" inside a field included.
  EXPECT_EQ(t.rijen[0].velden, velden);
  // Quoting depends on the separator: with ';' a comma needs no quotes.
  EXPECT_EQ(CsvVeld("a,b", ';'), "a,b");
}

TEST(CsvVelden, ParsersOfTheFieldKinds) {
  TDatumRec d;
  struct Datum {
    const char* tekst;
    TCsvDoel soort;
    bool ok;
    int dag, maand, jaar;
  } data[] = {
      {"15.7.1990", TCsvDoel::DatumDMJ, true, 15, 7, 1990},    {"7/15/1990", TCsvDoel::DatumMDJ, true, 15, 7, 1990},
      {"1990-07-15", TCsvDoel::DatumJMD, true, 15, 7, 1990},   {"1990-07-15", TCsvDoel::DatumIso, true, 15, 7, 1990},
      {"-0044-03-15", TCsvDoel::DatumIso, true, 15, 3, -44},   {"31.2.1990", TCsvDoel::DatumDMJ, false, 0, 0, 0},
      {"15.7", TCsvDoel::DatumDMJ, false, 0, 0, 0},            {"15.7.1990x", TCsvDoel::DatumDMJ, false, 0, 0, 0},
      {"1990/07/15", TCsvDoel::DatumIso, false, 0, 0, 0},
  };
  // Refused are an impossible day (31 February), a missing year, trailing characters and an ISO
  // date with slashes; the ISO year "-0044" reads as -44.
  for (const auto& g : data) {
    EXPECT_EQ(LeesCsvDatum(g.tekst, g.soort, d), g.ok) << g.tekst;
    if (g.ok) {
      EXPECT_EQ((std::vector<int>{d.Dag, d.Maand, d.Jaar}), (std::vector<int>{g.dag, g.maand, g.jaar})) << g.tekst;
    }
  }

  TTijdRec t;
  struct Tijd {
    const char* tekst;
    bool ok;
    int seconden;
  } tijden[] = {{"14:30", true, 52200}, {"9:05:07", true, 32707}, {"0", true, 0}, {"24:30", false, 0},
                {"12:60", false, 0},    {"12:", false, 0},        {"", false, 0}};
  // Hours must stay below 24 and minutes below 60, a bare "0" is midnight, and "14:30" gives
  // 14*3600 + 30*60 = 52200 seconds.
  for (const auto& g : tijden) {
    EXPECT_EQ(LeesCsvTijd(g.tekst, t), g.ok) << g.tekst;
    if (g.ok) {
      EXPECT_EQ(TijdInSec(t), g.seconden) << g.tekst;
    }
  }

  struct Verschil {
    const char* tekst;
    bool ok;
    int seconden;
  } verschillen[] = {{"+1", true, 3600},         {"-5:00", true, -18000}, {"+05:30", true, 19800},
                     {"-0330", true, -12600},    {"Z", true, 0},          {"+14:00", false, 0},
                     {"one", false, 0}};
  // "+1" is a whole hour (3600), "-0330" is the compact form of -(3*3600 + 30*60) = -12600, "Z" is
  // zero, and "+14:00" is refused.
  for (const auto& g : verschillen) {
    EXPECT_EQ(LeesCsvVerschil(g.tekst, t), g.ok) << g.tekst;
    if (g.ok) {
      EXPECT_EQ(TijdInSec(t), g.seconden) << g.tekst;
    }
  }

  bool metVerschil = false;
  TTijdRec tijd, v;
  // The fraction of a second is dropped: 14:30:15.25 gives 14*3600 + 30*60 + 15 = 52215, and the
  // offset +02:00 gives 7200.
  ASSERT_TRUE(LeesCsvMoment("1990-07-15T14:30:15.25+02:00", d, tijd, metVerschil, v));
  EXPECT_TRUE(metVerschil);
  EXPECT_EQ(TijdInSec(tijd), 52215);
  EXPECT_EQ(TijdInSec(v), 7200);
  ASSERT_TRUE(LeesCsvMoment("1990-07-15 14:30", d, tijd, metVerschil, v));
  EXPECT_FALSE(metVerschil) << "a moment without an offset leaves the difference to the zone";
  EXPECT_EQ(TijdInSec(tijd), 52200);
  // An hour of 25 is refused even with a valid "Z" offset.
  EXPECT_FALSE(LeesCsvMoment("1990-07-15T25:00Z", d, tijd, metVerschil, v));

  struct Coordinaat {
    const char* tekst;
    bool breedte;
    bool ok;
    float dm;
  } coordinaten[] = {
      {"52n22", true, true, 52.22f},   {"52S22", true, true, -52.22f},  {"4e53", false, true, 4.53f},
      {"73W59", false, true, -73.59f}, {"4O53", false, true, 4.53f},    {"52.366667", true, true, 52.22f},
      {"-74.0", false, true, -74.0f},  {"90.5", true, false, 0},        {"91n00", true, false, 0},
      {"180.1", false, false, 0},      {"52.999999", true, true, 53.0f}, {"north", true, false, 0},
  };
  // The result is degrees.minutes: "52n22" is 52.22, S and W make it negative, O counts as east,
  // and decimal 52.366667 becomes 52.22 (0.366667 * 60 = 22 minutes); 52.999999 gives 59.99994
  // minutes, rounded to 60, so 53.0; latitude stops at 90, longitude at 180.
  for (const auto& g : coordinaten) {
    float dm = 0;
    EXPECT_EQ(LeesCsvCoordinaat(g.tekst, g.breedte, dm), g.ok) << g.tekst;
    if (g.ok) {
      EXPECT_FLOAT_EQ(dm, g.dm) << g.tekst;
    }
  }
}

TEST(CsvKaart, HeadingsEntriesAndTheMapFile) {
  const std::vector<std::string> koppen = {"Name", "Latitude", "nr", "IQ", "", "when"};
  // "nr" and the empty heading are ignored, and "IQ", known as no field, becomes a property of
  // that name.
  TCsvKaart kaart = RaadKaart(koppen);
  ASSERT_EQ(kaart.size(), 6u);
  EXPECT_EQ(kaart[0].doel, TCsvDoel::Naam);
  EXPECT_EQ(kaart[1].doel, TCsvDoel::Breedte);
  EXPECT_EQ(kaart[2].doel, TCsvDoel::Negeer);
  EXPECT_EQ(kaart[3].doel, TCsvDoel::Eigenschap);
  EXPECT_EQ(kaart[3].eigenschap, "IQ");
  EXPECT_EQ(kaart[4].doel, TCsvDoel::Negeer);
  std::string fout;
  EXPECT_FALSE(KaartIsBruikbaar(kaart, fout));

  // Entries match headings regardless of case and spaces around "=", or take a 1-based column
  // number ("4" is IQ); for IQ the later entry wins, so "ignore" replaces "property:Score", and
  // the map is usable only once "when" has been mapped.
  ASSERT_TRUE(PasKaartToe(kaart, koppen, {"when=datetime-iso", "4=property:Score", "iq = ignore"}, fout)) << fout;
  EXPECT_EQ(kaart[5].doel, TCsvDoel::MomentIso);
  EXPECT_EQ(kaart[3].doel, TCsvDoel::Negeer);
  EXPECT_TRUE(KaartIsBruikbaar(kaart, fout));

  const std::string tekst = KaartTekst(kaart, koppen);
  // A column with an empty heading is written by its 1-based number, "5" for the fifth.
  EXPECT_EQ(tekst, "Name=name\nLatitude=lat\nnr=ignore\nIQ=ignore\n5=ignore\nwhen=datetime-iso\n");
  TCsvKaart terug = RaadKaart(koppen);
  // The "#" line and the CR are skipped, and the saved text rebuilds the same target for every
  // column.
  ASSERT_TRUE(PasKaartToe(terug, koppen, KaartRegels("# saved\r\n" + tekst), fout)) << fout;
  for (std::size_t i = 0; i < kaart.size(); ++i) EXPECT_EQ(CsvDoelNaam(terug[i]), CsvDoelNaam(kaart[i])) << i;

  // Usual headings of date columns; a first value beginning with the year reads year first.
  const TCsvKaart datums = RaadKaart({"Birth date", "date", "DOB"}, {"15.07.1990", "1990-07-15", "1990/07/15"});
  EXPECT_EQ(datums[0].doel, TCsvDoel::DatumDMJ);
  EXPECT_EQ(datums[1].doel, TCsvDoel::DatumIso);
  // "DOB" reads year first from its slashed value, because the ISO kind accepts only hyphens.
  EXPECT_EQ(datums[2].doel, TCsvDoel::DatumJMD);

  struct Fout {
    const char* regel;
    const char* melding;
  } fouten[] = {{"Name", "not COLUMN=FIELD"}, {"Age=name", "no column"}, {"Name=birthday", "unknown field"},
                {"9=name", "no column"},     {"Name=property:", "unknown field"}};
  // "9=name" finds no column among the six, and "property:" with no name counts as an unknown
  // field.
  for (const auto& f : fouten) {
    EXPECT_FALSE(PasKaartToe(kaart, koppen, {f.regel}, fout)) << f.regel;
    EXPECT_NE(fout.find(f.melding), std::string::npos) << f.regel << ": " << fout;
  }
}

}  // namespace
}  // namespace orvan
