/*
 * Converts between degrees and the pixels of an equirectangular view, and keeps every view it
 * builds inside the world by passing each range through TegenRand; opening, zooming and panning
 * all work that way. NaarKaart and NaarGeo are each other's inverse, and SelectieVenster uses
 * NaarGeo to turn a rubber band into a new view. TNaamRuimte stores label rectangles in 32-pixel
 * cells so an overlap test only looks at nearby names. TPlaatsBestandLezer reads fixed-size place
 * records in blocks, dropping deleted and unreadable ones.
 */
#include "time_place/GeoKaart.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace orvan {

namespace {

// Puts the range [laag, hoog] inside [min, max] without changing its extent; a range larger than
// [min, max] becomes [min, max].
void TegenRand(double& laag, double& hoog, double min, double max) {
  // Example: [-185, -175] in [-180, 180] has extent 10, so it slides to [-180, -170].
  const double omvang = hoog - laag;
  if (omvang >= max - min) {
    laag = min;
    hoog = max;
  } else if (laag < min) {
    laag = min;
    hoog = min + omvang;
  } else if (hoog > max) {
    hoog = max;
    laag = max - omvang;
  }
}

// Each side moves out by half the extent, so [10, 20] becomes [5, 25] with the same centre unless
// TegenRand then pushes it off an edge.
void Verdubbel(double& laag, double& hoog, double min, double max) {
  const double omvang = hoog - laag;
  laag -= omvang / 2;
  hoog += omvang / 2;
  TegenRand(laag, hoog, min, max);
}

void Schuif(double& laag, double& hoog, double stap, double min, double max) {
  laag += stap;
  hoog += stap;
  TegenRand(laag, hoog, min, max);
}

int Rond(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

TGeoVenster VensterOpPlaats(double lengte, double breedte, int pixBreedte, int pixHoogte) {
  if (pixBreedte <= 0 || pixHoogte <= 0) return WereldVenster;
  TGeoVenster v;
  v.west = lengte - 0.5;
  v.oost = lengte + 0.5;
  // The view is one degree wide, so a pixel spans 1/pixBreedte degrees; 400 x 300 pixels gives
  // 0.375 degrees above and below the place.
  const double halveHoogte = 0.5 * pixHoogte / pixBreedte;
  v.noord = breedte + halveHoogte;
  v.zuid = breedte - halveHoogte;
  TegenRand(v.west, v.oost, -180, 180);
  TegenRand(v.zuid, v.noord, -90, 90);
  return v;
}

TKaartPunt NaarKaart(const TGeoVenster& v, double lengte, double breedte, int pixBreedte,
                     int pixHoogte) {
  TKaartPunt p;
  // A view with no width or height leaves that coordinate at 0 instead of dividing by zero.
  if (v.Breedte() > 0) p.x = Rond(pixBreedte * (lengte - v.west) / v.Breedte());
  if (v.Hoogte() > 0) p.y = Rond(pixHoogte * (v.noord - breedte) / v.Hoogte());
  return p;
}

TKaartPunt NaarPixel(const TGeoVenster& v, double lengte, double breedte, int pixBreedte,
                     int pixHoogte) {
  TKaartPunt p = NaarKaart(v, lengte, breedte, pixBreedte, pixHoogte);
  // std::max keeps clamp's upper bound at least 0 for a window without pixels, since clamp needs
  // low <= high.
  p.x = std::clamp(p.x, 0, std::max(0, pixBreedte - 1));
  p.y = std::clamp(p.y, 0, std::max(0, pixHoogte - 1));
  return p;
}

void NaarGeo(const TGeoVenster& v, int x, int y, int pixBreedte, int pixHoogte, double& lengte,
             double& breedte) {
  // Example: west -180, width 360 and 720 pixels put x = 360 at longitude 0.
  lengte = pixBreedte > 0 ? v.west + x * v.Breedte() / pixBreedte : v.west;
  breedte = pixHoogte > 0 ? v.noord - y * v.Hoogte() / pixHoogte : v.noord;
}

bool InVenster(const TGeoVenster& v, double lengte, double breedte) {
  return lengte >= v.west && lengte <= v.oost && breedte >= v.zuid && breedte <= v.noord;
}

TGeoVenster ZoomUit(const TGeoVenster& v) {
  TGeoVenster u = v;
  Verdubbel(u.west, u.oost, -180, 180);
  Verdubbel(u.zuid, u.noord, -90, 90);
  return u;
}

// The whole world is 360 wide, so the full view reports false.
bool KanUitzoomen(const TGeoVenster& v) { return v.Breedte() < 359.9; }

TGeoVenster Pan(const TGeoVenster& v, TPanRichting richting) {
  TGeoVenster u = v;
  switch (richting) {
    case TPanRichting::Links:
      // At the edge the move is undone: [170, 180] moved right becomes [180, 190], which TegenRand
      // returns to [170, 180].
      Schuif(u.west, u.oost, -v.Breedte(), -180, 180);
      break;
    case TPanRichting::Rechts:
      Schuif(u.west, u.oost, v.Breedte(), -180, 180);
      break;
    case TPanRichting::Omhoog:
      Schuif(u.zuid, u.noord, v.Hoogte(), -90, 90);
      break;
    case TPanRichting::Omlaag:
      Schuif(u.zuid, u.noord, -v.Hoogte(), -90, 90);
      break;
  }
  return u;
}

namespace {

bool Overlapt(const TKaartRechthoek& a, const TKaartRechthoek& b) {
  return a.x < b.x + b.breedte && b.x < a.x + a.breedte && a.y < b.y + b.hoogte &&
         b.y < a.y + a.hoogte;
}

// The cell of a pixel coordinate, rounding down also left of and above the window.
int CelVan(int pixel, int cel) { return pixel >= 0 ? pixel / cel : -((-pixel + cel - 1) / cel); }

// cy goes through uint32 so a negative value fills only the low 32 bits and leaves cx in the high
// bits intact.
std::int64_t CelSleutel(int cx, int cy) {
  return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
}

}  // namespace

bool TNaamRuimte::Neem(const TKaartRechthoek& r) {
  if (r.breedte <= 0 || r.hoogte <= 0) return true;   // takes no room
  // The last covered pixel is x + breedte - 1, so a 32-pixel rectangle at x 0 stays in cell 0
  // alone.
  const int x0 = CelVan(r.x, Cel), x1 = CelVan(r.x + r.breedte - 1, Cel);
  const int y0 = CelVan(r.y, Cel), y1 = CelVan(r.y + r.hoogte - 1, Cel);
  // All cells are checked before any is written, so a refused rectangle leaves nothing behind.
  for (int cx = x0; cx <= x1; ++cx)
    for (int cy = y0; cy <= y1; ++cy)
      if (const auto it = cellen_.find(CelSleutel(cx, cy)); it != cellen_.end())
        for (const TKaartRechthoek& ander : it->second)
          if (Overlapt(r, ander)) return false;
  // The rectangle is stored in every cell it covers, so a later rectangle may meet it in several
  // cells.
  for (int cx = x0; cx <= x1; ++cx)
    for (int cy = y0; cy <= y1; ++cy) cellen_[CelSleutel(cx, cy)].push_back(r);
  return true;
}

bool ToonPlaatsnamen(const TGeoVenster& v, bool forceer) { return forceer || v.Breedte() < 2.1; }

std::vector<TRasterLijn> RasterLijnen(const TGeoVenster& v) {
  std::vector<TRasterLijn> lijnen;
  if (v.Breedte() < 20) {
    // Starting at ceil(west) gives the first whole degree in view; a multiple of 15 or 10 is added
    // here as Fijn and again below as Grof or Hoofd.
    for (double l = std::ceil(v.west); l <= v.oost; l += 1)
      lijnen.push_back({true, l, TRasterSoort::Fijn});
    for (double b = std::ceil(v.zuid); b <= v.noord; b += 1)
      lijnen.push_back({false, b, TRasterSoort::Fijn});
  }
  for (int l = -180; l <= 180; l += 15)
    if (l >= v.west && l <= v.oost)
      lijnen.push_back({true, double(l), l == 0 ? TRasterSoort::Hoofd : TRasterSoort::Grof});
  for (int b = -90; b <= 90; b += 10)
    if (b >= v.zuid && b <= v.noord)
      lijnen.push_back({false, double(b), b == 0 ? TRasterSoort::Hoofd : TRasterSoort::Grof});
  return lijnen;
}

TKaartPunt RubberbandHoek(TKaartPunt start, TKaartPunt muis, int pixBreedte, int pixHoogte) {
  if (pixBreedte <= 0 || pixHoogte <= 0) return muis;
  int dx = muis.x - start.x;
  int dy = muis.y - start.y;
  const double relX = std::abs(dx) / double(pixBreedte);
  const double relY = std::abs(dy) / double(pixHoogte);
  // Example: 400 x 200 window, drag dx 100, dy 10: relX 0.25 beats relY 0.05, so dy becomes
  // round(100 * 200 / 400) = 50, keeping the drag's sign.
  if (relX >= relY) {
    const int h = Rond(std::abs(dx) * double(pixHoogte) / pixBreedte);
    dy = dy < 0 ? -h : h;
  } else {
    const int b = Rond(std::abs(dy) * double(pixBreedte) / pixHoogte);
    dx = dx < 0 ? -b : b;
  }
  return {start.x + dx, start.y + dy};
}

bool IsBruikbareSelectie(TKaartPunt start, TKaartPunt eind) {
  return std::abs(eind.x - start.x) >= 5 && std::abs(eind.y - start.y) > 4;
}

TGeoVenster SelectieVenster(const TGeoVenster& v, TKaartPunt start, TKaartPunt eind,
                            int pixBreedte, int pixHoogte) {
  TGeoVenster s;
  // The smaller pixel coordinates give west and north and the larger give east and south, whatever
  // the direction of the drag.
  NaarGeo(v, std::min(start.x, eind.x), std::min(start.y, eind.y), pixBreedte, pixHoogte, s.west,
          s.noord);
  NaarGeo(v, std::max(start.x, eind.x), std::max(start.y, eind.y), pixBreedte, pixHoogte, s.oost,
          s.zuid);
  // A band may reach past the window, whose pixels map outside the world, so each side is cut to
  // the valid range.
  s.west = std::clamp(s.west, -180.0, 180.0);
  s.oost = std::clamp(s.oost, -180.0, 180.0);
  s.noord = std::clamp(s.noord, -90.0, 90.0);
  s.zuid = std::clamp(s.zuid, -90.0, 90.0);
  return s;
}

bool IsZelfdeZone(const std::string& zone, const std::string& gegevenZone) {
  // The size check comes first, so std::equal never reads past the end of gegevenZone.
  return zone.size() == gegevenZone.size() &&
         std::equal(zone.begin(), zone.end(), gegevenZone.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) ==
                  std::toupper(static_cast<unsigned char>(b));
         });
}

TPlaatsBestandLezer::TPlaatsBestandLezer(const std::string& pad)
    : in_(pad, std::ios::binary), open_(static_cast<bool>(in_)) {}

bool TPlaatsBestandLezer::LeesBlok(std::vector<PlaatsRec>& blok, std::size_t max) {
  blok.clear();
  if (!open_ || max == 0) return false;
  // The buffer holds max records; a trailing partial record is dropped by the division by
  // PlaatsRecGrootte.
  std::vector<char> buffer(max * PlaatsRecGrootte);
  // A block of deleted records alone reads the next one, so that only the end gives an empty block.
  while (blok.empty() && in_) {
    // A short read at the end of the file leaves in_ false, which ends the loop even when the
    // block stays empty.
    in_.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::size_t gelezen = static_cast<std::size_t>(in_.gcount()) / PlaatsRecGrootte;
    for (std::size_t i = 0; i < gelezen; ++i) {
      TPlaatsRecBytes bytes;
      std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(i * PlaatsRecGrootte),
                  PlaatsRecGrootte, reinterpret_cast<char*>(bytes.data()));
      PlaatsRec p;
      // A record that LeesPlaatsRec cannot decode is skipped like a deleted one.
      if (LeesPlaatsRec(bytes, p) && p.Gewist == 0) blok.push_back(std::move(p));
    }
  }
  return !blok.empty();
}

}  // namespace orvan
