// The natal wheel of one chart drawn into a 1200 × 800 image, as the wheel window and orvan-cli
// wheel draw it: the whole page (description, positions, aspect grid, wheel, notes) with the
// shipped symbol pictures, aspect table and language table of the build tree. Goal: at most 20 ms.
//
// One step of the moving-chart window: the transit chart calculated one day further and the
// transit wheel drawn again at 1600 × 1000. Goal: at most 20 ms, the period of the window's timer.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "bench/TekenBenchSteun.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/TweeRingTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Instellingen.h"

namespace {

using namespace orvan;

void BM_NatalWheel1200x800(benchmark::State& state) {
  if (!bench::StartTekenen(state, "wheel_bench")) return;
  TOrvanHoroskoop h;
  if (!bench::BerekenProefKaart(state, h)) return;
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
  if (!bench::StartTekenen(state, "wheel_bench")) return;
  TOrvanHoroskoop h;
  test::ZetProefKaart(h.Data);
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
