/*
 * Tests the about window's look, its timer and the ways it closes. Also tests that the monitor
 * window is visible at once, appends lines and frees itself when closed. The about tests run in
 * the window fixture; the monitor test is a plain test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "OrvanVersie.h"
#include "shell/ui/Monitor.h"
#include "shell/ui/Q4About.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan {
namespace {

using AboutFormTest = test::TVensterTest;

// Collects the texts of all labels with this object name, so a test checks both how many there are
// and what they say.
std::vector<std::string> Teksten(const QWidget& w, const char* naam) {
  std::vector<std::string> teksten;
  for (const QLabel* l : w.findChildren<QLabel*>(naam)) teksten.push_back(l->text().toStdString());
  return teksten;
}

TEST_F(AboutFormTest, ShowsProductVersionSubtitleAndMakerOnLime) {
  TQ4AboutForm venster;
  // These are the fixed Breedte and Hoogte the constructor sets.
  EXPECT_EQ(venster.width(), 536);
  EXPECT_EQ(venster.height(), 348);
  EXPECT_EQ(venster.palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_TRUE(venster.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(venster.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Teksten(venster, "ProductLabel"), std::vector<std::string>{"Orvan"});
  EXPECT_EQ(Teksten(venster, "OndertitelLabel"),
            (std::vector<std::string>{"Astrologische berekeningen, interpretaties, statistiek",
                                      "Astrological calculations, interpretations, statistics",
                                      "Calculs, interprétations, statistiques astrologiques",
                                      "Astrologische Berechnungen, Interpretationen, Statistik"}));
  const auto versie = Teksten(venster, "VersieLabel");
  ASSERT_EQ(versie.size(), 1u);
  // The version line is the translated word for Versie plus the version string, which reads
  // Version in the fixture's language.
  EXPECT_EQ(versie[0], std::string("Version ") + OrvanVersie);
  for (const char* naam : {"MakersLabel", "GebouwdMetLabel", "PlaatsgegevensLabel"}) {
    const auto t = Teksten(venster, naam);
    ASSERT_EQ(t.size(), 1u) << naam;
    EXPECT_FALSE(t[0].empty() || t[0].rfind("???", 0) == 0) << naam << ": " << t[0];
  }
}

TEST_F(AboutFormTest, TheTimerSwitchesItselfOffAndTheWindowStays) {
  TQ4AboutForm venster;
  venster.show();
  EXPECT_TRUE(venster.TimerLoopt());
  auto* timer = venster.findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  QSignalSpy spy(timer, &QTimer::timeout);
  // Waits up to four times the interval for the timeout; afterwards the timer is idle and the
  // window is still open, because the timeout closes nothing.
  ASSERT_TRUE(spy.wait(4 * TQ4AboutForm::TimerMs));
  EXPECT_FALSE(venster.TimerLoopt());
  EXPECT_TRUE(venster.isVisible());
}

TEST_F(AboutFormTest, AClickOrAKeyClosesItWithCancelAndStopsTheTimer) {
  struct TGeval {
    const char* naam;
    std::function<void(QWidget*)> doe;
  };
  const TGeval gevallen[] = {
      {"click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 300)); }},
      {"click on a text", [](QWidget* w) {
         // A click on a label must close the window too, so the press has to reach the window past
         // the label.
         QTest::mouseClick(w->findChild<QLabel*>("ProductLabel"), Qt::LeftButton);
       }},
      {"key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TQ4AboutForm venster;
    venster.show();
    g.doe(&venster);
    EXPECT_FALSE(venster.isVisible());
    EXPECT_FALSE(venster.TimerLoopt());
    // Sluit rejects, so each way of closing gives Rejected.
    EXPECT_EQ(venster.result(), QDialog::Rejected);
  }
}

TEST(MonitorForm, IsVisibleAtOnceLogsLinesAndFreesItselfWhenClosed) {
  QPointer<TMonitorForm> venster = new TMonitorForm("Importing places.txt");
  EXPECT_TRUE(venster->isVisible());
  EXPECT_EQ(venster->windowTitle().toStdString(), "Importing places.txt");
  venster->VoegToe("Amsterdam");
  venster->VoegToe("Zürich");
  EXPECT_EQ(venster->Log()->toPlainText().toStdString(), "Amsterdam\nZürich");
  EXPECT_TRUE(venster->Log()->isReadOnly());
  venster->close();
  // close only schedules the deletion; once the pending deferred deletions are delivered the
  // window is gone, and the QPointer turns null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(venster.isNull());
}

}  // namespace
}  // namespace orvan
