// The natal wheel of one chart drawn into a 1200 × 800 image, as the wheel window and orvan-cli
// wheel draw it: the whole page (description, positions, aspect grid, wheel, notes) with the
// shipped symbol pictures, aspect table and language table of the build tree. Goal: at most 20 ms.
//
// One step of the moving-chart window: the transit chart calculated one day further and the
// transit wheel drawn again at 1600 × 1000. Goal: at most 20 ms, the period of the window's timer.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "graphics/AstroBMPsymbolen.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/TweeRingTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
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
    static char naam[] = "wheel_bench";
    static char* argv[] = {naam, nullptr};
    new QGuiApplication(argc, argv);   // lives until the process ends
    GebruikProgrammaMap(std::string(ORVAN_BUILD_DATA_DIR) + "/");
    ZetStandaardInstellingen();
    return StartTaalTabel() && KiesTaal(2) && LeesAspekten() && LaadSymbolen();
  }();
  return gestart;
}

void BM_NatalWheel1200x800(benchmark::State& state) {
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
  TGebTekObjekt wiel;
  wiel.Horoskoop = &h;
  wiel.Tussenstap = [] {};
  QImage beeld(1200, 800, QImage::Format_RGB32);
  for (auto _ : state) {
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    wiel.Teken(p, 0, 0, beeld.width(), beeld.height());
    p.end();
    benchmark::DoNotOptimize(beeld.constBits());
  }
}
BENCHMARK(BM_NatalWheel1200x800)->Unit(benchmark::kMillisecond);

void BM_MovingChartStep1600x1000(benchmark::State& state) {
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
  THorData& e = h.Transit().Data;
  e = h.Data;
  e.Datum = {1, 1, 2024};
  e.Tijd = {12, 0, 0};
  e.ClockTime = false;
  h.EventGeladen = true;
  if (!h.BerekenAlles()) {
    state.SkipWithError("the charts failed");
    return;
  }
  TTraTekObjekt wiel;
  wiel.Natal = &h;
  wiel.Tussenstap = [] {};
  const double basis = h.Transit().UT;
  double dagen = 0;
  QImage beeld(1600, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    dagen += 1;
    if (!h.Transit().BerekenMoment(basis + dagen)) {
      state.SkipWithError("the transit chart failed");
      return;
    }
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    wiel.Teken(p, 0, 0, beeld.width(), beeld.height());
    p.end();
    benchmark::DoNotOptimize(beeld.constBits());
  }
}
BENCHMARK(BM_MovingChartStep1600x1000)->Unit(benchmark::kMillisecond);

}  // namespace
