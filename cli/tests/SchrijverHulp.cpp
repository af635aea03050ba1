// The writer the killed-writes test kills: it writes the settings file or the place list of the
// program folder ($ORVAN_HOME) through the program's own routines, over and over, until it is killed.
//
//   orvan_kill_writer settings NAME   writes "orvan.ini" once with NAME as the standard place
//   orvan_kill_writer settings        writes it without end, the standard place alternating between
//                                     "Alpha" and "Beta"
//   orvan_kill_writer places          without end: inserts the place "Killtest" into the place list
//                                     and marks it deleted again, which compacts the list on closing

#include <cstdio>
#include <string>

#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/Q4Instel.h"
#include "time_place/PltsLstMenger.h"

namespace {

using namespace orvan;

int Instellingen1(const std::string& naam) {
  Instellingen.StdPlaats.Naam = naam;
  return BewaarInstellingen() ? 0 : 1;
}

int Plaatsen() {
  std::string fout;
  for (;;) {
    TPlaatsLijst lijst;
    if (!lijst.Open(fout)) return 1;
    PlaatsRec p{"Killtest", 52.22f, 4.53f, "AMSTERDA", 0};
    int nummer = 0;
    if (!lijst.VoegPlaatsToe(p, nummer, fout) || !lijst.Sluit(fout)) return 1;
    TPlaatsLijst weer;
    if (!weer.Open(fout) || !weer.Lees(nummer, p)) return 1;
    p.Gewist = 1;
    if (!weer.Schrijf(nummer, p, fout) || !weer.Sluit(fout)) return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string soort = argc > 1 ? argv[1] : "";
  std::string fout;
  if (!OpenProgrammaMap(fout) || !StartTaalTabel() || !StartInstellingen()) {
    std::fprintf(stderr, "%s\n", fout.c_str());
    return 1;
  }
  if (soort == "settings" && argc > 2) return Instellingen1(argv[2]);
  if (soort == "settings")
    for (unsigned i = 0;; ++i)
      if (Instellingen1(i % 2 ? "Alpha" : "Beta") != 0) return 1;
  if (soort == "places") return Plaatsen();
  std::fprintf(stderr, "usage: orvan_kill_writer settings [NAME] | places\n");
  return 2;
}
