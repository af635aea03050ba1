#pragma once
// The base of every picture: a drawing object draws itself through a QPainter into any pixel
// rectangle, so the window, the clipboard, an image file, an SVG or PDF file and the printer all
// receive the same picture scaled to the target.
//
// World coordinates: x grows to the right from XMin (left pixel edge) to XMax (right pixel edge), y
// grows upwards from YMin (bottom edge) to YMax (top edge). Pixel coordinates are those of the
// painter's device.
//
// Colours are TKleur values (32-bit RGB, red in the low byte, shell/Instellingen.h). All drawing code
// maps every pen, brush and font colour through UitvoerKleur before use.

#include <QColor>
#include <cstdint>
#include <functional>
#include <string>

#include "shell/Instellingen.h"

class QPainter;

namespace orvan {

inline constexpr TKleur Zwart = Rgb(0, 0, 0);
inline constexpr TKleur Wit = Rgb(255, 255, 255);
inline constexpr TKleur Limoen = Rgb(0, 255, 0);

// The monochrome output flag: on only while a drawing is printed with MonokroomPrint.
bool MonokroomUitvoer();
void ZetMonokroomUitvoer(bool aan);

// The colour a drawing uses for `kleur`, by the setting InvZwartWit and the monochrome flag:
// without inversion, monochrome makes every colour but white black; with inversion black and white
// swap, and then monochrome makes every colour but black white.
TKleur UitvoerKleur(TKleur kleur);
// UitvoerKleur as a QColor.
QColor UitvoerQKleur(TKleur kleur);
// A TKleur as a QColor, unmapped.
QColor QKleur(TKleur kleur);
// The background of a screen or bitmap drawing: black with InvZwartWit, else white.
QColor AchtergrondKleur();

class TTekenObjekt {
 public:
  TTekenObjekt() = default;
  TTekenObjekt(const TTekenObjekt&) = delete;
  TTekenObjekt& operator=(const TTekenObjekt&) = delete;
  virtual ~TTekenObjekt() = default;

  // --- Virtual operations, in slot order. ---

  // Asks a running drawing to stop at its next step.
  virtual void Onderbreek();
  // XMax - XMin.
  virtual double XBereik() const;
  // Left + round(pixel width × (x - XMin) / (XMax - XMin)).
  virtual std::int32_t XNaarPixel(double x) const;
  // Right - Left.
  virtual std::int32_t PixelBreedte() const;
  // Top + round((y - YMax) × pixel height / (YMin - YMax)): y grows upwards.
  virtual std::int32_t YNaarPixel(double y) const;
  // Bottom - Top.
  virtual std::int32_t PixelHoogte() const;
  // XDelingen + 1 vertical lines from XMin to XMax, each with its "%g" label centred at tekstY.
  virtual void TekenXRaster(QPainter& p, std::int32_t tekstY);
  // YDelingen + 1 horizontal lines from YMin to YMax, each with its "%g" label at tekstX, the
  // label's top half a text height above the line.
  virtual void TekenYRaster(QPainter& p, std::int32_t tekstX);
  // Draws the object into the rectangle (x, y, breedte, hoogte). The base clears the stop request
  // and records the rectangle; every derived class calls it first.
  virtual void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                     std::int32_t hoogte);

  // A lime pixel at the world point with a lime circle of pen width 3 around it, radius = pixel
  // width div 500, at least 1.
  void MarkeerPunt(QPainter& p, double x, double y);

  // Lets the user interface process pending messages (so that a stop request can arrive) and
  // tells whether the drawing should stop. Drawing code calls it between its steps.
  bool MoetStoppen();

  // What MoetStoppen runs to process pending messages: the window that shows the object sets it;
  // when empty the application's VerwerkBerichten (shell/Interaktie.h) runs.
  std::function<void()> Tussenstap;

  // --- Fields. ---

  bool StopVerzoek = false;
  double XMin = 0;
  double XMax = 1;
  double YMin = 0;
  double YMax = 1;
  std::int32_t Links = 0;
  std::int32_t Rechts = 0;
  std::int32_t Boven = 0;
  std::int32_t Onder = 0;
  std::uint8_t XDelingen = 0;
  std::uint8_t YDelingen = 0;
  std::string Titel;
};

// --- Small drawing helpers shared by the drawing objects. ---

// Pen of the mapped colour, width and style; the brush is left alone.
void ZetPen(QPainter& p, TKleur kleur, int breedte, Qt::PenStyle stijl = Qt::SolidLine);
// Font `familie` with a character height of `hoogte` pixels (at least 1).
void ZetFont(QPainter& p, const char* familie, int hoogte, bool cursief = false);
// The height of "A" in the painter's font, in pixels.
int TekstHoogte(const QPainter& p);
int TekstBreedte(const QPainter& p, const QString& tekst);
// Text with its top-left corner at (x, y), in the pen's colour.
void TekstOp(QPainter& p, int x, int y, const QString& tekst);
// Text centred horizontally and vertically on (x, y).
void TekstGecentreerd(QPainter& p, int x, int y, const QString& tekst);

}  // namespace orvan
