/*
 * Tests the hour, coordinate and date edits. It covers each kind's message and start text, and
 * reading text back into a value with Valideer, where a failed check keeps the last good value. It
 * also covers the language's own letters for south and west, the veto of an OnValidate handler,
 * and the texts written by ZetWaarde, ZetDatum and ZetJD50 in both date modes. Controleer is
 * checked for the message it reports through the recorded interaction.
 */
#include "time_place/ui/PlaatsEnTijdEdits.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <memory>

#include "shell/LangUtils.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/tests/support/VensterFixture.h"
#include "time_place/KonvUtil.h"

namespace orvan {
namespace {

class PlaatsEnTijdEditsTest : public test::TVensterTest {
 protected:
  test::TOpnameInteraktie interaktie;
};

TEST_F(PlaatsEnTijdEditsTest, MessagesAndInitialValues) {
  struct TGeval {
    const char* naam;
    std::function<TValEdit*()> maak;
    const char* melding;
    const char* tekst;
  };
  // Each case builds its edit through a lambda, so every edit is fresh and owned by the unique_ptr
  // in the loop.
  const TGeval gevallen[] = {
      {"time difference", [] { return new TUurEdit(SoortTijdverschil); },
       "Invalid time difference", "  0h00m00s"},
      {"angle", [] { return new TUurEdit(SoortHoek); }, "Invalid degree", "  0h00m00s"},
      {"latitude", [] { return new TGeoEdit(SoortBreedte); }, "Invalid latitude", "0N00"},
      {"longitude", [] { return new TGeoEdit(SoortLengte); }, "Invalid longitude", "0E00"},
  };
  for (const auto& g : gevallen) {
    std::unique_ptr<TValEdit> edit(g.maak());
    EXPECT_EQ(edit->Foutmelding(), g.melding) << g.naam;
    EXPECT_EQ(edit->Tekst(), g.tekst) << g.naam;
    // The start text must read back, so an untouched edit passes validation.
    EXPECT_TRUE(edit->Valideer()) << g.naam << ": the initial text reads back";
  }
}

TEST_F(PlaatsEnTijdEditsTest, AClockTimeStartsAtTheTimeOfDay) {
  const QTime voor = QTime::currentTime();
  TUurEdit edit(SoortKloktijd);
  const QTime na = QTime::currentTime();
  EXPECT_EQ(edit.Foutmelding(), "Invalid time");
  ASSERT_TRUE(edit.Valideer()) << edit.Tekst();
  const TTijdRec t = edit.Waarde();
  const QTime getoond(t.Uren, t.Minuten, t.Seconden);
  // If the clock passes midnight between the two readings the range is not ordered, so the bound
  // checks are skipped.
  if (voor <= na) {   // not across midnight
    // The edit shows whole seconds, so the lower bound is cut to whole seconds first. For example,
    // 10:00:00.700 becomes 10:00:00, and an edit showing 10:00:00 still passes.
    EXPECT_LE(voor.addMSecs(-voor.msec()), getoond) << edit.Tekst();
    EXPECT_LE(getoond, na) << edit.Tekst();
  }
  EXPECT_EQ(edit.Tekst(), TijdTekst(t));
}

TEST_F(PlaatsEnTijdEditsTest, ADateStartsToday) {
  const QDate voor = QDate::currentDate();
  TDatumEdit edit(DatumInternationaal);
  const QDate na = QDate::currentDate();
  EXPECT_EQ(edit.Foutmelding(), "Invalid date");
  const TDatumRec d = edit.Datum();
  const QDate getoond(d.Jaar, d.Maand, d.Dag);
  EXPECT_TRUE(getoond == voor || getoond == na) << edit.Tekst();
  EXPECT_EQ(edit.Tekst(), DatumTekst(0, d, DatumInternationaal));
}

TEST_F(PlaatsEnTijdEditsTest, ACheckReadsTheValueAndAFailedOneKeepsThePrevious) {
  TUurEdit verschil(SoortTijdverschil);
  // "-5.30" reads as minus 5 hours 30 minutes, with the sign carried by both parts: {-5, -30, 0}.
  verschil.setText("-5.30");
  ASSERT_TRUE(verschil.Valideer());
  EXPECT_EQ(verschil.Waarde(), (TTijdRec{-5, -30, 0}));
  verschil.setText("14.00");
  // The refused text leaves the previous value of -5h30 in place.
  EXPECT_FALSE(verschil.Valideer());
  EXPECT_EQ(verschil.Waarde(), (TTijdRec{-5, -30, 0}));

  TGeoEdit lengte(SoortLengte);
  lengte.setText("73W59");
  ASSERT_TRUE(lengte.Valideer());
  // Degrees and minutes are kept as degrees plus minutes/100, with west negative. So 73°59' W is
  // -73.59, not a decimal-degree value.
  EXPECT_FLOAT_EQ(lengte.Waarde(), -73.59f);
  lengte.setText("181 00");
  EXPECT_FALSE(lengte.Valideer());
  EXPECT_FLOAT_EQ(lengte.Waarde(), -73.59f);

  TDatumEdit datum(DatumAmerikaans);
  // American mode reads the month first, so this is 29 February 2004, a leap day. Below, "29 2
  // 2004" fails because 29 is taken as the month.
  datum.setText("2 29 2004");
  ASSERT_TRUE(datum.Valideer());
  EXPECT_EQ(datum.Datum(), (TDatumRec{29, 2, 2004}));
  datum.setText("29 2 2004");
  EXPECT_FALSE(datum.Valideer());
  EXPECT_EQ(datum.Datum(), (TDatumRec{29, 2, 2004}));
}

TEST_F(PlaatsEnTijdEditsTest, TheLanguagesOwnLetterForSouthOrWestIsRead) {
  struct Geval {
    int taal;
    int soort;
    const char* tekst;
    float waarde;
  };
  const Geval gevallen[] = {
      {3, SoortLengte, "73O59", -73.59f},   // French: O is ouest
      {3, SoortLengte, "4E54", 4.54f},
      {3, SoortLengte, "73W59", -73.59f},   // W is always west
      {1, SoortBreedte, "33ZB52", -33.52f},  // Dutch: ZB is zuiderbreedte
      {1, SoortBreedte, "52NB22", 52.22f},
      {1, SoortLengte, "4OL54", 4.54f},     // Dutch and German: O is east
      {4, SoortLengte, "4O54", 4.54f},
      {2, SoortBreedte, "33S52", -33.52f},
  };
  for (const Geval& g : gevallen) {
    ASSERT_TRUE(KiesTaal(g.taal));
    TGeoEdit edit(g.soort);
    edit.setText(g.tekst);
    ASSERT_TRUE(edit.Valideer()) << g.tekst << " in language " << g.taal;
    EXPECT_FLOAT_EQ(edit.Waarde(), g.waarde) << g.tekst << " in language " << g.taal;
  }
  // Switches back to language 2, the English texts the other tests expect.
  ASSERT_TRUE(KiesTaal(2));
}

TEST_F(PlaatsEnTijdEditsTest, TheHandlerIsAskedBeforeTheValueIsRead) {
  TGeoEdit breedte(SoortBreedte);
  // The handler refuses even a readable text, so the value stays at its initial 0.
  breedte.OnValidate = [](TValEdit&, const std::string&, bool& isValid) { isValid = false; };
  breedte.setText("52N22");
  EXPECT_FALSE(breedte.Valideer());
  EXPECT_FLOAT_EQ(breedte.Waarde(), 0.0f);
}

TEST_F(PlaatsEnTijdEditsTest, SettingAValueShowsItsText) {
  TUurEdit tijd(SoortKloktijd);
  tijd.ZetWaarde({9, 5, 0});
  // A clock time pads the hour to the width that a difference uses for its sign, as in "-1h30m00s"
  // below.
  EXPECT_EQ(tijd.Tekst(), "  9h05m00s");
  TUurEdit verschil(SoortTijdverschil);
  verschil.ZetWaarde({-1, -30, 0});
  EXPECT_EQ(verschil.Tekst(), "-1h30m00s");
  TGeoEdit breedte(SoortBreedte);
  breedte.ZetWaarde(52.22f);
  EXPECT_EQ(breedte.Tekst(), "52N22");
  ASSERT_TRUE(breedte.Valideer());
  EXPECT_FLOAT_EQ(breedte.Waarde(), 52.22f);
}

TEST_F(PlaatsEnTijdEditsTest, DateTextsAndDayNumbersFollowTheMode) {
  TDatumEdit edit(DatumInternationaal);
  edit.ZetDatum({13, 8, 2004});
  EXPECT_EQ(edit.Tekst(), "13/8/2004");
  edit.ZetMode(DatumAmerikaans);
  EXPECT_EQ(edit.Tekst(), "8/13/2004");
  EXPECT_EQ(edit.Datum(), (TDatumRec{13, 8, 2004}));

  // The time of day is zero here, so the day number reads back exactly.
  edit.ZetJD50(18262.5);   // 1 January 2000, 0 h
  EXPECT_EQ(edit.Tekst(), "1/1/2000");
  EXPECT_EQ(edit.JD50(), 18262.5);
  // 18263.6 is 1.1 days after 18262.5, so it falls on 2 January at 2:24. The edit shows only the
  // date, month first.
  edit.ZetJD50(18263.6);   // 2 January 2000, 2:24, in American order
  EXPECT_EQ(edit.Tekst(), "1/2/2000");

  edit.setText("2 30 2000");
  // An unreadable text gives day number 0.0.
  EXPECT_EQ(edit.JD50(), 0.0);
  edit.ZetMode(DatumInternationaal);   // an invalid text stays as typed
  // Switching the mode rewrites only a text that reads as a valid date.
  EXPECT_EQ(edit.Tekst(), "2 30 2000");
}

TEST_F(PlaatsEnTijdEditsTest, AFailedCheckShowsTheEditsOwnMessage) {
  QWidget venster;
  auto* tijd = new TUurEdit(SoortKloktijd, &venster);
  auto* datum = new TDatumEdit(DatumInternationaal, &venster);
  // The date edit gets its own message. Below, the date check appends the order and the year
  // limits to it, while the time message stays bare.
  datum->ZetFoutmelding("Ongeldige datum");
  tijd->setText("24.00");
  datum->setText("31 4 2000");
  EXPECT_FALSE(tijd->Controleer());
  EXPECT_FALSE(datum->Controleer());
  ASSERT_EQ(interaktie.meldingen.size(), 2u);
  EXPECT_EQ(interaktie.meldingen[0].tekst, "Invalid time");
  EXPECT_EQ(interaktie.meldingen[1].tekst,
            "Ongeldige datum (day month year): " + Vertaal("DatumGrenzen") + ".");
}

TEST_F(PlaatsEnTijdEditsTest, AnInvalidDateNamesTheOrderItIsReadIn) {
  struct TGeval {
    const char* naam;
    int mode;
    int taal;
    const char* melding;
  };
  const TGeval gevallen[] = {
      {"international, English", DatumInternationaal, 2, "Invalid date (day month year)"},
      {"American, English", DatumAmerikaans, 2, "Invalid date (month day year)"},
      {"international, German", DatumInternationaal, 4, "Ungültiges Datum (Tag Monat Jahr)"},
  };
  for (const TGeval& g : gevallen) {
    ASSERT_TRUE(KiesTaal(g.taal));
    TDatumEdit datum(g.mode);
    datum.ZetFoutmelding(Vertaal("OngeldigeDatum"));
    datum.setText("31 31 2000");
    // Cleared per case so that the single message counted comes from this check alone.
    interaktie.meldingen.clear();
    EXPECT_FALSE(datum.Controleer()) << g.naam;
    ASSERT_EQ(interaktie.meldingen.size(), 1u) << g.naam;
    // The fault, the order expected and the years that can be typed and calculated.
    EXPECT_EQ(interaktie.meldingen[0].tekst,
              std::string(g.melding) + ": " + Vertaal("DatumGrenzen") + ".") << g.naam;
  }
  ASSERT_TRUE(KiesTaal(2));
}

}  // namespace
}  // namespace orvan
