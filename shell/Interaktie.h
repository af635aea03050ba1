#pragma once
// The interface layer between the core and the user interface. The core never shows a window: it
// reports messages, asks questions, shows progress and asks for the busy cursor through these small
// interfaces. The desktop program installs its dialogs, the command-line tool a console version and
// the tests recording fakes.

#include <string>

namespace orvan {

// The result of a question.
enum class TAntwoord { Ja, Nee, Annuleer };

// Messages and questions. Titles and texts are already translated; a help keyword names the help
// topic of the situation and may be empty.
class TMeldingen {
 public:
  virtual ~TMeldingen() = default;
  virtual void Melding(const std::string& titel, const std::string& tekst,
                       const std::string& helpSleutel) = 0;
  virtual TAntwoord Vraag(const std::string& titel, const std::string& vraag,
                          const std::string& helpSleutel) = 0;
  // A question whose Yes deletes or empties something: No is the answer Enter gives. Where no
  // answer is preselected the plain question serves.
  virtual TAntwoord VraagStandaardNee(const std::string& titel, const std::string& vraag,
                                      const std::string& helpSleutel) {
    return Vraag(titel, vraag, helpSleutel);
  }
};

// Progress of a long operation: 0..100, with an abort request the core polls between steps.
class TVoortgang {
 public:
  virtual ~TVoortgang() = default;
  virtual void Toon(const std::string& titel, bool metAfbreken) = 0;
  virtual void Zet(int procent) = 0;
  virtual bool AfbrekenGevraagd() = 0;
  virtual void Verberg() = 0;
  // The number of items (records) the next operation goes through from 0 to 100 %, so that the
  // window can show items per second; 0 (the default, and again after Verberg) when unknown.
  virtual void ZetAantal(int /*aantal*/) {}
};

// What the core asks of the application as a whole.
class TToepassing {
 public:
  virtual ~TToepassing() = default;
  virtual void Zandloper(bool aan) = 0;   // busy cursor on or off
  virtual void VerwerkBerichten() = 0;    // let the user interface process pending messages
  // Ends the application with the given exit code. The core returns failure after calling it, so
  // an implementation that does not end the process (a test fake) leaves a consistent state.
  virtual void Beeindig(int exitKode) = 0;
};

// The implementations in force. The console versions are installed until another is set.
TMeldingen& Meldingen();
TVoortgang& Voortgang();
TToepassing& Toepassing();
void ZetMeldingen(TMeldingen* m);   // nullptr restores the console version
void ZetVoortgang(TVoortgang* v);
void ZetToepassing(TToepassing* t);

// For the lifetime of the object messages are held back (and questions answered with cancel), for
// a trial whose failure the caller reports in its own words. The messages in force before return
// afterwards.
class TStilleMeldingen : public TMeldingen {
 public:
  TStilleMeldingen();
  ~TStilleMeldingen() override;
  TStilleMeldingen(const TStilleMeldingen&) = delete;
  TStilleMeldingen& operator=(const TStilleMeldingen&) = delete;

  void Melding(const std::string&, const std::string&, const std::string&) override {}
  TAntwoord Vraag(const std::string&, const std::string&, const std::string&) override {
    return TAntwoord::Annuleer;
  }

 private:
  TMeldingen* vorige_;
};

// For the lifetime of the object the messages of the thread that made it are held back (and its
// questions answered with cancel); other threads keep the messages in force. A worker thread of a
// pass over many records holds one, since only the user-interface thread may show a window; the
// pass reports its failures itself, on that thread.
class TStilleDraadMeldingen : public TMeldingen {
 public:
  TStilleDraadMeldingen();
  ~TStilleDraadMeldingen() override;
  TStilleDraadMeldingen(const TStilleDraadMeldingen&) = delete;
  TStilleDraadMeldingen& operator=(const TStilleDraadMeldingen&) = delete;

  void Melding(const std::string&, const std::string&, const std::string&) override {}
  TAntwoord Vraag(const std::string&, const std::string&, const std::string&) override {
    return TAntwoord::Annuleer;
  }

 private:
  TMeldingen* vorige_;
};

// Busy cursor for the lifetime of the object.
class TZandloper {
 public:
  TZandloper() { Toepassing().Zandloper(true); }
  ~TZandloper() { Toepassing().Zandloper(false); }
  TZandloper(const TZandloper&) = delete;
  TZandloper& operator=(const TZandloper&) = delete;
};

}  // namespace orvan
