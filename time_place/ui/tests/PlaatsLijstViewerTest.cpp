// The place browser widget: typed keys reach the list, the line shows the matched part, Insert
// stores or uses a new place, and a given place that is not in the list is shown as current.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/tests/support/Modaal.h"
#include "shell/ui/tests/support/VensterFixture.h"
#include "time_place/tests/PlaatsLijstHulp.h"
#include "time_place/ui/GeoEdit.h"
#include "time_place/ui/NieuwePlaatsDialoog.h"
#include "time_place/ui/PlaatsLijstViewer.h"

namespace orvan {
namespace {

using test::Namen;
using test::Plaats;

class PlaatsLijstViewerTest : public test::TVensterTest {
 protected:
  void SetUp() override {
    TVensterTest::SetUp();
    // Writes nine places, including two Zürich entries that differ only in zone and two
    // Springfields, so that equal-name ordering and zone comparison can be tested.
    test::MaakLijst(map.Pad(), {Plaats("Aarau (CH)", 47.23f, 8.03f, "ZURICH"),
                                Plaats("Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA"),
                                Plaats("Springfield (US-IL)", 39.48f, -89.39f, "CHICAGO"),
                                Plaats("Springfield (US-MO)", 37.13f, -93.18f, "CHICAGO"),
                                Plaats("Zaandam (NL)", 52.26f, 4.49f, "AMSTERDA"),
                                Plaats("Zug (CH)", 47.10f, 8.31f, "ZURICH"),
                                Plaats("Zürich (CH)", 47.22f, 8.33f, "ZURICH"),
                                Plaats("Zürich (CH)", 47.22f, 8.33f, "BERLIN"),
                                Plaats("Zwolle (NL)", 52.31f, 6.05f, "AMSTERDA")});
    // The viewer is made after the file is written and opens on the first place at once.
    viewer = std::make_unique<TPlaatsLijstViewer>();
  }
  // Destroying the viewer closes it, and closing compacts the list file.
  void TearDown() override { viewer.reset(); }

  std::string Naam() const { return viewer->HuidigePlaats().Naam; }

  test::TOpnameInteraktie interaktie;
  std::unique_ptr<TPlaatsLijstViewer> viewer;
};

TEST_F(PlaatsLijstViewerTest, OpensOnTheFirstPlaceInAFixedPitchFont) {
  EXPECT_EQ(Naam(), "Aarau (CH)");
  EXPECT_EQ(viewer->text().toStdString(), PlaatsRegel(viewer->HuidigePlaats()));
  EXPECT_TRUE(viewer->isReadOnly());
  EXPECT_TRUE(QFontInfo(viewer->font()).fixedPitch())
      << QFontInfo(viewer->font()).family().toStdString();
  const QFontMetrics fm(viewer->font());
  // The width hints must fit the current line and at least 35 wide characters of the fixed font.
  EXPECT_GE(viewer->sizeHint().width(), fm.horizontalAdvance(viewer->text()));
  EXPECT_GE(viewer->minimumSizeHint().width(), fm.horizontalAdvance(QString(35, QLatin1Char('M'))));
}

TEST_F(PlaatsLijstViewerTest, TypingZurLandsOnZurichWithTheMatchSelected) {
  QSignalSpy gewijzigd(viewer.get(), &TPlaatsLijstViewer::PlaatsGewijzigd);
  // Lower-case "zur" finds Zürich, so matching folds both case and the accent. Of the two Zürich
  // entries the BERLIN one comes first, and the matched part "Zür" is selected from position 0.
  QTest::keyClicks(viewer.get(), "zur");
  EXPECT_EQ(Naam(), "Zürich (CH)");
  EXPECT_EQ(viewer->HuidigePlaats().Zone, "BERLIN") << "the first of the two by zone";
  EXPECT_EQ(viewer->selectedText().toStdString(), "Zür");
  EXPECT_EQ(viewer->selectionStart(), 0);
  EXPECT_GE(gewijzigd.count(), 1);

  // An accented letter types its folded form; Backspace and Home shorten the match.
  viewer->ZoekOp(QStringLiteral("Z"));
  QKeyEvent ue(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier, QStringLiteral("ü"));
  // ü is taken as u, so "Zu" lands on Zug, which sorts before Zürich; the next R extends the match
  // to "Zür".
  QApplication::sendEvent(viewer.get(), &ue);
  EXPECT_EQ(Naam(), "Zug (CH)");
  EXPECT_EQ(viewer->selectedText().toStdString(), "Zu");
  QTest::keyClick(viewer.get(), Qt::Key_R);
  EXPECT_EQ(viewer->selectedText().toStdString(), "Zür");
  QTest::keyClick(viewer.get(), Qt::Key_Backspace);
  EXPECT_EQ(viewer->selectedText().toStdString(), "Zü");
  // Left drops one more matched character, and Home below clears the match entirely.
  QTest::keyClick(viewer.get(), Qt::Key_Left);
  EXPECT_EQ(viewer->selectedText().toStdString(), "Z");
  QTest::keyClick(viewer.get(), Qt::Key_Home);
  EXPECT_FALSE(viewer->hasSelectedText());
}

TEST_F(PlaatsLijstViewerTest, ArrowKeysMoveAndCtrlDeleteMarksInRed) {
  QTest::keyClicks(viewer.get(), "zw");
  ASSERT_EQ(Naam(), "Zwolle (NL)");
  // Up from Zwolle reaches the ZURICH entry of Zürich, the later of the two; one more step up
  // reaches BERLIN.
  QTest::keyClick(viewer.get(), Qt::Key_Up);
  EXPECT_EQ(viewer->HuidigePlaats().Zone, "ZURICH");
  viewer->Omhoog();
  EXPECT_EQ(Naam(), "Zürich (CH)");
  EXPECT_EQ(viewer->HuidigePlaats().Zone, "BERLIN");
  // Omlaag and Down together take two steps back to Zwolle. Right and End below do not move
  // through the list.
  viewer->Omlaag();
  QTest::keyClick(viewer.get(), Qt::Key_Down);
  EXPECT_EQ(Naam(), "Zwolle (NL)");
  QTest::keyClick(viewer.get(), Qt::Key_Right);
  QTest::keyClick(viewer.get(), Qt::Key_End);
  EXPECT_EQ(Naam(), "Zwolle (NL)");

  QTest::keyClick(viewer.get(), Qt::Key_Delete);  // without Ctrl nothing happens
  EXPECT_EQ(viewer->HuidigePlaats().Gewist, 0);
  // The list is shared: deleting is asked for, and only Yes deletes.
  interaktie.antwoorden = {TAntwoord::Nee, TAntwoord::Ja};
  QTest::keyClick(viewer.get(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(viewer->HuidigePlaats().Gewist, 0);
  QTest::keyClick(viewer.get(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(viewer->HuidigePlaats().Gewist, 1);
  EXPECT_EQ(interaktie.meldingen.size(), 2u);
  // The deleted entry is drawn red until the viewer moves to an entry that is not deleted.
  EXPECT_EQ(viewer->palette().color(QPalette::Text), QColor(Qt::red));
  viewer->Omhoog();
  EXPECT_EQ(viewer->palette().color(QPalette::Text), QColor(Qt::black));

  viewer.reset();  // closing compacts the list
  // After compaction 8 places remain, and the last is Zürich because Zwolle was removed.
  EXPECT_EQ(Namen(map.Pad()).size(), 8u);
  EXPECT_EQ(Namen(map.Pad()).back(), "Zürich (CH)");
}

TEST_F(PlaatsLijstViewerTest, InsertStoresUsesOnceOrCancels) {
  const PlaatsRec nieuw = Plaats("Zeist (NL)", 52.05f, 5.14f, "AMSTERDA");
  struct TGeval {
    const char* naam;
    std::uint8_t kode;
    std::size_t aantal;  // places in the list afterwards
    bool inLijst;        // the browser stands on the new place in the list
    std::string huidig;  // the current place afterwards
  };
  // Storing adds the place to the file (10 places). Using it once shows it without changing the
  // list. Cancelling leaves the viewer on Zaandam.
  const TGeval gevallen[] = {
      {"store", InvoerBewaren, 10, true, "Zeist (NL)"},
      {"this horoscope only", InvoerEenmalig, 9, false, "Zeist (NL)"},
      {"cancel", InvoerGeannuleerd, 9, false, "Zaandam (NL)"},
  };
  for (const TGeval& g : gevallen) {
    // The list is rewritten unsorted for each case, and `voor` keeps its exact contents so a case
    // that must not store can be compared byte for byte.
    test::MaakLijst(map.Pad(), {Plaats("Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA"),
                                Plaats("Zaandam (NL)", 52.26f, 4.49f, "AMSTERDA"),
                                Plaats("Zug (CH)", 47.10f, 8.31f, "ZURICH"),
                                Plaats("Zürich (CH)", 47.22f, 8.33f, "ZURICH"),
                                Plaats("Zürich (CH)", 47.22f, 8.33f, "BERLIN"),
                                Plaats("Zwolle (NL)", 52.31f, 6.05f, "AMSTERDA"),
                                Plaats("Aarau (CH)", 47.23f, 8.03f, "ZURICH"),
                                Plaats("Springfield (US-IL)", 39.48f, -89.39f, "CHICAGO"),
                                Plaats("Springfield (US-MO)", 37.13f, -93.18f, "CHICAGO")});
    const std::string voor = test::LeesInhoud(map.Pad() + PlaatsBestandNaam);
    viewer = std::make_unique<TPlaatsLijstViewer>();
    std::vector<double> voortgang;
    // When storing, progress is reported from -1 first up to 100 last.
    viewer->OnBewarenBezig = [&](double p) { voortgang.push_back(p); };
    PlaatsRec sjabloon;
    // Replaces the new-place dialog: it gets the current place as a template and answers with the
    // new place and a code.
    viewer->OnNieuwePlaats = [&](PlaatsRec& p, std::uint8_t& kode) {
      sjabloon = p;
      p = nieuw;
      kode = g.kode;
    };
    QTest::keyClicks(viewer.get(), "zaa");
    // The spy is attached after typing, so it counts only the change caused by Insert.
    QSignalSpy gewijzigd(viewer.get(), &TPlaatsLijstViewer::PlaatsGewijzigd);
    QTest::keyClick(viewer.get(), Qt::Key_Insert);
    EXPECT_EQ(sjabloon.Naam, "Zaandam (NL)") << g.naam << ": the current place is the template";
    EXPECT_EQ(Naam(), g.huidig) << g.naam;
    EXPECT_EQ(viewer->ToontEigenPlaats(), g.kode == InvoerEenmalig) << g.naam;
    EXPECT_EQ(viewer->text().toStdString(), PlaatsRegel(viewer->HuidigePlaats())) << g.naam;
    EXPECT_EQ(gewijzigd.count(), g.kode == InvoerGeannuleerd ? 0 : 1) << g.naam;
    if (g.inLijst) {
      EXPECT_EQ(viewer->PlaatsModel().HuidigeRec().Naam, "Zeist (NL)") << g.naam;
      ASSERT_FALSE(voortgang.empty()) << g.naam;
      EXPECT_EQ(voortgang.front(), -1) << g.naam;
      EXPECT_EQ(voortgang.back(), 100) << g.naam;
    }
    viewer.reset();
    EXPECT_EQ(Namen(map.Pad()).size(), g.aantal) << g.naam;
    if (!g.inLijst)
      EXPECT_EQ(test::LeesInhoud(map.Pad() + PlaatsBestandNaam), voor) << g.naam;
    else
      EXPECT_EQ(Namen(map.Pad())[5], "Zeist (NL)") << g.naam;
  }
}

TEST_F(PlaatsLijstViewerTest, InsertOpensTheNewPlaceDialogByDefault) {
  QTest::keyClicks(viewer.get(), "zw");
  // Runs on the modal dialog that Insert opens. The name is entered with spaces around it, and the
  // zone is left to come from the Zwolle template.
  test::BijModaalVenster([](QWidget* w) {
    auto* dlg = qobject_cast<TNieuwePlaatsDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->NaamEdit()->Tekst(), "Zwolle (NL)") << "the current place is the template";
    dlg->NaamEdit()->setText(QStringLiteral("  Zwijndrecht (NL) "));
    dlg->BreedteEdit()->setText(QStringLiteral("51N49"));
    dlg->LengteEdit()->setText(QStringLiteral("4E39"));
    dlg->BewaarBox()->setChecked(true);
    dlg->accept();
  });
  QTest::keyClick(viewer.get(), Qt::Key_Insert);
  const PlaatsRec p = viewer->HuidigePlaats();
  // The surrounding spaces are trimmed, and with the store box checked the place joins the list as
  // its tenth entry.
  EXPECT_EQ(p.Naam, "Zwijndrecht (NL)");
  EXPECT_FLOAT_EQ(p.Breedte, 51.49f);
  EXPECT_FLOAT_EQ(p.Lengte, 4.39f);
  EXPECT_EQ(p.Zone, "AMSTERDA");
  EXPECT_FALSE(viewer->ToontEigenPlaats());
  EXPECT_EQ(viewer->PlaatsModel().Aantal(), 10);
}

TEST_F(PlaatsLijstViewerTest, ToonPlaatsShowsAPlaceNotInTheListAsCurrent) {
  QSignalSpy gewijzigd(viewer.get(), &TPlaatsLijstViewer::PlaatsGewijzigd);
  const PlaatsRec eigen = Plaats("Zuidbroek (NL)", 53.10f, 6.52f, "AMSTERDA");
  viewer->ToonPlaats(eigen);
  EXPECT_TRUE(viewer->ToontEigenPlaats());
  EXPECT_EQ(Naam(), "Zuidbroek (NL)");
  EXPECT_FLOAT_EQ(viewer->HuidigePlaats().Breedte, 53.10f);
  EXPECT_EQ(viewer->text().toStdString(), PlaatsRegel(eigen));
  EXPECT_EQ(gewijzigd.count(), 1);

  // Typing a letter or a key moves in the list again.
  QTest::keyClick(viewer.get(), Qt::Key_Down);
  EXPECT_FALSE(viewer->ToontEigenPlaats());
  EXPECT_NE(Naam(), "Zuidbroek (NL)");

  // A place of the list is shown from the list: the entry of its name, zone and coordinates.
  viewer->ToonPlaats(Plaats("Zürich (CH)", 47.22f, 8.33f, "zurich"));
  EXPECT_FALSE(viewer->ToontEigenPlaats());
  EXPECT_EQ(viewer->HuidigePlaats().Zone, "ZURICH");
  viewer->ToonPlaats(Plaats("Springfield (US-MO)", 37.13f, -93.18f, "CHICAGO"));
  EXPECT_EQ(Naam(), "Springfield (US-MO)");
  EXPECT_FALSE(viewer->ToontEigenPlaats());

  // A stored chart whose place the list holds with other coordinates or another zone keeps its
  // own: taking the list's would change the chart's data on OK without the user asking.
  for (const PlaatsRec& eigen2 : {Plaats("Zürich (CH)", 47.23f, 8.33f, "ZURICH"),
                                  Plaats("Zürich (CH)", 47.22f, 8.33f, "")}) {
    viewer->ToonPlaats(eigen2);
    EXPECT_TRUE(viewer->ToontEigenPlaats()) << eigen2.Breedte << " " << eigen2.Zone;
    EXPECT_FLOAT_EQ(viewer->HuidigePlaats().Breedte, eigen2.Breedte);
    EXPECT_EQ(viewer->HuidigePlaats().Zone, eigen2.Zone);
  }
}

TEST_F(PlaatsLijstViewerTest, ComingInByMouseOrTabStartsANewName) {
  // The standard place is shown; the user clicks into the browser and types another place.
  viewer->ToonPlaats(Plaats("Zwolle (NL)", 0, 0, "AMSTERDA"));
  QFocusEvent muis(QEvent::FocusIn, Qt::MouseFocusReason);
  // A mouse focus-in changes nothing by itself but forgets the typed match, so "ams" starts a new
  // name.
  QApplication::sendEvent(viewer.get(), &muis);
  EXPECT_EQ(Naam(), "Zwolle (NL)") << "coming in alone moves nothing";
  QTest::keyClicks(viewer.get(), "ams");
  EXPECT_EQ(Naam(), "Amsterdam (NL)");

  // Focus given by the program itself keeps the typed name, so typing goes on.
  QFocusEvent ander(QEvent::FocusIn, Qt::OtherFocusReason);
  // A focus-in from the program keeps "ams", so "t" extends the match to "Amst".
  QApplication::sendEvent(viewer.get(), &ander);
  QTest::keyClicks(viewer.get(), "t");
  EXPECT_EQ(viewer->selectedText().toStdString(), "Amst");

  QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
  // A Tab focus-in starts fresh, so "zw" finds Zwolle instead of extending "amst".
  QApplication::sendEvent(viewer.get(), &tab);
  QTest::keyClicks(viewer.get(), "zw");
  EXPECT_EQ(Naam(), "Zwolle (NL)");
}

TEST_F(PlaatsLijstViewerTest, AnEmptyListShowsNothing) {
  // The old viewer is closed before the empty list is written, so its compaction on closing cannot
  // overwrite the new file.
  viewer.reset();
  test::MaakLijst(map.Pad(), {});
  viewer = std::make_unique<TPlaatsLijstViewer>();
  EXPECT_TRUE(viewer->text().isEmpty());
  EXPECT_TRUE(Naam().empty());
  QTest::keyClicks(viewer.get(), "abc");
  QTest::keyClick(viewer.get(), Qt::Key_Down);
  // With no places, neither typing nor Down gives a current place.
  EXPECT_TRUE(Naam().empty());
}

}  // namespace
}  // namespace orvan
