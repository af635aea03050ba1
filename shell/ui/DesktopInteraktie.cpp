/*
 * Implements messages, questions, progress, the busy cursor and program end for the desktop.
 * Dialogs push an arrow cursor over any busy cursor and pop it afterwards. The progress window is
 * created on first use and kept. Zandloper counts its nesting, so the destructor and Beeindig can
 * pop every wait cursor still pushed. Beeindig leaves the Qt loop or exits directly, depending on
 * the flag VoerHoofdlusUit sets around exec.
 */
#include "shell/ui/DesktopInteraktie.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "shell/ui/Progres.h"
#include "shell/ui/VraagJaNeeAnnul.h"

namespace orvan {

TDesktopInteraktie::TDesktopInteraktie() {
  ZetMeldingen(this);
  ZetVoortgang(this);
  ZetToepassing(this);
}

// Unregistering first means no call reaches the object while it is being torn down.
TDesktopInteraktie::~TDesktopInteraktie() {
  ZetMeldingen(nullptr);
  ZetVoortgang(nullptr);
  ZetToepassing(nullptr);
  while (zandloperDiepte_ > 0) Zandloper(false);
}

void TDesktopInteraktie::Melding(const std::string& titel, const std::string& tekst,
                                 const std::string& helpSleutel) {
  // A message interrupts a busy operation: the user must see the normal cursor over the dialog.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  // The qualified name calls the free dialog function rather than this member, which would
  // recurse.
  orvan::Melding(titel, tekst, helpSleutel);
  QApplication::restoreOverrideCursor();
}

TAntwoord TDesktopInteraktie::Vraag(const std::string& titel, const std::string& vraag,
                                    const std::string& helpSleutel) {
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const TAntwoord antwoord = orvan::Vraag(titel, vraag, helpSleutel);
  QApplication::restoreOverrideCursor();
  return antwoord;
}

TAntwoord TDesktopInteraktie::VraagStandaardNee(const std::string& titel, const std::string& vraag,
                                                const std::string& helpSleutel) {
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  // Nee is passed as the preselected answer.
  const TAntwoord antwoord = orvan::Vraag(titel, vraag, helpSleutel, TAntwoord::Nee);
  QApplication::restoreOverrideCursor();
  return antwoord;
}

TProgresForm& TDesktopInteraktie::ProgresForm() {
  if (!progres_) progres_ = std::make_unique<TProgresForm>();
  return *progres_;
}

void TDesktopInteraktie::Toon(const std::string& titel, bool metAfbreken) {
  ProgresForm().Toon(titel, metAfbreken);
}

void TDesktopInteraktie::Zet(int procent) { ProgresForm().ZetPositie(procent); }

// No window yet means nothing to cancel; the window is not created just to ask.
bool TDesktopInteraktie::AfbrekenGevraagd() { return progres_ && progres_->AfbrekenGevraagd(); }

void TDesktopInteraktie::Verberg() {
  // Hiding does not create a window that was never used.
  if (progres_) progres_->Verberg();
}

void TDesktopInteraktie::ZetAantal(int aantal) { ProgresForm().ZetAantal(aantal); }

void TDesktopInteraktie::Zandloper(bool aan) {
  if (aan) {
    ++zandloperDiepte_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (zandloperDiepte_ > 0) {
    --zandloperDiepte_;
    // Qt override cursors form a stack; offs beyond the recorded depth are ignored, so they never
    // pop a cursor pushed elsewhere.
    QApplication::restoreOverrideCursor();
  }
}

void TDesktopInteraktie::VerwerkBerichten() { QCoreApplication::processEvents(); }

void TDesktopInteraktie::Beeindig(int exitKode) {
  beeindigingGevraagd_ = true;
  exitKode_ = exitKode;
  // Hides the progress window and pops all wait cursors first, so nothing busy-looking remains
  // while the program ends.
  Verberg();
  while (zandloperDiepte_ > 0) Zandloper(false);
  if (hoofdlusLoopt_) {
    // Inside the loop this only makes exec return `exitKode`; the caller of VoerHoofdlusUit
    // finishes the shutdown.
    QCoreApplication::exit(exitKode);
    return;
  }
  // Outside the loop the process ends here, so the registered clean-up runs and the streams are
  // flushed before std::exit.
  if (opruimen_) opruimen_();
  std::cout.flush();
  std::cerr.flush();
  std::exit(exitKode);
}

int TDesktopInteraktie::VoerHoofdlusUit() {
  // The flag is set only while exec runs, which lets Beeindig tell whether a loop is there to
  // leave.
  hoofdlusLoopt_ = true;
  const int kode = QApplication::exec();
  hoofdlusLoopt_ = false;
  return kode;
}

}  // namespace orvan
