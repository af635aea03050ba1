// What the horoscope data dialog refuses or undoes so that no data are lost or silently changed:
// a cancelled "new", an empty name, a moment outside the ephemeris, a typed place that the list
// lacks, a place deleted from the shared list, and a constellation search on a stored person.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "astro/PlaCalculator.h"
#include "horoscope/Q4Konstell.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/ui/Q4HorDataDialoog.h"
#include "horoscope/ui/Q4KonstellDlg.h"
#include "horoscope/ui/tests/HorDataFixture.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/tests/support/Modaal.h"
#include "shell/ui/tests/support/VensterFixture.h"
#include "time_place/PltsLstMenger.h"
#include "time_place/ui/PlaatsEnTijdEdits.h"
#include "time_place/ui/PlaatsLijstViewer.h"

namespace orvan {
namespace {

using test::Amsterdam;

class HorDataInvoerTest : public test::THorDataFixture {
 protected:

  // A stored, calculated chart: Anna, 1 July 2000 12:00 in Amsterdam, difference 2 hours, record 3.
  void ZetAnna() {
    h.Wis();
    h.Data.Name = "Anna";
    h.Data.Datum = {1, 7, 2000};
    h.Data.Tijd = {12, 0, 0};
    h.Data.Verschil = {2, 0, 0};
    h.Data.Sex = SexVrouw;
    h.Data.Plaats = Amsterdam;
    h.NatalNr = 3;
    h.NatalGewijzigd = false;
    h.Geladen = true;
    ASSERT_TRUE(h.Bereken());
  }

  bool Wijzig(bool nieuw, std::function<void(TQ4HorDataDialoogForm&)> actie) {
    const auto gezien = test::BijModaalDialoog(actie);
    const bool ok = WijzigGegevens(h, HorDataNatal, nieuw);
    EXPECT_TRUE(*gezien);
    return ok;
  }

  // Whether the program folder's place list has an entry of this name that is not deleted.
  static bool InDeLijst(const std::string& naam) {
    TPlaatsLijst lijst;
    std::string fout;
    if (!lijst.OpenAlleenLezen(fout)) return false;
    const std::string sleutel = NaamSleutel(naam);
    for (int n = lijst.EersteVanaf(sleutel); n < lijst.Aantal() && lijst.NaamSleutel(n) == sleutel;
         ++n) {
      PlaatsRec p;
      if (lijst.Lees(n, p) && p.Naam == naam && !p.Gewist) return true;
    }
    return false;
  }

  // Types a place name from its first letter (Home forgets the name shown).
  static void TypPlaats(TQ4HorDataDialoogForm& dlg, const char* tekst) {
    dlg.PlaatsViewer()->setFocus();
    QTest::keyClick(dlg.PlaatsViewer(), Qt::Key_Home);
    QTest::keyClicks(dlg.PlaatsViewer(), tekst);
  }

  test::TOpnameInteraktie interaktie;
  TOrvanHoroskoop h;
};

TEST_F(HorDataInvoerTest, CancellingANewChartLeavesTheActiveChartAsItWas) {
  ZetAnna();
  const double maan = h.Lengte(2);
  EXPECT_FALSE(Wijzig(true, [](TQ4HorDataDialoogForm& dlg) {
    EXPECT_TRUE(dlg.NaamEdit()->text().isEmpty());   // the dialog shows a cleared chart
    dlg.reject();
  }));
  EXPECT_EQ(h.Data.Name, "Anna");
  EXPECT_EQ(h.Data.Datum, (TDatumRec{1, 7, 2000}));
  EXPECT_EQ(h.NatalNr, 3);
  EXPECT_TRUE(h.Geladen);
  EXPECT_FALSE(h.NatalGewijzigd);
  EXPECT_TRUE(h.Berekend);
  EXPECT_DOUBLE_EQ(h.Lengte(2), maan);
}

TEST_F(HorDataInvoerTest, OkIsRefusedWithAMessageForAMissingNameOrAnIncalculableMoment) {
  struct Geval {
    const char* naam;
    const char* datum;
    const char* naamTekst;
    const char* melding;
  };
  const Geval gevallen[] = {
      {"empty name", "1 7 2000", "", "NaamVerplicht"},
      {"blank name", "1 7 2000", "   ", "NaamVerplicht"},
      {"after the ephemeris", "1 1 3500", "Anna", "KanNietBerekenen"},
      {"before the ephemeris", "1 1 -3500", "Anna", "KanNietBerekenen"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ZetAnna();
    interaktie.meldingen.clear();
    // Both are refused before the dialog closes: it stays in view with the entries while the
    // message shows.
    EXPECT_FALSE(Wijzig(false, [&](TQ4HorDataDialoogForm& dlg) {
      dlg.NaamEdit()->setText(g.naamTekst);
      dlg.DatumEdit()->setText(g.datum);
      dlg.TijdSoortGroep()->button(1)->setChecked(true);   // universal time: no zone table asked
      dlg.accept();
      EXPECT_TRUE(dlg.isVisible());
      EXPECT_EQ(dlg.DatumEdit()->text().toStdString(), g.datum);
      dlg.reject();
    }));
    ASSERT_EQ(interaktie.meldingen.size(), 1u);
    EXPECT_EQ(interaktie.meldingen[0].tekst, Vertaal(g.melding));
    // Nothing was taken over.
    EXPECT_EQ(h.Data.Name, "Anna");
    EXPECT_EQ(h.Data.Datum, (TDatumRec{1, 7, 2000}));
    EXPECT_TRUE(h.Berekend);
  }
}

// A date that does not read says what was expected and which years can be typed and calculated.
TEST_F(HorDataInvoerTest, AnInvalidDateNamesTheOrderAndTheRange) {
  ZetAnna();
  interaktie.meldingen.clear();
  EXPECT_FALSE(Wijzig(false, [&](TQ4HorDataDialoogForm& dlg) {
    dlg.DatumEdit()->setText("1 1 99999");
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    dlg.reject();
  }));
  ASSERT_EQ(interaktie.meldingen.size(), 1u);
  const std::string& tekst = interaktie.meldingen[0].tekst;
  EXPECT_EQ(tekst, "Invalid date (day month year): a year from -32767 to 32767; a chart can be "
                   "calculated from about 3000 BC to AD 3200.");
}

TEST_F(HorDataInvoerTest, ATypedPlaceThatTheListLacksIsNeverReplacedSilently) {
  // No: the place shown before comes back and the dialog stays open to show it.
  ZetAnna();
  interaktie.antwoorden = {TAntwoord::Nee};
  EXPECT_TRUE(Wijzig(false, [&](TQ4HorDataDialoogForm& dlg) {
    TypPlaats(dlg, "xyzzyq");
    EXPECT_NE(dlg.HuidigePlaats().Naam, "Amsterdam (NL)");
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(interaktie.meldingen.size(), 1u);
    EXPECT_TRUE(interaktie.meldingen[0].isVraag);
    EXPECT_EQ(interaktie.meldingen[0].tekst, VulIn(Vertaal("PlaatsNietGevonden"), "xyzzyq"));
    EXPECT_EQ(dlg.HuidigePlaats().Naam, "Amsterdam (NL)");
    dlg.TijdSoortGroep()->button(1)->setChecked(true);   // no zone table asked
    dlg.accept();   // now it closes on the place the user saw
  }));
  EXPECT_EQ(h.Data.Plaats.Naam, "Amsterdam (NL)");

  // Yes: the new-place dialog with the typed name; the place entered is the chart's place.
  ZetAnna();
  interaktie.meldingen.clear();
  interaktie.antwoorden = {TAntwoord::Ja};
  std::string sjabloon;
  EXPECT_TRUE(Wijzig(false, [&](TQ4HorDataDialoogForm& dlg) {
    dlg.PlaatsViewer()->OnNieuwePlaats = [&](PlaatsRec& p, std::uint8_t& kode) {
      sjabloon = p.Naam;
      EXPECT_FLOAT_EQ(p.Breedte, 0.0f);   // no coordinates of a neighbouring entry
      p = PlaatsRec{"Xyzzyq (XX)", 10.30f, 20.45f, "", 0};
      kode = InvoerEenmalig;
    };
    TypPlaats(dlg, "xyzzyq");
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.HuidigePlaats().Naam, "Xyzzyq (XX)");
    dlg.TijdSoortGroep()->button(1)->setChecked(true);   // universal time: no zone needed
    dlg.accept();
  }));
  EXPECT_EQ(sjabloon, "Xyzzyq");
  EXPECT_EQ(h.Data.Plaats.Naam, "Xyzzyq (XX)");

  // A typed name that the list has asks nothing.
  ZetAnna();
  interaktie.meldingen.clear();
  EXPECT_TRUE(Wijzig(false, [&](TQ4HorDataDialoogForm& dlg) {
    TypPlaats(dlg, "amsterd");
    dlg.TijdSoortGroep()->button(1)->setChecked(true);
    dlg.accept();
    if (dlg.isVisible()) dlg.reject();
  }));
  EXPECT_TRUE(interaktie.meldingen.empty());
  EXPECT_EQ(h.Data.Plaats.Naam, "Amsterdam (NL)");
}

TEST_F(HorDataInvoerTest, DeletingAPlaceIsAskedForAndUndoneByCancel) {
  ZetAnna();
  ASSERT_TRUE(InDeLijst("Amsterdam (NL)"));
  // No keeps the place; Yes marks it; Cancel of the dialog takes the mark back.
  interaktie.antwoorden = {TAntwoord::Nee, TAntwoord::Ja};
  EXPECT_FALSE(Wijzig(false, [&](TQ4HorDataDialoogForm& dlg) {
    TypPlaats(dlg, "amsterd");
    QTest::keyClick(dlg.PlaatsViewer(), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(interaktie.meldingen.size(), 1u);
    EXPECT_EQ(interaktie.meldingen[0].tekst,
              VulIn(Vertaal("PlaatsEchtWissen"), "Amsterdam (NL)"));
    EXPECT_FALSE(dlg.PlaatsViewer()->PlaatsModel().IsGewist());
    QTest::keyClick(dlg.PlaatsViewer(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(dlg.PlaatsViewer()->PlaatsModel().IsGewist());
    dlg.reject();
  }));
  EXPECT_TRUE(InDeLijst("Amsterdam (NL)"));

  // Restoring a mark asks nothing; a deletion confirmed by OK stays.
  interaktie.meldingen.clear();
  interaktie.antwoorden = {TAntwoord::Ja, TAntwoord::Ja};
  EXPECT_TRUE(Wijzig(false, [&](TQ4HorDataDialoogForm& dlg) {
    TypPlaats(dlg, "amsterd");
    QTest::keyClick(dlg.PlaatsViewer(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(dlg.PlaatsViewer(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(dlg.PlaatsViewer(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(interaktie.meldingen.size(), 2u);   // deleted, restored, deleted again
    EXPECT_TRUE(dlg.PlaatsViewer()->PlaatsModel().IsGewist());
    QTest::keyClick(dlg.PlaatsViewer(), Qt::Key_Down);   // the chart moves to the next place
    dlg.TijdSoortGroep()->button(1)->setChecked(true);
    dlg.accept();
  }));
  EXPECT_FALSE(InDeLijst("Amsterdam (NL)"));

  // The other tests of this program find Amsterdam in the list.
  TPlaatsLijst lijst;
  std::string fout;
  int nummer = -1;
  ASSERT_TRUE(lijst.Open(fout)) << fout;
  ASSERT_TRUE(lijst.VoegPlaatsToe(Amsterdam, nummer, fout)) << fout;
}

TEST_F(HorDataInvoerTest, ASearchOnAPersonKeepsTheSexAndSavesOnlyOnPurpose) {
  ZetAnna();
  int bewaard = 0;
  h.BewaarGeboorte = [&bewaard](const THorData&, std::int32_t& nummer) {
    ++bewaard;
    nummer = 3;
    return true;
  };
  EXPECT_TRUE(Wijzig(false, [](TQ4HorDataDialoogForm& dlg) {
    EXPECT_TRUE(dlg.BewaarBox()->isChecked());
    test::BijModaalVenster([](QWidget* w) {
      auto* k = qobject_cast<TQ4KonstellDlg*>(w);
      if (!k) {
        if (w) w->close();
        return;
      }
      k->Object1Lijst()->setCurrentIndex(k->Object1Lijst()->findData(1));   // the Sun
      k->Object2Lijst()->setCurrentIndex(k->Object2Lijst()->findData(2));   // conjunct the Moon
      k->HoekEdit()->setText("0");
      k->accept();
    });
    dlg.KonstellatieBtnClick();
    ASSERT_TRUE(dlg.Gezocht());
    EXPECT_EQ(dlg.SexGroep()->checkedId(), SexVrouw);
    EXPECT_FALSE(dlg.BewaarBox()->isChecked());
    dlg.accept();
  }));
  EXPECT_EQ(bewaard, 0);
  EXPECT_EQ(h.Data.Sex, SexVrouw);
  // The new moon of that day, in universal time.
  EXPECT_FALSE(h.Data.ClockTime);
  EXPECT_NE(h.Data.Tijd, (TTijdRec{12, 0, 0}));
}

}  // namespace
}  // namespace orvan
