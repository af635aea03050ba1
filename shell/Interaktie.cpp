/*
 * Holds the message, progress and application implementations in force as pointers, starting with
 * the console versions. Meldingen checks a per-thread override first. The silent message classes
 * swap a pointer in their constructor and put the previous value back in their destructor, so
 * nested ones must end in the reverse order of their creation.
 */
#include "shell/Interaktie.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "shell/ConsoleInteraktie.h"

namespace orvan {

namespace {
TConsoleMeldingen consoleMeldingen;
TConsoleVoortgang consoleVoortgang;
TConsoleToepassing consoleToepassing;
TMeldingen* huidigeMeldingen = &consoleMeldingen;
TVoortgang* huidigeVoortgang = &consoleVoortgang;
TToepassing* huidigeToepassing = &consoleToepassing;
// Each thread has its own slot; null means the thread uses the process-wide messages.
thread_local TMeldingen* draadMeldingen = nullptr;
}  // namespace

// A thread's silencer takes precedence over the process-wide implementation.
TMeldingen& Meldingen() { return draadMeldingen ? *draadMeldingen : *huidigeMeldingen; }
TVoortgang& Voortgang() { return *huidigeVoortgang; }
TToepassing& Toepassing() { return *huidigeToepassing; }
// A null argument puts the console version back, so the pointer is never null.
void ZetMeldingen(TMeldingen* m) { huidigeMeldingen = m ? m : &consoleMeldingen; }
void ZetVoortgang(TVoortgang* v) { huidigeVoortgang = v ? v : &consoleVoortgang; }
void ZetToepassing(TToepassing* t) { huidigeToepassing = t ? t : &consoleToepassing; }

TStilleMeldingen::TStilleMeldingen() : vorige_(huidigeMeldingen) { huidigeMeldingen = this; }
TStilleMeldingen::~TStilleMeldingen() { huidigeMeldingen = vorige_; }

TStilleDraadMeldingen::TStilleDraadMeldingen() : vorige_(draadMeldingen) { draadMeldingen = this; }
TStilleDraadMeldingen::~TStilleDraadMeldingen() { draadMeldingen = vorige_; }

void TConsoleMeldingen::Melding(const std::string& titel, const std::string& tekst,
                                const std::string&) {
  if (titel.empty())
    std::cerr << tekst << '\n';
  else
    std::cerr << titel << ": " << tekst << '\n';
}

TAntwoord TConsoleMeldingen::Vraag(const std::string& titel, const std::string& vraag,
                                   const std::string&) {
  if (!titel.empty()) std::cerr << titel << ": ";
  std::cerr << vraag << " [y/n] " << std::flush;
  std::string regel;
  // End of input or an empty line counts as cancel.
  if (!std::getline(std::cin, regel) || regel.empty()) return TAntwoord::Annuleer;
  // Only the first character decides, upper or lower case.
  switch (regel[0]) {
    case 'y': case 'Y': case 'j': case 'J': case 'o': case 'O':
      return TAntwoord::Ja;
    case 'n': case 'N':
      return TAntwoord::Nee;
    default:
      return TAntwoord::Annuleer;
  }
}

void TConsoleToepassing::Beeindig(int exitKode) {
  // The streams are flushed so that output already written is not lost when the process ends.
  std::cout.flush();
  std::cerr.flush();
  std::exit(exitKode);
}

}  // namespace orvan
