// The pattern editor: the grid shows the pattern, OK saves what the cells hold (letters as 0),
// and the command creates a new file at once and leaves it zeroed on Cancel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QComboBox>
#include <filesystem>

#include "horoscope/TraKoncPatroon.h"
#include "horoscope/ui/Q4TraKoncDefDlg.h"
#include "shell/ProgrammaMap.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "shell/ui/BestandSelekt.h"

namespace orvan {
namespace {

// The program folder is reset before and after each test so that a folder set by one test does not
// carry over into the next; the fixture also needs StartTaal(2) to succeed before any dialog is
// built.
class TraKoncDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HerstelProgrammaMap();
    ASSERT_TRUE(test::StartTaal(2));
  }
  void TearDown() override { HerstelProgrammaMap(); }
  test::TTijdelijkeMap map_;
};

TEST_F(TraKoncDlgTest, TheGridShowsThePatternAndLettersAreSavedAsZero) {
  TTraKoncPatroon p;
  p.Titel = "Career";
  // Weight cells count from 1 in the pattern but from 0 in the grid: Gewicht[7][23] must show in
  // row 6, column 22, and the 13 by 25 grid covers indices 1 to 13 and 1 to 25.
  p.Gewicht[7][23] = 10;
  TQ4TraKoncDefDlg dlg;
  dlg.Laad(p, "/x/career.tkp");
  EXPECT_EQ(dlg.HelpContext(), 6100);
  EXPECT_EQ(dlg.Rooster()->rowCount(), 13);
  EXPECT_EQ(dlg.Rooster()->columnCount(), 25);
  EXPECT_EQ(dlg.Rooster()->item(6, 22)->text(), QStringLiteral("10"));
  EXPECT_FALSE(dlg.Rooster()->verticalHeaderItem(0)->text().isEmpty());
  // Edited cells show how Patroon reads the text: "abc" in cell (0,0) becomes Gewicht[1][1] = 0, "
  // 7" becomes 7, and "70000" is held at 65535; a 120-character title is cut to 100.
  dlg.Rooster()->item(0, 0)->setText(QStringLiteral("abc"));
  dlg.Rooster()->item(1, 1)->setText(QStringLiteral(" 7"));
  dlg.Rooster()->item(2, 2)->setText(QStringLiteral("70000"));
  dlg.TitelEdit()->setText(QString(120, QLatin1Char('t')));
  const TTraKoncPatroon uit = dlg.Patroon();
  EXPECT_EQ(uit.Gewicht[1][1], 0);
  EXPECT_EQ(uit.Gewicht[2][2], 7);
  EXPECT_EQ(uit.Gewicht[3][3], 65535);
  EXPECT_EQ(uit.Gewicht[7][23], 10);
  EXPECT_EQ(uit.Titel.size(), 100u);
}

// Answers the chooser with `naam` and then the editor with OK or Cancel, from the event loop.
void BeantwoordDialogen(const QString& naam, bool ok, const QString& titel) {
  // The zero-delay timer first runs once the chooser's modal loop is running. The inner timer is
  // queued before the chooser is accepted, so it runs once the editor opened after the chooser has
  // become the active modal widget.
  QTimer::singleShot(0, [=] {
    auto* kies = qobject_cast<TBestandSelektForm*>(QApplication::activeModalWidget());
    ASSERT_NE(kies, nullptr);
    kies->NaamCombo()->setEditText(naam);
    QTimer::singleShot(0, [=] {
      auto* dlg = qobject_cast<TQ4TraKoncDefDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      dlg->TitelEdit()->setText(titel);
      // Grid cell (6,0) is Gewicht[7][1], which the second run reads back after OK.
      dlg->Rooster()->item(6, 0)->setText(QStringLiteral("10"));
      if (ok)
        dlg->accept();
      else
        dlg->reject();
    });
    kies->accept();
  });
}

TEST_F(TraKoncDlgTest, ANewNameIsCreatedAtOnceAndOkSavesTheGrid) {
  const std::string pad = ProgrammaMap() + "mine.tkp";
  BeantwoordDialogen(QStringLiteral("mine"), false, QStringLiteral("Not kept"));
  // Cancel makes the command return false, yet the file for the new name already exists at 751
  // bytes and reads as an empty pattern, without the grid edit or title typed before Cancel.
  EXPECT_FALSE(BewerkTraKoncPatroon());
  ASSERT_TRUE(std::filesystem::exists(pad));
  EXPECT_EQ(std::filesystem::file_size(pad), 751u);
  TTraKoncPatroon p;
  std::string fout;
  ASSERT_TRUE(LeesTraKoncPatroon(pad, p, fout));
  EXPECT_TRUE(p.Leeg());

  // The same name now opens the file made above, and OK writes the title and the weight into it.
  BeantwoordDialogen(QStringLiteral("mine"), true, QStringLiteral("Saturn on the Sun"));
  EXPECT_TRUE(BewerkTraKoncPatroon());
  ASSERT_TRUE(LeesTraKoncPatroon(pad, p, fout));
  EXPECT_EQ(p.Titel, "Saturn on the Sun");
  EXPECT_EQ(p.Gewicht[7][1], 10);
}

}  // namespace
}  // namespace orvan
