#pragma once
// The two-ring wheels: the natal wheel, slightly reduced, with a second ring of planets around it.
// The moment wheels put the transits ('T'), secondary progressions ('S') or primary directions
// ('P') of the natal chart's event on the outer ring, the partner wheel the partner's planets; the
// double wheel draws two complete wheels side by side. Every one is a drawing object, so the
// window, the clipboard, picture files and the printer receive the same page.
//
// On the outer ring the glyphs are spread by SpreidPosities (100 passes, bounds 0 and 360, at
// least 4 degrees apart) while a tick marks each exact longitude. The two-chart aspect grid shows
// the outer chart's objects (rows) against the inner chart's (columns).

#include <QRect>
#include <array>
#include <cstdint>

#include "graphics/GebTekObjekt.h"

namespace orvan {

class THoroskoop;
class TOrvanHoroskoop;

// The wheel of a natal chart with the ring of one of its moment charts.
class TMomCirkelTekObjekt : public TGebTekObjekt {
 public:
  explicit TMomCirkelTekObjekt(char soort) : Soort(soort) {}

  // The page into (x, y, breedte, hoogte); only the background without a calculated natal chart
  // and moment chart.
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  // The chart on the outer ring: the natal chart's transit, progressed or directed chart.
  virtual const THoroskoop* MomentHoroskoop() const;
  // The name of the kind: "Transits", "SekProg", or "PrimDir" with the direction system letter.
  std::string SoortNaam() const;

  // The outer chart's cusps between 0.9 and 1.0 of the outer radius (Straal), with arrow heads and
  // A and M on the Ascendant and the MC and, at harmonic 1 with HuisNummering, the house numbers.
  void TekenRingElementen(QPainter& p, const THoroskoop& buiten);
  // The outer chart's planets 1..13 chosen in PlaOpTek: spread glyphs at 0.95, ticks at their
  // exact longitude from 0.9125 to 0.9 of the outer radius.
  void TekenRingPlaneten(QPainter& p, const THoroskoop& buiten);
  // The aspects of the outer chart's objects 1..13 (rows) to the inner chart's (columns), with
  // own orbs between two natal charts and the uniform orb with a moment chart.
  void TekenTweeKaartRooster(QPainter& p, const THoroskoop& buiten, int links, int boven,
                             int rechts, int onder);

  const TOrvanHoroskoop* Natal = nullptr;   // the inner chart (not owned)
  const char Soort;                         // 'T', 'S', 'P'; 'O' for the partner wheel

  // Where the last drawing put the outer ring (pixels and degrees), for the window and for tests.
  std::array<QPoint, 14> RingGlyph{};       // objects 1..13, (0, 0) when not drawn
  std::array<double, 14> RingGetoond{};     // the shown (spread) longitude, harmonic
  int RingKuspen = 0;                       // cusp lines of the outer ring
  int TweeKaartAspekten = 0;                // aspects in the two-chart grid
  QRect TweeKaartVak;                       // the two-chart grid

 protected:
  // The natal wheel at 0.9 of the outer radius Ro around the centre, then the outer ring.
  void TekenTweeRingen(QPainter& p, const THoroskoop& buiten, bool ringElementen, int centrumX,
                       int centrumY, int Ro);
};

class TTraTekObjekt : public TMomCirkelTekObjekt {
 public:
  TTraTekObjekt() : TMomCirkelTekObjekt('T') {}
};

class TSekProgTekObjekt : public TMomCirkelTekObjekt {
 public:
  TSekProgTekObjekt() : TMomCirkelTekObjekt('S') {}
};

class TPrimDirTekObjekt : public TMomCirkelTekObjekt {
 public:
  TPrimDirTekObjekt() : TMomCirkelTekObjekt('P') {}
};

// The natal chart inside ("Binnen") and the partner chart on the outer ring ("Buiten").
class TPartnerTekObjekt : public TMomCirkelTekObjekt {
 public:
  TPartnerTekObjekt() : TMomCirkelTekObjekt('O') {}
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;
  const THoroskoop* MomentHoroskoop() const override;

  const THoroskoop* Partner = nullptr;   // the outer chart (not owned)
};

// Two complete wheels side by side: chart A at the left, chart B at the right.
class TDubbelTekObjekt : public TGebTekObjekt {
 public:
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  const THoroskoop* HoroskoopA = nullptr;   // not owned
  const THoroskoop* HoroskoopB = nullptr;
  std::array<QPoint, 2> Centra{};           // the centres of the last drawing
  int Straal2 = 0;                          // their radius
};

// The drawing objects of the two-ring commands, created once each and reused.
TTraTekObjekt& TraTekObjekt();
TSekProgTekObjekt& SekProgTekObjekt();
TPrimDirTekObjekt& PrimDirTekObjekt();
TPartnerTekObjekt& PartnerTekObjekt();
TDubbelTekObjekt& DubbelTekObjekt();

}  // namespace orvan
