/*
 * Acts as a test double for the message, progress and application interfaces together: each call
 * is appended to public vectors for the test to inspect, and questions pop answers from the
 * `antwoorden` queue. Construction installs the object as all three interfaces and destruction
 * clears them, so its scope is the scope of the capture.
 */
#include "shell/tests/support/OpnameInteraktie.h"

namespace orvan::test {

TOpnameInteraktie::TOpnameInteraktie() {
  ZetMeldingen(this);
  ZetVoortgang(this);
  ZetToepassing(this);
}

TOpnameInteraktie::~TOpnameInteraktie() {
  ZetMeldingen(nullptr);
  ZetVoortgang(nullptr);
  ZetToepassing(nullptr);
}

void TOpnameInteraktie::Melding(const std::string& titel, const std::string& tekst,
                                const std::string& helpSleutel) {
  meldingen.push_back({titel, tekst, helpSleutel, false});
}

TAntwoord TOpnameInteraktie::Vraag(const std::string& titel, const std::string& vraag,
                                   const std::string& helpSleutel) {
  meldingen.push_back({titel, vraag, helpSleutel, true});
  // An empty queue answers Cancel; the question is still recorded.
  if (antwoorden.empty()) return TAntwoord::Annuleer;
  const TAntwoord a = antwoorden.front();
  antwoorden.pop_front();
  return a;
}

TAntwoord TOpnameInteraktie::VraagStandaardNee(const std::string& titel, const std::string& vraag,
                                               const std::string& helpSleutel) {
  const TAntwoord a = Vraag(titel, vraag, helpSleutel);
  // Vraag has just appended the record, so back() is this question's entry.
  meldingen.back().standaardNee = true;
  return a;
}

// A new progress window restarts the step list, so `afbrekenNaStappen` counts steps since the
// latest Toon.
void TOpnameInteraktie::Toon(const std::string&, bool) { voortgang.clear(); }

void TOpnameInteraktie::Zet(int procent) { voortgang.push_back(procent); }

bool TOpnameInteraktie::AfbrekenGevraagd() {
  // With the default of -1 it never cancels; with 3 it cancels once three Zet calls have followed
  // the last Toon.
  return afbrekenNaStappen >= 0 && static_cast<int>(voortgang.size()) >= afbrekenNaStappen;
}

}  // namespace orvan::test
