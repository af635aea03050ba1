/*
 * A frameless, maximised dialog that shows a drawing object and offers printing, copying, saving,
 * help and closing by menu and by key. PlanTekening collects drawing requests, and Teken carries
 * them out once. Teken paints into an off-screen image, which paintEvent copies to the window and
 * KopieerClick puts on the clipboard. ZetBezig marks the time of drawing: a wait cursor, the
 * print, copy and save actions disabled, and those commands refused. While the object draws, its
 * Tussenstap hook processes events, so the window stays responsive and closing can interrupt the
 * drawing.
 */
#include "graphics/ui/GrafUitvoer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEventLoop>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "graphics/TekenObjekt.h"
#include "graphics/ui/BewaarBMPDlg.h"
#include "shell/LangUtils.h"
#include "shell/ui/Help.h"

namespace orvan {

namespace {

QString T(const std::string& tekst) { return QString::fromStdString(tekst); }

}  // namespace

TGrafUitvoerForm::TGrafUitvoerForm(QWidget* parent)
    : QDialog(parent),
      menu_(new QMenu(this)),
      afdrukActie_(new QAction(this)),
      kopieActie_(new QAction(this)),
      bewaarActie_(new QAction(this)),
      helpActie_(new QAction(this)),
      sluitActie_(new QAction(this)) {
  setObjectName("GrafUitvoerForm");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  menu_->setObjectName("PopupMenu1");
  afdrukActie_->setObjectName("Afdrukken1");
  kopieActie_->setObjectName("KopieNrKlembord1");
  bewaarActie_->setObjectName("BewaarInBestand1");
  helpActie_->setObjectName("Help1");
  sluitActie_->setObjectName("SluitVenster1");

  afdrukActie_->setShortcut(Qt::Key_F7);
  kopieActie_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  bewaarActie_->setShortcut(Qt::Key_F8);
  helpActie_->setShortcut(Qt::Key_F1);
  sluitActie_->setShortcut(Qt::Key_Escape);
  menu_->addAction(afdrukActie_);
  menu_->addAction(kopieActie_);
  menu_->addAction(bewaarActie_);
  menu_->addSeparator();
  menu_->addAction(helpActie_);
  menu_->addSeparator();
  menu_->addAction(sluitActie_);
  for (QAction* a : {afdrukActie_, kopieActie_, bewaarActie_, helpActie_, sluitActie_}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);   // the keys work without the menu open
  }
  connect(afdrukActie_, &QAction::triggered, this, &TGrafUitvoerForm::AfdrukkenClick);
  connect(kopieActie_, &QAction::triggered, this, &TGrafUitvoerForm::KopieerClick);
  connect(bewaarActie_, &QAction::triggered, this, &TGrafUitvoerForm::BewaarClick);
  connect(helpActie_, &QAction::triggered, this, &TGrafUitvoerForm::HelpClick);
  connect(sluitActie_, &QAction::triggered, this, &TGrafUitvoerForm::SluitClick);
  Labels();
}

TGrafUitvoerForm::~TGrafUitvoerForm() {
  // The object may outlive the window, so its hook is emptied and no longer runs once the window
  // is gone.
  if (tekening_) tekening_->Tussenstap = {};
}

void TGrafUitvoerForm::ZetTekening(TTekenObjekt* tekening) {
  // Only one object at a time carries the hook; the previous one is released first.
  if (tekening_) tekening_->Tussenstap = {};
  tekening_ = tekening;
  if (tekening_)
    tekening_->Tussenstap = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
  // Nothing is drawn while the window is hidden; showEvent plans the drawing instead.
  PlanTekening();
}

void TGrafUitvoerForm::Maximaliseer() {
  // The whole work area of the screen, also where no window manager maximises.
  const QWidget* ouder = parentWidget() ? parentWidget() : QApplication::activeWindow();
  const QScreen* scherm = ouder ? ouder->screen() : QGuiApplication::primaryScreen();
  // Without any screen, only the maximised state is requested.
  if (scherm) setGeometry(scherm->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
}

int TGrafUitvoerForm::ToonModaal() {
  Maximaliseer();
  return exec();
}

void TGrafUitvoerForm::ToonEnWacht() {
  Maximaliseer();
  show();
  while (isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TGrafUitvoerForm::Labels() {
  afdrukActie_->setText(T(Vertaal("Afdrukken")));
  kopieActie_->setText(T(Vertaal("KopieNrKlembord")));
  bewaarActie_->setText(T(Vertaal("BewaarInBestand")));
  helpActie_->setText(T(Vertaal("Help")));
  sluitActie_->setText(T(Vertaal("SluitVenster")));
  setToolTip(T(Vertaal("KlikRechtsVrMenu")));
  if (tekening_) setWindowTitle(QString::fromStdString(tekening_->Titel));
}

void TGrafUitvoerForm::ZetBezig(bool bezig) {
  // The override cursor is a stack, so every set must meet exactly one restore. Asking for the
  // current state again does nothing.
  if (bezig == bezig_) return;
  bezig_ = bezig;
  if (bezig)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  for (QAction* a : {afdrukActie_, kopieActie_, bewaarActie_}) a->setEnabled(!bezig);
  // Events are processed so the cursor and the disabled actions show at once.
  QCoreApplication::processEvents();
}

void TGrafUitvoerForm::PlanTekening() {
  // Many resizes in a row ask for one drawing: the first sets gepland_, and the rest return until
  // the zero-delay timer has run.
  if (gepland_ || !isVisible()) return;
  gepland_ = true;
  QTimer::singleShot(0, this, [this] {
    gepland_ = false;
    // A request that arrives while busy is dropped, and the drawing under way continues.
    if (isVisible() && !bezig_) Teken();
  });
}

void TGrafUitvoerForm::Teken() {
  if (!tekening_ || width() <= 0 || height() <= 0) return;
  ZetBezig(true);
  QImage beeld(size(), QImage::Format_RGB32);
  // The image is filled first, so any part the object leaves unpainted shows the background.
  beeld.fill(AchtergrondKleur());
  {
    QPainter p(&beeld);
    tekening_->Teken(p, 0, 0, beeld.width(), beeld.height());
  }
  // The old picture stays on screen until the new one is ready.
  beeld_ = std::move(beeld);
  ZetBezig(false);
  update();
}

void TGrafUitvoerForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Labels runs here so the title follows whatever object has been set since construction.
  Labels();
  PlanTekening();
}

void TGrafUitvoerForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlanTekening();
}

void TGrafUitvoerForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (beeld_.isNull())
    p.fillRect(rect(), AchtergrondKleur());
  else
    p.drawImage(0, 0, beeld_);
}

// popup does not block; the chosen action arrives through its triggered signal.
void TGrafUitvoerForm::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

void TGrafUitvoerForm::AfdrukkenClick() {
  if (bezig_ || !tekening_) return;
  DrukTekeningAf(*this, *tekening_);
}

void TGrafUitvoerForm::KopieerClick() {
  // This copies the picture as last drawn, at the window's size; before the first drawing nothing
  // is copied.
  if (bezig_ || beeld_.isNull()) return;
  QApplication::clipboard()->setImage(beeld_);
}

void TGrafUitvoerForm::BewaarClick() {
  if (bezig_ || !tekening_) return;
  BewaarTekening(*this, *tekening_);
}

void TGrafUitvoerForm::HelpClick() { ToonHelp(helpContext_); }

void TGrafUitvoerForm::SluitClick() {
  // An interrupted drawing first unwinds through the events processed here, before the window is
  // rejected.
  if (bezig_ && tekening_) {
    tekening_->Onderbreek();
    QCoreApplication::processEvents();
  }
  reject();
  hide();
}

}  // namespace orvan
