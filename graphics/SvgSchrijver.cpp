/*
 * Writes a drawing as SVG by giving QPainter a paint device, TSvgDoek, whose engine, TSvgMotor,
 * appends one SVG element for each path, polygon, image or text item it receives. Each drawing
 * call first goes through Stijl, which checks the painter state and opens a <g> with fill, stroke
 * and transform when these differ from the open group. A state it cannot write clears Ondersteund,
 * and that call draws nothing. Paths with GedeeldVanaf or more elements are keyed by their path
 * data and placed with <use>, and their outlines are gathered for <defs>. TekenAlsSvg draws, then
 * puts together the header, title, defs and body.
 */
#include "graphics/SvgSchrijver.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "graphics/TekenObjekt.h"

namespace orvan {

namespace {

// The device resolution of Qt's generator, so that fonts measure the same.
inline constexpr int Dpi = 72;
// Outlines with at least this many elements (glyphs, not lines) are shared through <defs>.
inline constexpr int GedeeldVanaf = 8;

// Writes x with that many fixed decimals, then drops trailing zeros and a bare point and turns
// "-0" into "0": 2.500 at 3 decimals gives "2.5", and -0.0004 gives "-0.000", then "-0", then "0".
// If the conversion fails, nothing is written.
void Getal(std::string& uit, double x, int decimalen) {
  char buf[64];
  auto [eind, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimalen);
  if (ec != std::errc()) return;
  std::string_view t(buf, static_cast<std::size_t>(eind - buf));
  if (t.find('.') != std::string_view::npos) {
    while (t.back() == '0') t.remove_suffix(1);
    if (t.back() == '.') t.remove_suffix(1);
  }
  if (t == "-0") t = "0";
  uit += t;
}

void Tekst(std::string& uit, const QString& tekst) {
  // Escapes the XML special characters and drops control characters other than tab, newline
  // included; bytes from 0x80 up, which are UTF-8 sequences, pass through unchanged.
  for (const char c : tekst.toStdString()) {
    switch (c) {
      case '&': uit += "&amp;"; break;
      case '<': uit += "&lt;"; break;
      case '>': uit += "&gt;"; break;
      case '"': uit += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') uit += c;
    }
  }
}

std::string Kleur(const QColor& k) {
  char buf[8];
  // Only the RGB part is written; callers write the alpha separately as an opacity.
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", k.red(), k.green(), k.blue());
  return buf;
}

// A number in path data, where "0.5" may be written ".5".
void PadGetal(std::string& uit, double x, int decimalen) {
  // The start position is kept so the leading zero can be found after Getal has written the
  // number: "0.5" becomes ".5" and "-0.25" becomes "-.25", while a bare "0" is too short to
  // change.
  const std::size_t begin = uit.size();
  Getal(uit, x, decimalen);
  const std::size_t nul = begin + (uit[begin] == '-' ? 1 : 0);
  if (uit.size() > nul + 2 && uit[nul] == '0' && uit[nul + 1] == '.') uit.erase(nul, 1);
}

// The path data: a command letter only where the kind of segment changes (the letter of a curve
// stands before its three points, the two control points are curve data elements).
std::string PadData(const QPainterPath& pad, int decimalen) {
  // A move, two lines and a curve give "M1,2 3,4 5,6 C7,8 9,10 11,12". The lines repeat the move
  // implicitly, and the curve's two data elements have type 0, so they add no letter and keep
  // vorige at 'C'.
  std::string d;
  char vorige = 0;
  for (int i = 0; i < pad.elementCount(); ++i) {
    const QPainterPath::Element e = pad.elementAt(i);
    const char soort = e.type == QPainterPath::MoveToElement   ? 'M'
                       : e.type == QPainterPath::LineToElement ? 'L'
                       : e.type == QPainterPath::CurveToElement ? 'C'
                                                                : 0;
    if (soort && soort != vorige) {
      if (!d.empty()) d += ' ';
      d += soort;
    } else {
      d += ' ';
    }
    // After a move the next point is a line, unless it says otherwise.
    vorige = soort == 'M' ? 'L' : soort ? soort : vorige;
    PadGetal(d, e.x, decimalen);
    d += ',';
    PadGetal(d, e.y, decimalen);
  }
  return d;
}

class TSvgMotor : public QPaintEngine {
 public:
  // Claiming all features makes QPainter hand every operation to this engine rather than emulating
  // it.
  TSvgMotor() : QPaintEngine(QPaintEngine::AllFeatures) {}

  // Once false, it stays false for the rest of the drawing and tells TekenAlsSvg to give up.
  bool Ondersteund = true;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override {
    // Closes the last open group so the body ends balanced.
    SluitGroep();
    return true;
  }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& s) override {
    // Only the parts of the state marked as changed are copied. Clipping blocks drawing only when
    // a clip with an operation other than NoClip is set and clipping is enabled.
    const auto vuil = s.state();
    if (vuil & DirtyPen) pen_ = s.pen();
    if (vuil & DirtyBrush) brush_ = s.brush();
    if (vuil & DirtyTransform) transform_ = s.transform();
    if (vuil & (DirtyClipPath | DirtyClipRegion)) knip_ = s.clipOperation() != Qt::NoClip;
    if (vuil & DirtyClipEnabled) knipAan_ = s.isClipEnabled();
    if (vuil & DirtyOpacity) dekking_ = s.opacity();
    if (vuil & DirtyCompositionMode) samenstelling_ = s.compositionMode();
  }

  void drawPath(const QPainterPath& pad) override {
    if (!Stijl(true)) return;
    const char* regel = pad.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
    // The key is the path data at 6 decimals, so equal outlines share one entry. A new entry is
    // numbered by the map's size at that moment (o1, o2, ...). The entry keeps the largest scale
    // it is drawn at, so its definition gets the digits of its most enlarged use. Every path with
    // this many elements goes through <use>, even when it is drawn only once.
    if (pad.elementCount() >= GedeeldVanaf) {
      const std::string sleutel = PadData(pad, 6);
      auto [it, nieuw] = omtrekken_.try_emplace(sleutel);
      if (nieuw) {
        it->second.pad = pad;
        it->second.id = "o" + std::to_string(omtrekken_.size());
      }
      it->second.schaal = std::max(it->second.schaal, schaal_);
      lichaam_ += "<use xlink:href=\"#" + it->second.id + "\" fill-rule=\"" + regel + "\"/>";
      return;
    }
    lichaam_ += "<path fill-rule=\"" + std::string(regel) + "\" d=\"" +
                PadData(pad, SvgDecimalen(schaal_)) + "\"/>";
  }

  void drawPolygon(const QPointF* punten, int aantal, PolygonDrawMode modus) override {
    // A polyline is drawn unfilled, so only a non-solid pen can refuse it. Polygons carry Qt's
    // odd-even or winding rule as evenodd or nonzero.
    if (!Stijl(modus != PolylineMode)) return;
    if (modus == PolylineMode) lichaam_ += "<polyline fill=\"none\" points=\"";
    else if (modus == OddEvenMode) lichaam_ += "<polygon fill-rule=\"evenodd\" points=\"";
    else lichaam_ += "<polygon fill-rule=\"nonzero\" points=\"";
    const int dec = SvgDecimalen(schaal_);
    for (int i = 0; i < aantal; ++i) {
      if (i) lichaam_ += ' ';
      Getal(lichaam_, punten[i].x(), dec);
      lichaam_ += ',';
      Getal(lichaam_, punten[i].y(), dec);
    }
    lichaam_ += "\"/>";
  }

  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    drawImage(r, pm.toImage(), sr, Qt::AutoColor);
  }

  void drawImage(const QRectF& r, const QImage& beeld, const QRectF& sr,
                 Qt::ImageConversionFlags) override {
    if (!Stijl(false)) return;
    // Only the source rectangle is encoded, or the whole image when sr covers it. It is written as
    // a base64 PNG data URI and stretched to r without keeping its aspect ratio.
    const QImage deel = sr == QRectF(beeld.rect()) ? beeld : beeld.copy(sr.toRect());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    deel.save(&buffer, "PNG");
    const int dec = SvgDecimalen(schaal_);
    lichaam_ += "<image x=\"";
    Getal(lichaam_, r.x(), dec);
    lichaam_ += "\" y=\"";
    Getal(lichaam_, r.y(), dec);
    lichaam_ += "\" width=\"";
    Getal(lichaam_, r.width(), dec);
    lichaam_ += "\" height=\"";
    Getal(lichaam_, r.height(), dec);
    lichaam_ += "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,";
    lichaam_ += png.toBase64().toStdString();
    lichaam_ += "\"/>";
  }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    // Text takes its colour from the pen. The font size is the pixel size or, failing that, points
    // converted at Dpi, which is 72, so the number stays the same. A non-normal weight is written
    // as Qt's weight number.
    if (!Stijl(false)) return;
    const QFont f = item.font();
    const QColor k = pen_.color();
    lichaam_ += "<text fill=\"" + Kleur(k) + "\" stroke=\"none\"";
    if (k.alpha() != 255) {
      lichaam_ += " fill-opacity=\"";
      Getal(lichaam_, k.alphaF(), 3);
      lichaam_ += '"';
    }
    lichaam_ += " font-family=\"";
    Tekst(lichaam_, f.family());
    lichaam_ += "\" font-size=\"";
    Getal(lichaam_, f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * Dpi / 72.0, 2);
    lichaam_ += '"';
    if (f.weight() != QFont::Normal) lichaam_ += " font-weight=\"" + std::to_string(f.weight()) + '"';
    if (f.italic()) lichaam_ += " font-style=\"italic\"";
    lichaam_ += " xml:space=\"preserve\" x=\"";
    const int dec = SvgDecimalen(schaal_);
    Getal(lichaam_, p.x(), dec);
    lichaam_ += "\" y=\"";
    Getal(lichaam_, p.y(), dec);
    lichaam_ += "\">";
    Tekst(lichaam_, item.text());
    lichaam_ += "</text>";
  }

  // The shared outlines, each with the digits of the largest scale it was drawn at.
  std::string Defs() const {
    // Definitions are sorted by id length, then by id, so o2 comes before o10 and the order is
    // that of creation. Each is written with the digits of its largest scale.
    std::string uit;
    std::vector<const TOmtrek*> volgorde;
    for (const auto& [sleutel, o] : omtrekken_) volgorde.push_back(&o);
    std::sort(volgorde.begin(), volgorde.end(),
              [](const TOmtrek* a, const TOmtrek* b) { return a->id.size() < b->id.size() || (a->id.size() == b->id.size() && a->id < b->id); });
    for (const TOmtrek* o : volgorde)
      uit += "<path id=\"" + o->id + "\" d=\"" + PadData(o->pad, SvgDecimalen(o->schaal)) + "\"/>";
    return uit;
  }
  const std::string& Lichaam() const { return lichaam_; }

 private:
  struct TOmtrek {
    QPainterPath pad;
    std::string id;
    double schaal = 0;
  };

  // The group for the current pen, brush and transform, opened when it differs from the open one.
  // False (and nothing drawn) when the state is one this writer does not write.
  bool Stijl(bool vullen) {
    // Refuses an enabled clip, an opacity other than 1, any composition mode other than
    // SourceOver, a non-solid brush when filling, and a pen whose brush is not solid.
    if ((knip_ && knipAan_) || dekking_ != 1.0 ||
        samenstelling_ != QPainter::CompositionMode_SourceOver ||
        (vullen && brush_.style() != Qt::NoBrush && brush_.style() != Qt::SolidPattern) ||
        (pen_.style() != Qt::NoPen && pen_.brush().style() != Qt::SolidPattern)) {
      Ondersteund = false;
      return false;
    }
    std::string g = "<g";
    if (brush_.style() == Qt::SolidPattern) {
      g += " fill=\"" + Kleur(brush_.color()) + "\"";
      if (brush_.color().alpha() != 255) {
        g += " fill-opacity=\"";
        Getal(g, brush_.color().alphaF(), 3);
        g += '"';
      }
    } else {
      g += " fill=\"none\"";
    }
    if (pen_.style() == Qt::NoPen) {
      g += " stroke=\"none\"";
    } else {
      // A pen width of 0 is written as 1.
      const double breedte = pen_.widthF() > 0 ? pen_.widthF() : 1.0;
      g += " stroke=\"" + Kleur(pen_.color()) + "\"";
      if (pen_.color().alpha() != 255) {
        g += " stroke-opacity=\"";
        Getal(g, pen_.color().alphaF(), 3);
        g += '"';
      }
      g += " stroke-width=\"";
      Getal(g, breedte, 3);
      g += '"';
      if (pen_.capStyle() == Qt::SquareCap) g += " stroke-linecap=\"square\"";
      if (pen_.capStyle() == Qt::RoundCap) g += " stroke-linecap=\"round\"";
      if (pen_.joinStyle() == Qt::BevelJoin) g += " stroke-linejoin=\"bevel\"";
      if (pen_.joinStyle() == Qt::RoundJoin) g += " stroke-linejoin=\"round\"";
      if (pen_.joinStyle() == Qt::MiterJoin || pen_.joinStyle() == Qt::SvgMiterJoin) {
        g += " stroke-miterlimit=\"";
        Getal(g, pen_.miterLimit(), 3);
        g += '"';
      }
      // Qt gives dash lengths in pen widths, so they are multiplied by the width: a pattern of 4,2
      // at width 1.5 becomes "6,3".
      if (pen_.style() != Qt::SolidLine) {
        g += " stroke-dasharray=\"";
        const QList<qreal> patroon = pen_.dashPattern();
        for (qsizetype i = 0; i < patroon.size(); ++i) {
          if (i) g += ',';
          Getal(g, patroon[i] * breedte, 3);
        }
        g += '"';
        if (pen_.dashOffset() != 0) {
          g += " stroke-dashoffset=\"";
          Getal(g, pen_.dashOffset() * breedte, 3);
          g += '"';
        }
      }
      if (pen_.isCosmetic()) g += " vector-effect=\"non-scaling-stroke\"";
    }
    if (!transform_.isIdentity()) {
      g += " transform=\"matrix(";
      // The six values follow SVG's matrix(a,b,c,d,e,f) order, with 6 decimals.
      const double m[] = {transform_.m11(), transform_.m12(), transform_.m21(),
                          transform_.m22(), transform_.dx(),  transform_.dy()};
      for (int i = 0; i < 6; ++i) {
        if (i) g += ',';
        Getal(g, m[i], 6);
      }
      g += ")\"";
    }
    g += '>';
    // Comparing the whole tag text means any change in pen, brush or transform opens a new group,
    // while repeated equal states share one. schaal_ is the longer axis of the transform: a
    // transform scaled by 2 gives 2, so SvgDecimalen gives 2 decimals.
    if (g != groep_) {
      SluitGroep();
      groep_ = g;
      lichaam_ += g;
      schaal_ = std::max(std::hypot(transform_.m11(), transform_.m12()),
                         std::hypot(transform_.m21(), transform_.m22()));
    }
    return true;
  }

  void SluitGroep() {
    if (!groep_.empty()) lichaam_ += "</g>\n";
    groep_.clear();
  }

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  bool knip_ = false, knipAan_ = false;
  double dekking_ = 1.0;
  QPainter::CompositionMode samenstelling_ = QPainter::CompositionMode_SourceOver;
  std::string groep_;
  double schaal_ = 1.0;
  std::string lichaam_;
  std::map<std::string, TOmtrek> omtrekken_;
};

class TSvgDoek : public QPaintDevice {
 public:
  TSvgDoek(int breedte, int hoogte) : breedte_(breedte), hoogte_(hoogte) {}
  // The engine is mutable, so the const paintEngine can return it.
  QPaintEngine* paintEngine() const override { return &motor_; }
  TSvgMotor& Motor() const { return motor_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return breedte_;
      case PdmHeight: return hoogte_;
      // At 72 dots per inch, 720 pixels give 254 mm.
      case PdmWidthMM: return static_cast<int>(std::lround(breedte_ * 25.4 / Dpi));
      case PdmHeightMM: return static_cast<int>(std::lround(hoogte_ * 25.4 / Dpi));
      case PdmNumColors: return 0xffffff;
      case PdmDepth: return 32;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return Dpi;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  int breedte_, hoogte_;
  mutable TSvgMotor motor_;
};

}  // namespace

int SvgDecimalen(double schaal) {
  // The number of decimals is ceil(log10(schaal × 50)), clamped to 0..6. Scale 1 gives log10 50 ≈
  // 1.7, so 2 decimals; scale 1000 gives 4.7, so 5; scale 0.01 gives −0.3, so 0. The floor of 1e-6
  // keeps log10 off zero.
  return std::clamp(static_cast<int>(std::ceil(std::log10(std::max(schaal, 1e-6) * 50.0))), 0, 6);
}

bool TekenAlsSvg(TTekenObjekt& tekening, int breedte, int hoogte, const std::string& titel,
                 QByteArray& svg) {
  TSvgDoek doek(breedte, hoogte);
  QPainter p;
  if (!p.begin(&doek)) return false;
  // The background is filled first, so it is the first group of the body.
  p.fillRect(QRect(0, 0, breedte, hoogte), AchtergrondKleur());
  tekening.Teken(p, 0, 0, breedte, hoogte);
  p.end();
  const TSvgMotor& motor = doek.Motor();
  // On failure svg is left untouched.
  if (!motor.Ondersteund) return false;
  std::string uit = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"";
  // The physical size is in millimetres at 72 dots per inch, while the viewBox stays in pixels:
  // 720 × 360 gives 254 × 127 mm.
  Getal(uit, breedte * 25.4 / Dpi, 3);
  uit += "mm\" height=\"";
  Getal(uit, hoogte * 25.4 / Dpi, 3);
  uit += "mm\" viewBox=\"0 0 " + std::to_string(breedte) + ' ' + std::to_string(hoogte) +
         "\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "version=\"1.2\" baseProfile=\"tiny\">\n<title>";
  Tekst(uit, QString::fromStdString(titel));
  uit += "</title>\n<desc>Orvan</desc>\n<defs>" + motor.Defs() + "</defs>\n";
  uit += motor.Lichaam();
  uit += "</svg>\n";
  svg = QByteArray::fromStdString(uit);
  return true;
}

}  // namespace orvan
