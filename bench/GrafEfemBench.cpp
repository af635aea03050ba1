// The graphic ephemeris of one chart over one year with all thirteen transiting bodies, two graphs
// (longitude at harmonic 4 and declination), drawn into a 1600 × 1000 image as the graphic
// ephemeris window and orvan-cli ephemeris draw it, with the shipped planetary data, symbols,
// aspect table and language table of the build tree. Goal: at most 150 ms.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "bench/TekenBenchSteun.h"
#include "graphics/GrEfTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/ZetPeriode.h"
#include "shell/Instellingen.h"

namespace {

using namespace orvan;

void BM_GraphicEphemerisYear13Bodies1600x1000(benchmark::State& state) {
  if (!bench::StartTekenen(state, "ephemeris_bench")) return;
  TOrvanHoroskoop h;
  if (!bench::BerekenProefKaart(state, h)) return;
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
