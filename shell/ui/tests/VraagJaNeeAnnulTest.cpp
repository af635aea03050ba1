/*
 * Tests the question and message dialogs from the outside. Each test hands BijModaalVenster a
 * callback that gets a window, checks with qobject_cast whether it is the dialog, and reads it
 * with Bekijk. The callback then presses a button or key so that Vraag or Melding can return. The
 * cases cover the OK-only message, the parent of a message over a dialog, the Help button and each
 * answer of Vraag. They also cover the Enter default, plain text and the English captions without
 * a language table.
 */
#include "shell/ui/VraagJaNeeAnnul.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "shell/LangUtils.h"
#include "shell/ui/tests/support/Modaal.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan {
namespace {

using test::BijModaalVenster;
using test::THelpOpname;
using test::TVensterTest;

// What a test saw of the dialog while it was open.
struct TGezien {
  bool gevonden = false;
  std::string titel;
  std::string tekst;
  std::vector<std::string> knoppen;   // captions of the visible buttons, left to right
  bool helpZichtbaar = false;
};

// Leaves gevonden false for a null or foreign window, so a test can tell a dialog that never
// appeared from one that looked wrong.
TGezien Bekijk(QWidget* w) {
  TGezien g;
  auto* dlg = qobject_cast<TVraagJaNeeAnnulDlg*>(w);
  if (!dlg) return g;
  g.gevonden = true;
  g.titel = dlg->windowTitle().toStdString();
  g.tekst = dlg->TekstEdit()->toPlainText().toStdString();
  // Only visible buttons are listed, so No and Cancel, hidden in the OK-only mode, are left out.
  for (QPushButton* b : {dlg->JaBtn(), dlg->NeeBtn(), dlg->AnnuleerBtn(), dlg->HelpBtn()})
    if (b->isVisible()) g.knoppen.push_back(b->text().toStdString());
  g.helpZichtbaar = dlg->HelpBtn()->isVisible();
  return g;
}

using VraagJaNeeAnnulTest = TVensterTest;

TEST_F(VraagJaNeeAnnulTest, MeldingWithoutHelpKeywordShowsOneOkButtonAndNoHelp) {
  TGezien gezien;
  BijModaalVenster([&](QWidget* w) {
    gezien = Bekijk(w);
    // In the OK-only mode the Yes button carries OK and closes the message.
    if (auto* dlg = qobject_cast<TVraagJaNeeAnnulDlg*>(w)) QTest::mouseClick(dlg->JaBtn(), Qt::LeftButton);
  });
  Melding("Opgelet", "The file is missing.", "");
  ASSERT_TRUE(gezien.gevonden);
  EXPECT_EQ(gezien.titel, "Opgelet");
  EXPECT_EQ(gezien.tekst, "The file is missing.");
  EXPECT_EQ(gezien.knoppen, std::vector<std::string>{"OK"});
  EXPECT_FALSE(gezien.helpZichtbaar);
}

// A message shown while a dialog is open stands over that dialog (its parent), so that the dialog
// stays in view behind it instead of falling behind the main window, also when the window system
// left another window active (X without a window manager).
TEST_F(VraagJaNeeAnnulTest, AMessageFromADialogIsTheDialogsChild) {
  QWidget hoofd;
  hoofd.show();
  QDialog dialoog;
  QWidget* ouder = nullptr;
  BijModaalVenster([&](QWidget* w) {
    // Makes the main window active while the dialog is open; the message must still take the
    // dialog as its parent, because activeModalWidget is checked before activeWindow.
    QApplication::setActiveWindow(&hoofd);
    // Nested: this callback answers the message that Melding opens just below.
    BijModaalVenster([&](QWidget* melding) {
      ouder = melding ? melding->parentWidget() : nullptr;
      if (auto* dlg = qobject_cast<TVraagJaNeeAnnulDlg*>(melding)) dlg->JaBtn()->click();
    });
    Melding("Opgelet", "The date is out of range.", "");
    // Closing the dialog ends exec, so the test can go on to check the parent.
    if (w) w->close();
  });
  dialoog.exec();
  // The parent is the modal dialog, not the main window that was made active.
  EXPECT_EQ(ouder, &dialoog);
}

TEST_F(VraagJaNeeAnnulTest, AHelpKeywordShowsHelpWhichOpensThatTopic) {
  THelpOpname help;
  TGezien gezien;
  BijModaalVenster([&](QWidget* w) {
    gezien = Bekijk(w);
    if (auto* dlg = qobject_cast<TVraagJaNeeAnnulDlg*>(w)) {
      // Help requests the topic but leaves the message open; OK then closes it.
      QTest::mouseClick(dlg->HelpBtn(), Qt::LeftButton);
      QTest::mouseClick(dlg->JaBtn(), Qt::LeftButton);
    }
  });
  Melding("Fout", "HoekOfOrbFout", "AspDef");
  ASSERT_TRUE(gezien.gevonden);
  EXPECT_EQ(gezien.knoppen, (std::vector<std::string>{"OK", "Help"}));
  ASSERT_EQ(help.gevraagd.size(), 1u);
  EXPECT_EQ(help.gevraagd[0].sleutel, "AspDef");
}

TEST_F(VraagJaNeeAnnulTest, VraagAnswersByTheButtonPressed) {
  // Language 1 gives the Dutch captions Ja, Nee and Annuleren checked below.
  ASSERT_TRUE(KiesTaal(1));
  struct TGeval {
    const char* naam;
    std::function<void(TVraagJaNeeAnnulDlg*)> druk;
    TAntwoord verwacht;
  };
  // Esc rejects the dialog without passing through Sluit, so the answer stays the Annuleer that
  // Zet set.
  const TGeval gevallen[] = {
      {"Yes button", [](auto* d) { QTest::mouseClick(d->JaBtn(), Qt::LeftButton); }, TAntwoord::Ja},
      {"No button", [](auto* d) { QTest::mouseClick(d->NeeBtn(), Qt::LeftButton); }, TAntwoord::Nee},
      {"Cancel button", [](auto* d) { QTest::mouseClick(d->AnnuleerBtn(), Qt::LeftButton); },
       TAntwoord::Annuleer},
      {"Escape key", [](auto* d) { QTest::keyClick(d, Qt::Key_Escape); }, TAntwoord::Annuleer},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TGezien gezien;
    BijModaalVenster([&](QWidget* w) {
      gezien = Bekijk(w);
      // Any other window is closed, so that a stray modal window cannot hold up Vraag.
      if (auto* dlg = qobject_cast<TVraagJaNeeAnnulDlg*>(w))
        g.druk(dlg);
      else if (w)
        w->close();
    });
    const TAntwoord antwoord = Vraag("Opgelet", "Save the chart?", "");
    ASSERT_TRUE(gezien.gevonden);
    EXPECT_EQ(gezien.knoppen, (std::vector<std::string>{"Ja", "Nee", "Annuleren"}));
    EXPECT_EQ(antwoord, g.verwacht);
  }
}

// Enter answers with the preselected button: No where Yes would delete or empty something.
TEST_F(VraagJaNeeAnnulTest, EnterGivesTheDefaultAnswer) {
  const struct {
    const char* naam;
    TAntwoord standaard;
    TAntwoord verwacht;
  } gevallen[] = {
      {"an ordinary question", TAntwoord::Ja, TAntwoord::Ja},
      {"a question that deletes", TAntwoord::Nee, TAntwoord::Nee},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    bool gevonden = false;
    BijModaalVenster([&](QWidget* w) {
      if (auto* dlg = qobject_cast<TVraagJaNeeAnnulDlg*>(w)) {
        gevonden = true;
        // Return presses the default button that Zet picked from standaard: No when it was asked
        // for outside the OK-only mode, Yes otherwise.
        QTest::keyClick(dlg, Qt::Key_Return);
      } else if (w) {
        w->close();
      }
    });
    EXPECT_EQ(Vraag("Opgelet", "Delete this record?", "", g.standaard), g.verwacht);
    EXPECT_TRUE(gevonden);
  }
}

TEST_F(VraagJaNeeAnnulTest, TheTextIsShownAsWrittenNotAsMarkup) {
  TVraagJaNeeAnnulDlg dlg;
  // Tags, an ampersand and quotes come back unchanged, because Zet sets plain text.
  dlg.Zet("t", "<b>Mars & Venus</b> in \"x.hor\"", "", true);
  EXPECT_EQ(dlg.TekstEdit()->toPlainText().toStdString(), "<b>Mars & Venus</b> in \"x.hor\"");
}

TEST(VraagJaNeeAnnulZonderTaal, ButtonsHaveTheirEnglishCaptionsWhileTheLanguageTableIsClosed) {
  // Messages about a language table that cannot be opened are shown before it exists.
  test::TTijdelijkeMap leeg(false);
  TVraagJaNeeAnnulDlg dlg;
  dlg.Zet("", "Translation text strings not found.", "", true);
  EXPECT_EQ(dlg.JaBtn()->text().toStdString(), "OK");
  // Zet refills the same dialog, so the captions follow the new mode: Yes instead of OK.
  dlg.Zet("", "?", "", false);
  EXPECT_EQ(dlg.JaBtn()->text().toStdString(), "Yes");
  EXPECT_EQ(dlg.NeeBtn()->text().toStdString(), "No");
  EXPECT_EQ(dlg.AnnuleerBtn()->text().toStdString(), "Cancel");
}

}  // namespace
}  // namespace orvan
