// The graphic output window: the menu and its keys, saving (F8) through the save dialog with its
// overwrite question, printing (F7) to a PDF file inside the margins, Esc, and Esc during a slow
// drawing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>

#include "graphics/TekenObjekt.h"
#include "graphics/ui/BewaarBMPDlg.h"
#include "graphics/ui/GrafUitvoer.h"
#include "graphics/ui/OptieVoorTekDlg.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/tests/support/Modaal.h"
#include "shell/ui/WachtVenster.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan {
namespace {

// A black frame just inside the rectangle, a red square in its middle; `stappen` slow steps first,
// each checking for a stop request.
class TProefTekening : public TTekenObjekt {
 public:
  // Draws the base first, then counts the call and records the monochrome and inverse flags as
  // they stand during drawing. The print tests compare these recorded flags with the settings
  // after printing has ended.
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h) override {
    TTekenObjekt::Teken(p, x, y, b, h);
    ++getekend;
    monokroom = MonokroomUitvoer();
    invers = Instellingen.InvZwartWit;
    // Each step waits 20 ms while events are processed, so an Esc can arrive. A stop request sets
    // onderbroken and returns before anything else is drawn, leaving rechthoek unchanged.
    for (int i = 0; i < stappen; ++i) {
      QTest::qWait(20);
      if (MoetStoppen()) {
        onderbroken = true;
        return;
      }
    }
    ZetPen(p, Zwart, 1);
    p.setBrush(Qt::NoBrush);
    // The frame is b-1 by h-1 so that its right and bottom edges fall on the last pixel column and
    // row inside the rectangle.
    p.drawRect(x, y, b - 1, h - 1);
    // The square covers the middle third in each direction. On the 600 by 400 window it spans x
    // 200..399 and y 133..265, so pixel (300, 200) is red.
    p.fillRect(x + b / 3, y + h / 3, b / 3, h / 3, UitvoerQKleur(Rgb(255, 0, 0)));
    rechthoek = QRect(x, y, b, h);
  }
  int stappen = 0;
  int getekend = 0;
  bool onderbroken = false;
  bool monokroom = false;   // the flags while drawing
  bool invers = false;
  QRect rechthoek;
};

class GrafUitvoerTest : public test::TVensterTest {
 protected:
  // Settings are restored before each test. Help context 3060 is the value F1 must report in
  // ShowsTheDrawingAndCopiesIt.
  void SetUp() override {
    TVensterTest::SetUp();
    HerstelInstellingen();
    tekening.Titel = "Anna";
    venster.ZetTekening(&tekening);
    venster.ZetHelpContext(3060);
    venster.resize(600, 400);
  }
  void TearDown() override {
    VrijWachtForm();   // printing showed it; it must go before the application
    HerstelInstellingen();
  }

  void Toon() {
    venster.show();
    // Drawing starts when the window is shown. This waits up to three seconds for its image and
    // fails the test if none appears.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !venster.Beeld().isNull(); }, 3000));
  }

  TProefTekening tekening;
  TGrafUitvoerForm venster;
  test::TOpnameInteraktie ui;
};

TEST_F(GrafUitvoerTest, MenuInOrderWithItsKeys) {
  Toon();   // the captions come from the language table on every showing
  const QList<QAction*> acties = venster.PopupMenu()->actions();
  ASSERT_EQ(acties.size(), 7);
  EXPECT_EQ(acties[0], venster.AfdrukActie());
  EXPECT_EQ(acties[1], venster.KopieActie());
  EXPECT_EQ(acties[2], venster.BewaarActie());
  EXPECT_TRUE(acties[3]->isSeparator());
  EXPECT_EQ(acties[4], venster.HelpActie());
  EXPECT_TRUE(acties[5]->isSeparator());
  EXPECT_EQ(acties[6], venster.SluitActie());
  EXPECT_EQ(venster.AfdrukActie()->shortcut(), QKeySequence(Qt::Key_F7));
  EXPECT_EQ(venster.KopieActie()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
  EXPECT_EQ(venster.BewaarActie()->shortcut(), QKeySequence(Qt::Key_F8));
  EXPECT_EQ(venster.HelpActie()->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(venster.SluitActie()->shortcut(), QKeySequence(Qt::Key_Escape));
  EXPECT_EQ(venster.AfdrukActie()->text(), QStringLiteral("Print"));
  EXPECT_EQ(venster.toolTip(), QStringLiteral("Right-click for the menu"));
  EXPECT_TRUE(venster.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(GrafUitvoerTest, ShowsTheDrawingAndCopiesIt) {
  Toon();
  // The drawing gets the whole window, so both the image and the recorded rectangle match the 600
  // by 400 size from SetUp.
  EXPECT_EQ(venster.Beeld().size(), venster.size());
  EXPECT_EQ(tekening.rechthoek, QRect(QPoint(0, 0), venster.size()));
  EXPECT_EQ(venster.Beeld().pixel(300, 200), qRgb(255, 0, 0));
  QTest::keyClick(&venster, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->image().size(), venster.size());

  // Records help requests, so F1 can be checked for the context given in SetUp.
  test::THelpOpname help;
  QTest::keyClick(&venster, Qt::Key_F1);
  ASSERT_EQ(help.gevraagd.size(), 1u);
  EXPECT_EQ(help.gevraagd[0].kontekst, 3060);
}

TEST_F(GrafUitvoerTest, InvertedScreensHaveABlackBackground) {
  Instellingen.InvZwartWit = true;
  Toon();
  EXPECT_EQ(venster.Beeld().pixel(10, 10), qRgb(0, 0, 0));
  // With InvZwartWit the pen set to black comes out white, so the frame's corner pixel reads white
  // against the black background.
  EXPECT_EQ(venster.Beeld().pixel(0, 0), qRgb(255, 255, 255));   // the black frame drawn white
}

TEST_F(GrafUitvoerTest, F8SavesAfterTheOverwriteQuestion) {
  Toon();
  const std::string naam = map.Pad() + "wiel.bmp";
  QFile(QString::fromStdString(naam)).open(QIODevice::WriteOnly);   // exists already
  // The first answer, No, keeps the existing file and brings the save dialog back; the second,
  // Yes, lets the save write.
  ui.antwoorden = {TAntwoord::Nee, TAntwoord::Ja};
  int dialogen = 0;
  // The handler re-arms itself on the first showing because No reopens the dialog. The second
  // showing must still hold the name as typed.
  std::function<void(TBewaarBMPDlg&)> vul = [&](TBewaarBMPDlg& dlg) {
    ++dialogen;
    if (dialogen == 1) {
      EXPECT_EQ(dlg.HelpContext(), 3972);
      // The first showing offers a width of 1200 and a name that ends in reports/ followed by the
      // title set in SetUp.
      EXPECT_EQ(dlg.BreedteEdit()->value(), 1200);
      EXPECT_TRUE(dlg.NaamEdit()->text().endsWith(QStringLiteral("reports/Anna")));
    } else {
      EXPECT_EQ(dlg.NaamEdit()->text(), QString::fromStdString(naam));   // as typed
    }
    dlg.NaamEdit()->setText(QString::fromStdString(naam));
    dlg.BreedteEdit()->setValue(300);
    dlg.HoogteEdit()->setValue(200);
    if (dialogen == 1) test::BijModaalDialoog(vul);   // No shows the dialog again
    dlg.accept();
  };
  test::BijModaalDialoog(vul);
  QTest::keyClick(&venster, Qt::Key_F8);
  EXPECT_EQ(dialogen, 2);
  ASSERT_EQ(ui.meldingen.size(), 2u);
  EXPECT_TRUE(ui.meldingen[0].isVraag);
  EXPECT_TRUE(ui.meldingen[0].standaardNee) << "Enter keeps the existing file";
  EXPECT_EQ(ui.meldingen[0].titel, "Attention");
  // Reading the file back proves the chosen 300 by 200 size was used and the red square is in the
  // middle.
  const QImage terug(QString::fromStdString(naam));
  ASSERT_EQ(terug.size(), QSize(300, 200));
  EXPECT_EQ(terug.pixel(150, 100), qRgb(255, 0, 0));
}

// A name of no picture kind is refused with a message and offered again to be corrected; nothing is
// written under another name.
TEST_F(GrafUitvoerTest, F8RefusesANameOfNoPictureKindAndSavesJpeg) {
  Toon();
  // A name without an extension is of no picture kind. The message must quote it unchanged, and
  // the second showing must still hold it for correction.
  const std::string zonder = map.Pad() + "wiel";
  const std::string jpeg = map.Pad() + "wiel.jpg";
  int dialogen = 0;
  std::function<void(TBewaarBMPDlg&)> vul = [&](TBewaarBMPDlg& dlg) {
    ++dialogen;
    if (dialogen == 2) {
      EXPECT_EQ(dlg.NaamEdit()->text().toStdString(), zonder) << "kept to correct";
    }
    dlg.NaamEdit()->setText(QString::fromStdString(dialogen == 1 ? zonder : jpeg));
    dlg.BreedteEdit()->setValue(300);
    dlg.HoogteEdit()->setValue(200);
    if (dialogen == 1) test::BijModaalDialoog(vul);
    dlg.accept();
  };
  test::BijModaalDialoog(vul);
  QTest::keyClick(&venster, Qt::Key_F8);
  EXPECT_EQ(dialogen, 2);
  ASSERT_EQ(ui.meldingen.size(), 1u);
  EXPECT_EQ(ui.meldingen[0].tekst, VulIn(Vertaal("OnbekendBeeldType"), zonder));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(zonder + ".gif")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(zonder)));
  const QImage terug(QString::fromStdString(jpeg));
  EXPECT_EQ(terug.size(), QSize(300, 200));
}

TEST_F(GrafUitvoerTest, BrowsePutsTheChosenNameInTheEdit) {
  TBewaarBMPDlg dlg;
  dlg.NaamEdit()->setText(QString::fromStdString(map.Pad() + "wiel"));
  const std::string gekozen = map.Pad() + "gekozen.bmp";
  // The returned flag is set once the handler has run, so checking it after the click proves the
  // file dialog really opened.
  const auto gezien = test::BijModaalDialoog<QFileDialog>([&](QFileDialog& f) {
    EXPECT_EQ(f.defaultSuffix(), QStringLiteral("bmp"));
    EXPECT_EQ(f.acceptMode(), QFileDialog::AcceptSave);
    const QStringList filters = f.nameFilters();
    ASSERT_EQ(filters.size(), 6);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("GIF files")));
    EXPECT_TRUE(filters[1].startsWith(QStringLiteral("Bitmap files")));
    // Typed into the name field, as a user chooses: selectFile leaves that field alone once it has
    // the focus, which under load it sometimes already has.
    auto* naamVeld = f.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(naamVeld, nullptr);
    naamVeld->setText(QString::fromStdString(gekozen));
    static_cast<QDialog&>(f).accept();
  });
  dlg.BladerBtnClick();
  EXPECT_TRUE(*gezien);
  EXPECT_EQ(dlg.NaamEdit()->text().toStdString(), gekozen);
}

TEST_F(GrafUitvoerTest, F7PrintsInsideTheMarginsWithoutInversion) {
  Toon();
  // These settings are changed after showing, so only printing sees them. Screen inversion must
  // not reach the page, and MonokroomPrint must switch monochrome on only while printing.
  Instellingen.InvZwartWit = true;
  Instellingen.MonokroomPrint = true;
  Instellingen.AfdrukLandscape = false;
  const std::string pdf = map.Pad() + "afdruk.pdf";
  const auto gezien = test::BijModaalDialoog<QPrintDialog>([&](QPrintDialog& dlg) {
    // Without printers the dialog prints to a PDF file, named in its file name edit.
    auto* bestand = dlg.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(bestand, nullptr);
    bestand->setText(QString::fromStdString(pdf));
    dlg.accept();
  });
  QTest::keyClick(&venster, Qt::Key_F7);
  EXPECT_TRUE(*gezien);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  // The drawing filled the page inside margins of 35 per mille, and the settings are back.
  EXPECT_TRUE(Instellingen.InvZwartWit);
  EXPECT_FALSE(MonokroomUitvoer());
  // A positive origin shows the drawing was placed inside the margins rather than at the page
  // corner.
  EXPECT_GT(tekening.rechthoek.x(), 0);
  EXPECT_GT(tekening.rechthoek.y(), 0);
  // The window has left its busy state and the print action is enabled again once printing ends.
  EXPECT_FALSE(venster.Bezig());
  EXPECT_TRUE(venster.AfdrukActie()->isEnabled());

  // The page itself: the margins of 35 per mille (of the printable area, which the printer's own
  // edges may narrow by up to 10 mm) stay white, and the drawing's frame lies evenly inside them.
  const std::string png = map.Pad() + "afdruk";
  // Renders the PDF at 30 dpi into a single PNG. If pdftoppm is missing, the page checks are
  // skipped instead of failing.
  if (std::system(("pdftoppm -r 30 -singlefile -png '" + pdf + "' '" + png + "'").c_str()) != 0)
    GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
  const QImage pagina(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(pagina.isNull());
  const int b = pagina.width(), h = pagina.height();
  // For a page 248 pixels wide, mx = 248*35/1000 = 8. rand uses 25 mm to the inch: 30*10/25 = 12
  // pixels.
  const int mx = b * 35 / 1000, my = h * 35 / 1000, rand = 30 * 10 / 25;   // 10 mm at 30 dpi
  // Anything darker than grey 160 counts as ink. Along the middle row and column, the first and
  // last ink pixels are the frame; the square lies between them.
  auto donker = [&pagina](int x, int y) { return qGray(pagina.pixel(x, y)) < 160; };
  int links = -1, rechts = -1, boven = -1, onder = -1;
  for (int x = 0; x < b; ++x)
    if (donker(x, h / 2)) {
      if (links < 0) links = x;
      rechts = x;
    }
  for (int y = 0; y < h; ++y)
    if (donker(b / 2, y)) {
      if (boven < 0) boven = y;
      onder = y;
    }
  // Each edge lies at the margin or beyond it by at most the printer's own edge of up to 10 mm,
  // allowing one pixel either way for rounding.
  EXPECT_GE(links, mx - 1);
  EXPECT_LE(links, mx + rand + 1);
  EXPECT_GE(boven, my - 1);
  EXPECT_LE(boven, my + rand + 1);
  EXPECT_NEAR(b - 1 - rechts, links, 2);
  EXPECT_NEAR(h - 1 - onder, boven, 2);
}

// Calls DrukAf directly with a full-page A4 PDF printer, so the drawing's placement can be
// measured without the print dialog.
TEST_F(GrafUitvoerTest, PrintingUsesTheMarginRectangleAndMonochrome) {
  Instellingen.InvZwartWit = true;
  Instellingen.MonokroomPrint = true;
  Instellingen.AfdrukLandscape = false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(map.Pad() + "p.pdf"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  ASSERT_TRUE(DrukAf(printer, tekening));
  EXPECT_TRUE(tekening.monokroom);
  EXPECT_FALSE(tekening.invers);
  EXPECT_FALSE(MonokroomUitvoer());
  EXPECT_TRUE(Instellingen.InvZwartWit);
  const QRect pagina(0, 0, printer.width(), printer.height());
  const QRect r = tekening.rechthoek;
  // A margin of 35 per mille on each side leaves 93 percent in each direction. On a page 1000
  // pixels wide, the drawing is 930 wide with 35 on each side.
  EXPECT_NEAR(r.width(), pagina.width() * 0.93, 1.0);
  EXPECT_NEAR(r.height(), pagina.height() * 0.93, 1.0);
  EXPECT_NEAR(r.center().x(), pagina.center().x(), 2);
  EXPECT_NEAR(r.center().y(), pagina.center().y(), 2);
}

TEST_F(GrafUitvoerTest, EscCloses) {
  Toon();
  QTest::keyClick(&venster, Qt::Key_Escape);
  EXPECT_FALSE(venster.isVisible());
  EXPECT_EQ(venster.result(), QDialog::Rejected);
}

TEST_F(GrafUitvoerTest, EscStopsASlowDrawingAndGreysTheMenu) {
  tekening.stappen = 200;   // four seconds
  bool grijs = false;
  // After 150 ms the drawing is still busy. The callback records whether print, copy and save are
  // greyed while help stays usable, then presses Esc inside the modal loop.
  QTimer::singleShot(150, &venster, [&] {
    grijs = venster.Bezig() && !venster.AfdrukActie()->isEnabled() &&
            !venster.KopieActie()->isEnabled() && !venster.BewaarActie()->isEnabled() &&
            venster.HelpActie()->isEnabled();
    QTest::keyClick(&venster, Qt::Key_Escape);
  });
  QElapsedTimer klok;
  klok.start();
  venster.ToonModaal();
  // Closing well under the four seconds of all 200 steps shows that Esc stopped the drawing.
  EXPECT_LT(klok.elapsed(), 3000);
  EXPECT_TRUE(grijs);
  EXPECT_TRUE(tekening.onderbroken);
  EXPECT_FALSE(venster.isVisible());
  EXPECT_FALSE(venster.Bezig());
}

TEST_F(GrafUitvoerTest, TheHarmonicDialogStartsAtOne) {
  // Starting from 0 shows that the dialog's initial 1 comes from the dialog itself, not from the
  // variable passed in.
  std::uint8_t harmonische = 0;
  test::BijModaalDialoog<TOptieVoorTekDlg>([](TOptieVoorTekDlg& dlg) {
    EXPECT_EQ(dlg.HelpContext(), 2070);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Chart drawing"));
    EXPECT_EQ(dlg.HarmonischeEdit()->value(), 1);
    EXPECT_EQ(dlg.HarmonischeEdit()->minimum(), 1);
    EXPECT_EQ(dlg.HarmonischeEdit()->maximum(), 99);
    dlg.HarmonischeEdit()->setValue(5);
    dlg.accept();
  });
  EXPECT_TRUE(VraagHarmonische(harmonische));
  EXPECT_EQ(harmonische, 5);
  // The second showing starts at 1 again even though the last answer was 5. Rejecting it makes
  // VraagHarmonische return false.
  test::BijModaalDialoog<TOptieVoorTekDlg>([](TOptieVoorTekDlg& dlg) {
    EXPECT_EQ(dlg.HarmonischeEdit()->value(), 1);
    dlg.reject();
  });
  EXPECT_FALSE(VraagHarmonische(harmonische));
}

TEST_F(GrafUitvoerTest, TypingANumberAndEnterInTheHarmonicDialogGivesThatHarmonic) {
  std::uint8_t harmonische = 0;
  bool veldHeeftFocus = false;
  test::BijModaalDialoog<TOptieVoorTekDlg>([&](TOptieVoorTekDlg& dlg) {
    // Typing goes to whichever widget has focus. If Enter did not close the dialog, it is rejected
    // so the test cannot hang.
    veldHeeftFocus = dlg.focusWidget() == dlg.HarmonischeEdit();
    QWidget* doel = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
    QTest::keyClicks(doel, "5");
    QTest::keyClick(doel, Qt::Key_Return);
    if (dlg.isVisible()) dlg.reject();
  });
  EXPECT_TRUE(VraagHarmonische(harmonische));
  EXPECT_TRUE(veldHeeftFocus);
  EXPECT_EQ(harmonische, 5);
}

}  // namespace
}  // namespace orvan
