#pragma once
// The linear representation: for chosen reference objects, where the other objects stand relative
// to them on a horizontal 0°..360° strip, one strip per reference row and comparison chart. Each
// object stands above the line at its distance from the reference (times the harmonic) and below
// it at the mirrored distance (360° minus the distance), so that aspects both ways line up under
// one scale.
//
// Kinds: 0 natal (the natal chart against itself), 1 event (natal, transit, progressed and
// directed chart against each other), 2 relationship (partner A against partner B).
//
// Rows: row 0 is the vernal point; rows 1..60 are four blocks of 15 (kind letters 'R', 'T', 'S',
// 'P'), each with the objects 1..13, the Ascendant (14) and the MC (23); for the relationship kind
// rows 1..15 are partner A ('A') and rows 16..30 partner B ('B'). Flags 1..4 of a row say against
// which charts it is compared: natal kind flag 1 = natal; event kind natal, transit, progressed,
// directed; relationship kind partner A, partner B.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/RechthoekTekObjekt.h"

namespace orvan {

class THoroskoop;

inline constexpr int LinSoortGeboorte = 0;
inline constexpr int LinSoortMoment = 1;
inline constexpr int LinSoortRelatie = 2;
inline constexpr int LinMaxRijen = 61;

struct TLinRij {
  char Soort = '_';
  std::uint8_t Object = 0;
  std::array<bool, 5> Vlag{};   // [1..4]
};

// The number of comparison charts of a kind: 1, 4 or 2.
int LinVergelijkingen(int soort);

class TLineairTekObjekt : public TRechthoekTekObjekt {
 public:
  TLineairTekObjekt();

  // Sets the kind, the number of rows (16, 61, 31) and the kind letters of rows 1..30.
  void ZetSoort(int soort);
  // The angle (divided by the harmonic) at `fractie` of the strip width, "%.1f°".
  std::string TekstBijFractie(double fractie) const override;
  // The page into (x, y, breedte, hoogte). Nothing but the background without chart A (and B for
  // the relationship kind, and the event charts for the event kind) calculated.
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  // The chart of a row kind letter ('_' and 'R' chart A, 'T', 'S', 'P' its event charts for the
  // event kind, 'A' chart A, 'B' chart B) and of comparison flag v of this kind.
  const THoroskoop* RijKaart(char soort) const;
  const THoroskoop* VergelijkKaart(int v) const;
  // The kind letter of comparison flag v.
  char VergelijkSoort(int v) const;

  const THoroskoop* KaartA = nullptr;   // the natal chart, or partner A (not owned)
  const THoroskoop* KaartB = nullptr;   // partner B
  // The event charts of the natal chart for the event kind (not owned).
  const THoroskoop* Transit = nullptr;
  const THoroskoop* SekProg = nullptr;
  const THoroskoop* PrimDir = nullptr;
  std::int32_t StrookBoven = 0, StrookOnder = 0, StrookHoogte = 0;
  std::uint8_t Soort = LinSoortGeboorte;
  std::uint16_t Harmonische = 1;
  std::uint16_t AantalRijen = 16;
  std::array<TLinRij, LinMaxRijen> Rijen;

  // What the last drawing did (for tests): the scale labels, the sign glyphs drawn, and per strip
  // the objects shown with their glyph positions above (x) and below (mirrored x).
  struct TGetoond {
    int Object;
    int Boven;   // pixel x of the glyph above the line
    int Onder;   // pixel x of the glyph below the line
  };
  struct TStrook {
    int Rij;
    int Vergelijking;
    std::vector<TGetoond> Objekten;
  };
  std::array<std::string, 5> SchaalLabels;
  int TekenGlyphs = 0;
  std::vector<TStrook> Stroken;

 private:
  void TekenStrook(QPainter& p, int rij, int v, int yLijn, int x0, int breedteTotaal);
};

// The linear chart object of the commands, created once.
TLineairTekObjekt& LineairTekObjekt();

}  // namespace orvan
