// The natal wheel of one chart drawn into a 1200 × 800 image, as the wheel window and orvan-cli
// wheel draw it: the whole page (description, positions, aspect grid, wheel, notes) with the
// shipped symbol pictures, aspect table and language table of the build tree. Goal: at most 20 ms.
//
// One step of the moving-chart window: the transit chart calculated one day further and the
// transit wheel drawn again at 1600 × 1000. Goal: at most 20 ms, the period of the window's timer.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <filesystem>
#include <string>

#include "bench/TekenBenchSteun.h"
#include "graphics/BeeldExport.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/SvgVerdichter.h"
#include "graphics/TweeRingTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Instellingen.h"

namespace {

using namespace orvan;

// The wheel of the test chart; false, with the benchmark skipped, when it cannot be drawn.
bool ProefWiel(benchmark::State& state, TOrvanHoroskoop& h, TGebTekObjekt& wiel) {
  if (!bench::StartTekenen(state, "wheel_bench") || !bench::BerekenProefKaart(state, h)) return false;
  wiel.Horoskoop = &h;
  wiel.Tussenstap = [] {};
  return true;
}

void BM_NatalWheel1200x800(benchmark::State& state) {
  TOrvanHoroskoop h;
  TGebTekObjekt wiel;
  if (!ProefWiel(state, h, wiel)) return;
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

// The natal wheel as SVG, as orvan-cli wheel --batch writes one line's file, and its two parts: Qt's
// generator drawing into memory, and the pass that makes that SVG compact. Goal for the file: at
// most 3 ms (1,000 charts a batch in 3 s).
QByteArray QtSvg(TGebTekObjekt& wiel) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(1200, 800));
  svg.setViewBox(QRect(0, 0, 1200, 800));
  QPainter p(&svg);
  wiel.Teken(p, 0, 0, 1200, 800);
  p.end();
  return bytes;
}

void BM_NatalWheelSvgFile(benchmark::State& state) {
  TOrvanHoroskoop h;
  TGebTekObjekt wiel;
  if (!ProefWiel(state, h, wiel)) return;
  const std::string naam = (std::filesystem::temp_directory_path() / "orvan-bench-wheel.svg").string();
  std::string fout;
  for (auto _ : state)
    if (!BewaarTekeningAls(wiel, naam, 1200, 800, fout)) state.SkipWithError(fout.c_str());
  std::filesystem::remove(naam);
}
BENCHMARK(BM_NatalWheelSvgFile)->Unit(benchmark::kMillisecond);

void BM_NatalWheelQtSvg(benchmark::State& state) {
  TOrvanHoroskoop h;
  TGebTekObjekt wiel;
  if (!ProefWiel(state, h, wiel)) return;
  for (auto _ : state) benchmark::DoNotOptimize(QtSvg(wiel).size());
}
BENCHMARK(BM_NatalWheelQtSvg)->Unit(benchmark::kMillisecond);

void BM_SvgCompaction(benchmark::State& state) {
  TOrvanHoroskoop h;
  TGebTekObjekt wiel;
  if (!ProefWiel(state, h, wiel)) return;
  const QByteArray svg = QtSvg(wiel);
  for (auto _ : state) benchmark::DoNotOptimize(VerdichtSvg(svg).size());
}
BENCHMARK(BM_SvgCompaction)->Unit(benchmark::kMillisecond);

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
