/*
 * Converts place records between PlaatsRec and their fixed byte layout, turns stored decimal
 * notations of degrees/minutes and hours/minutes into values, and reads a birth moment from
 * clipboard text. A text field is a length byte followed by CP1252 bytes; it is cut to the field
 * size on writing and rejected on reading when the length byte exceeds that size. A float is
 * stored as its 32-bit pattern with the least significant byte first, whatever the host byte
 * order.
 */
#include "time_place/PltsTijdRec.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <vector>

#include "shell/Cp1252.h"
#include "time_place/KonvUtil.h"
#include "time_place/NaamBew.h"

namespace orvan {

namespace {

inline constexpr std::size_t NaamPositie = PlaatsNaamPositie;
inline constexpr std::size_t NaamMax = PlaatsNaamMax;
inline constexpr std::size_t BreedtePositie = PlaatsBreedtePositie;
inline constexpr std::size_t LengtePositie = PlaatsLengtePositie;
inline constexpr std::size_t ZonePositie = PlaatsZonePositie;
inline constexpr std::size_t ZoneMax = PlaatsZoneMax;
inline constexpr std::size_t GewistPositie = PlaatsGewistPositie;

void SchrijfTekst(TPlaatsRecBytes& b, std::size_t positie, std::size_t max, const std::string& utf8) {
  // Conversion comes before cutting, so the limit counts CP1252 bytes.
  std::string tekst = NaamNaarCp1252(utf8);
  if (tekst.size() > max) tekst.resize(max);
  // Bytes past the text keep the zeros of the record that SchrijfPlaatsRec started from.
  b[positie] = static_cast<std::uint8_t>(tekst.size());
  for (std::size_t i = 0; i < tekst.size(); ++i)
    b[positie + 1 + i] = static_cast<std::uint8_t>(tekst[i]);
}

bool LeesTekst(const TPlaatsRecBytes& b, std::size_t positie, std::size_t max, std::string& utf8) {
  const std::size_t lengte = b[positie];
  if (lengte > max) return false;
  std::string tekst;
  for (std::size_t i = 0; i < lengte; ++i) tekst += static_cast<char>(b[positie + 1 + i]);
  utf8 = Cp1252NaarUtf8(tekst);
  return true;
}

void SchrijfFloat(TPlaatsRecBytes& b, std::size_t positie, float x) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  // The least significant byte comes first: 1.0f, with bits 0x3F800000, is stored as 00 00 80 3F.
  for (std::size_t i = 0; i < 4; ++i) b[positie + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float LeesFloat(const TPlaatsRecBytes& b, std::size_t positie) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t{b[positie + i]} << (8 * i);
  return std::bit_cast<float>(bits);
}

// Lines of a text; "\r\n", "\n" and "\r" all end a line.
std::vector<std::string> Regels(const std::string& tekst) {
  // The result starts with one line, so an empty text gives one empty line and "a\r\nb\n" gives
  // "a", "b" and "".
  std::vector<std::string> regels(1);
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c == '\r' || c == '\n') {
      // "\r\n" counts as one break, not two.
      if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
      regels.emplace_back();
    } else {
      regels.back() += c;
    }
  }
  return regels;
}


}  // namespace

double DmInGraden(double x) {
  // Minutes stored as hundredths become a fraction of a degree: 52.30 gives 52 + 0.30 * 5/3 =
  // 52.5. trunc keeps the sign, so -4.30 gives -4.5.
  const double heel = std::trunc(x);
  return heel + (x - heel) * 5.0 / 3.0;
}

// The reverse conversion: 52.5 gives 52.30.
double GradenInDm(double x) {
  const double heel = std::trunc(x);
  return heel + (x - heel) * 3.0 / 5.0;
}

TTijdRec HmmInTijd(double x) {
  // Whole hundredths, rounded: 5.30 stored as 5.2999... is 5h30m, and minutes that round up to
  // 100 carry into the hours. The sign of the minutes follows the hours (-5.30 is -5h -30m).
  const long honderdsten = std::lround(x * 100.0);
  TTijdRec t;
  // Integer / and % truncate toward zero, which gives the sign rule: -530 gives -5 and -30, and
  // 5.995 gives 600, which is 6h 0m.
  t.Uren = static_cast<std::int16_t>(honderdsten / 100);
  t.Minuten = static_cast<std::int16_t>(honderdsten % 100);
  return t;
}

TDatumTijd MomentInUT(const TDatumRec& datum, const TTijdRec& tijd, bool klokTijd,
                      const TTijdRec& verschil) {
  if (!klokTijd) return TDatumTijd{datum, tijd};
  // The difference counts positive east, so clock time minus the difference is UT: 12:00 with a
  // difference of 1h gives 11:00.
  return DatumTijdPlusSec(datum, tijd, -TijdInSec(verschil));
}

TPlaatsRecBytes SchrijfPlaatsRec(const PlaatsRec& p) {
  // Zero-initialised, so unused text bytes are zero in the file.
  TPlaatsRecBytes b{};
  SchrijfTekst(b, NaamPositie, NaamMax, p.Naam);
  SchrijfFloat(b, BreedtePositie, p.Breedte);
  SchrijfFloat(b, LengtePositie, p.Lengte);
  SchrijfTekst(b, ZonePositie, ZoneMax, p.Zone);
  b[GewistPositie] = p.Gewist;
  return b;
}

bool LeesPlaatsRec(const TPlaatsRecBytes& bytes, PlaatsRec& p) {
  // The fields are read into a temporary, so p is unchanged when the record is rejected.
  PlaatsRec gelezen;
  if (!LeesTekst(bytes, NaamPositie, NaamMax, gelezen.Naam) ||
      !LeesTekst(bytes, ZonePositie, ZoneMax, gelezen.Zone))
    return false;
  gelezen.Breedte = LeesFloat(bytes, BreedtePositie);
  gelezen.Lengte = LeesFloat(bytes, LengtePositie);
  gelezen.Gewist = bytes[GewistPositie];
  p = std::move(gelezen);
  return true;
}

bool LeesKlembordGegevens(const std::string& tekst, TKlembordGegevens& gegevens) {
  // Line numbers of the values, counted from 0.
  constexpr std::size_t DatumRegel = 0, TijdRegel = 1, PlaatsRegel = 2, BreedteRegel = 5,
                        LengteRegel = 6, VerschilRegel = 9;
  const std::vector<std::string> regels = Regels(tekst);
  // The text needs at least 10 lines, up to the difference line.
  if (regels.size() <= VerschilRegel) return false;

  TKlembordGegevens g;
  if (!LeesDatum(regels[DatumRegel], DatumAmerikaans, g.datum)) return false;
  if (!LeesTijd(regels[TijdRegel], SoortKloktijd, g.tijd)) return false;
  // The place is cut by EersteTekens to NaamMax, the size of the name field.
  g.plaats = EersteTekens(regels[PlaatsRegel], NaamMax);
  if (!LeesGeo(regels[BreedteRegel], SoortBreedte, g.breedte)) return false;
  if (!LeesGeo(regels[LengteRegel], SoortLengte, g.lengte)) return false;

  // The source counts the difference positive west of Greenwich: "-1:00" is one hour east.
  std::string verschil = Snoei(regels[VerschilRegel]);
  const bool oost = !verschil.empty() && verschil[0] == '-';
  if (oost) {
    verschil.erase(0, 1);
    // After the first minus, another minus after Snoei is refused.
    if (!Snoei(verschil).empty() && Snoei(verschil)[0] == '-') return false;   // "--1:00"
  }
  if (!LeesTijd(verschil, SoortTijdverschil, g.verschil)) return false;
  if (!oost) {
    // West values are negated, so "1:00" from the source is stored as -1h and the stored
    // difference is positive east, as MomentInUT expects.
    g.verschil.Uren = static_cast<std::int16_t>(-g.verschil.Uren);
    g.verschil.Minuten = static_cast<std::int16_t>(-g.verschil.Minuten);
    g.verschil.Seconden = static_cast<std::int16_t>(-g.verschil.Seconden);
  }
  // gegevens is assigned only when every value was read.
  gegevens = std::move(g);
  return true;
}

}  // namespace orvan
