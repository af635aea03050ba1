// The graphic ephemeris of one chart over one year with all thirteen transiting bodies, two graphs
// (longitude at harmonic 4 and declination), drawn into a 1600 × 1000 image as the graphic
// ephemeris window and orvan-cli ephemeris draw it, with the shipped planetary data, symbols,
// aspect table and language table of the build tree. Goal: at most 150 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "graphics/AstroBMPsymbolen.h"
#include "graphics/GrEfTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/ZetPeriode.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"

namespace {

using namespace orvan;

// The build tree's shipped data as the program folder (only read), English, the default settings,
// the aspect table and the symbols, on Qt's offscreen platform.
bool Start() {
  static const bool gestart = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char naam[] = "ephemeris_bench";
    static char* argv[] = {naam, nullptr};
    new QGuiApplication(argc, argv);   // lives until the process ends
    GebruikProgrammaMap(std::string(ORVAN_BUILD_DATA_DIR) + "/");
    ZetStandaardInstellingen();
    return StartTaalTabel() && KiesTaal(2) && LeesAspekten() && LaadSymbolen();
  }();
  return gestart;
}

void BM_GraphicEphemerisYear13Bodies1600x1000(benchmark::State& state) {
  if (!Start()) {
    state.SkipWithError("the shipped data of the build tree could not be read");
    return;
  }
  TOrvanHoroskoop h;
  h.Data.Name = "Anna";
  h.Data.Datum = {12, 3, 1990};
  h.Data.Tijd = {14, 35, 0};
  h.Data.Verschil = {1, 0, 0};
  h.Data.Plaats.Naam = "Zurich";
  h.Data.Plaats.Breedte = 47.22f;
  h.Data.Plaats.Lengte = 8.33f;
  if (!h.Bereken()) {
    state.SkipWithError("the chart failed");
    return;
  }
  ZetPeriode(h, {1, 1, 2025}, 365);
  Instellingen.TraObj.fill(true);
  TGrEfTekObjekt ef;
  ef.Horoskoop = &h;
  ef.IsNatal = true;
  ef.AantalGrafieken = 2;
  ef.Type = {0, GrafLengte, GrafDeklinatie};
  ef.Harmonische = {0, 4, 1};
  ef.Tussenstap = [] {};
  QImage beeld(1600, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    ef.Teken(p, 0, 0, beeld.width(), beeld.height());
    p.end();
    benchmark::DoNotOptimize(beeld.constBits());
  }
  state.counters["samples"] = ef.AantalMonsters + 1;
}
BENCHMARK(BM_GraphicEphemerisYear13Bodies1600x1000)->Unit(benchmark::kMillisecond);

}  // namespace
