/*
 * Shrinks an SVG document. It parses the SVG into a tree of TKnoop nodes and reworks the <svg>
 * root in place. Snoei drops empty groups, identity transforms and unused fonts. LaatErfenisWeg
 * then drops attributes that equal what an element inherits anyway, which lets groups that
 * differed only in those become equal, so VoegSamen can merge neighbours. Deel moves outlines used
 * more than once into <defs> and rounds coordinates to the digits their accumulated scale needs.
 * Input that fails to parse, or has no <svg> root, comes back unchanged.
 */
#include "graphics/SvgVerdichter.h"

#include "graphics/SvgSchrijver.h"

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orvan {

namespace {

using TAttributen = std::vector<std::pair<QString, QString>>;

// An element, or (with an empty name) the characters between elements.
struct TKnoop {
  // An empty naam marks a text node, whose content is in tekst.
  QString naam;
  QString tekst;
  TAttributen attributen;
  std::vector<TKnoop> kinderen;

  const QString* Attribuut(const QString& sleutel) const {
    // Returns the first attribute with that key, or null.
    for (const auto& [s, w] : attributen)
      if (s == sleutel) return &w;
    return nullptr;
  }
  void Verwijder(const QString& sleutel) {
    std::erase_if(attributen, [&](const auto& a) { return a.first == sleutel; });
  }
};

// The properties that SVG hands down from a group to what it holds.
bool IsErfelijk(const QString& sleutel) {
  static const QSet<QString> erfelijk = {
      "fill", "fill-opacity", "fill-rule", "stroke", "stroke-opacity", "stroke-width",
      "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray",
      "stroke-dashoffset", "font-family", "font-size", "font-weight", "font-style"};
  return erfelijk.contains(sleutel);
}

bool IsFont(const QString& sleutel) { return sleutel.startsWith(QLatin1String("font-")); }

bool Lees(const QByteArray& svg, TKnoop& document) {
  // Namespace processing is off, so prefixed names stay as written, and the namespace declarations
  // are added back as xmlns attributes unless one with that name is already present.
  QXmlStreamReader lezer(svg);
  lezer.setNamespaceProcessing(false);
  std::vector<TKnoop*> stapel = {&document};
  int inTekst = 0;   // depth inside <text>, where every character counts
  while (!lezer.atEnd()) {
    switch (lezer.readNext()) {
      case QXmlStreamReader::StartElement: {
        TKnoop k;
        k.naam = lezer.qualifiedName().toString();
        for (const auto& a : lezer.attributes())
          k.attributen.emplace_back(a.qualifiedName().toString(), a.value().toString());
        for (const auto& n : lezer.namespaceDeclarations()) {
          const QString sleutel = n.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                       : "xmlns:" + n.prefix().toString();
          if (!k.Attribuut(sleutel)) k.attributen.emplace_back(sleutel, n.namespaceUri().toString());
        }
        stapel.back()->kinderen.push_back(std::move(k));
        // The pointer into the parent's vector stays valid, because the parent gets no further
        // children until this element is closed and popped.
        stapel.push_back(&stapel.back()->kinderen.back());
        // Counts the depth from a <text> element downward, so nested spans inside it also count.
        if (stapel.back()->naam == QLatin1String("text") || inTekst > 0) ++inTekst;
        break;
      }
      case QXmlStreamReader::EndElement:
        if (inTekst > 0) --inTekst;
        stapel.pop_back();
        break;
      case QXmlStreamReader::Characters:
        // Outside <text>, whitespace-only runs between elements are dropped; inside <text>, every
        // character run is kept.
        if (inTekst > 0 || !lezer.isWhitespace()) {
          TKnoop t;
          t.tekst = lezer.text().toString();
          stapel.back()->kinderen.push_back(std::move(t));
        }
        break;
      default:
        break;
    }
  }
  // False on an XML error or on elements left open.
  return !lezer.hasError() && stapel.size() == 1;
}

bool HeeftTekst(const TKnoop& k) {
  if (k.naam == QLatin1String("text")) return true;
  return std::any_of(k.kinderen.begin(), k.kinderen.end(), HeeftTekst);
}

// Empty groups, default attributes and the fonts of groups without text; bottom up.
void Snoei(TKnoop& k) {
  // Children are pruned first, so a group emptied by its own pruning is then removed by its
  // parent.
  for (auto& kind : k.kinderen) Snoei(kind);
  std::erase_if(k.kinderen, [](const TKnoop& kind) {
    return kind.naam == QLatin1String("g") && kind.kinderen.empty();
  });
  std::erase_if(k.attributen, [](const auto& a) {
    // Only the literal text "matrix(1,0,0,1,0,0)" counts as identity; an identity written any
    // other way stays.
    return (a.first == QLatin1String("vector-effect") && a.second == QLatin1String("none")) ||
           (a.first == QLatin1String("transform") &&
            a.second == QLatin1String("matrix(1,0,0,1,0,0)"));
  });
  if (k.naam == QLatin1String("g") && !HeeftTekst(k))
    std::erase_if(k.attributen, [](const auto& a) { return IsFont(a.first); });
}

// Drops what an element inherits anyway; top down.
void LaatErfenisWeg(TKnoop& k, QHash<QString, QString> geerfd) {
  // geerfd is passed by value, so each child sees only what its ancestors set, not what its
  // siblings set.
  std::erase_if(k.attributen, [&](const auto& a) {
    return IsErfelijk(a.first) && geerfd.value(a.first) == a.second;
  });
  for (const auto& [s, w] : k.attributen)
    if (IsErfelijk(s)) geerfd[s] = w;
  for (auto& kind : k.kinderen)
    if (!kind.naam.isEmpty()) LaatErfenisWeg(kind, geerfd);
}

// Neighbouring groups with the same attributes become one.
void VoegSamen(TKnoop& k) {
  // Only adjacent <g> elements whose attribute lists are equal in content and order merge, so <g
  // fill=a>X</g><g fill=a>Y</g> becomes <g fill=a>XY</g>. The recursion runs after the merge, so
  // the combined children are merged too.
  std::vector<TKnoop> samen;
  for (auto& kind : k.kinderen) {
    if (!samen.empty() && kind.naam == QLatin1String("g") && samen.back().naam == kind.naam &&
        samen.back().attributen == kind.attributen) {
      for (auto& kleinkind : kind.kinderen) samen.back().kinderen.push_back(std::move(kleinkind));
    } else {
      samen.push_back(std::move(kind));
    }
  }
  k.kinderen = std::move(samen);
  for (auto& kind : k.kinderen) VoegSamen(kind);
}

// How much a transform enlarges: the longer of its two axes; unknown transforms count as large,
// so that their numbers keep many digits.
double Schaal(const QString& transform) {
  // Only the first four numbers of a matrix(...) are read: matrix(0,2,-2,0,5,5) gives 2. Any other
  // form returns 1e4, which gives the maximum of 6 decimals.
  static const QRegularExpression matrix(
      QStringLiteral("^\\s*matrix\\(([^,\\s]+)[,\\s]+([^,\\s]+)[,\\s]+([^,\\s]+)[,\\s]+([^,\\s]+)"));
  const auto m = matrix.match(transform);
  if (!m.hasMatch()) return 1e4;
  const double a = m.captured(1).toDouble(), b = m.captured(2).toDouble();
  const double c = m.captured(3).toDouble(), d = m.captured(4).toDouble();
  return std::max(std::hypot(a, b), std::hypot(c, d));
}

int Decimalen(double schaal) { return SvgDecimalen(schaal); }

QString Rond(const QString& getallen, int decimalen) {
  // Each number is replaced by its rounded form, and everything between numbers is kept:
  // "M1.23456,7" at 2 decimals gives "M1.23,7". Exponent forms come out in fixed notation.
  static const QRegularExpression getal(
      QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
  QString uit;
  uit.reserve(getallen.size());
  qsizetype vanaf = 0;
  for (auto it = getal.globalMatch(getallen); it.hasNext();) {
    const auto m = it.next();
    uit += getallen.mid(vanaf, m.capturedStart() - vanaf);
    QString t = QString::number(m.captured().toDouble(), 'f', decimalen);
    if (t.contains(QLatin1Char('.'))) {
      while (t.endsWith(QLatin1Char('0'))) t.chop(1);
      if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    uit += t;
    vanaf = m.capturedEnd();
  }
  uit += getallen.mid(vanaf);
  return uit;
}

struct TOmtrek {
  int aantal = 0;
  double schaal = 0;   // the largest scale it is drawn at
  QString id;
};

void Tel(TKnoop& k, double schaal, QHash<QString, TOmtrek>& omtrekken) {
  // Scales multiply down the tree. The key is the exact d text, so outlines that differ only in
  // their digits count separately.
  if (const QString* t = k.Attribuut(QStringLiteral("transform"))) schaal *= Schaal(*t);
  if (k.naam == QLatin1String("path")) {
    if (const QString* d = k.Attribuut(QStringLiteral("d"))) {
      TOmtrek& o = omtrekken[*d];
      ++o.aantal;
      o.schaal = std::max(o.schaal, schaal);
    }
  }
  for (auto& kind : k.kinderen) Tel(kind, schaal, omtrekken);
}

// Rounds the numbers and puts a <use> where an outline that is drawn more than once stood.
void Plaats(TKnoop& k, double schaal, const QHash<QString, TOmtrek>& omtrekken) {
  // Uses the ids that Deel assigns before calling this. A path drawn more than once becomes a
  // <use> with its href first and its other attributes kept. Single outlines, polygon points and d
  // attributes of other elements are rounded at their own scale.
  if (const QString* t = k.Attribuut(QStringLiteral("transform"))) schaal *= Schaal(*t);
  for (auto& [s, w] : k.attributen) {
    if (s == QLatin1String("points") || (s == QLatin1String("d") && k.naam != QLatin1String("path")))
      w = Rond(w, Decimalen(schaal));
  }
  if (k.naam == QLatin1String("path")) {
    if (const QString* d = k.Attribuut(QStringLiteral("d"))) {
      const TOmtrek& o = omtrekken[*d];
      if (o.aantal > 1) {
        const QString id = o.id;
        k.naam = QStringLiteral("use");
        k.Verwijder(QStringLiteral("d"));
        k.attributen.insert(k.attributen.begin(), {QStringLiteral("xlink:href"), "#" + id});
      } else {
        for (auto& [s, w] : k.attributen)
          if (s == QLatin1String("d")) w = Rond(w, Decimalen(schaal));
      }
    }
  }
  for (auto& kind : k.kinderen) Plaats(kind, schaal, omtrekken);
}

void VerzamelIds(const TKnoop& k, QSet<QString>& ids) {
  // The ids already in the document, so that new ones can avoid them.
  if (const QString* id = k.Attribuut(QStringLiteral("id"))) ids.insert(*id);
  for (const auto& kind : k.kinderen) VerzamelIds(kind, ids);
}

// Every outline drawn more than once goes into <defs> under an id of its own.
void Deel(TKnoop& svg) {
  // Tel must run over the whole tree before numbering, and the ids must be set before Plaats reads
  // them.
  QHash<QString, TOmtrek> omtrekken;
  for (auto& kind : svg.kinderen) Tel(kind, 1.0, omtrekken);
  QSet<QString> ids;
  VerzamelIds(svg, ids);
  auto defs = std::find_if(svg.kinderen.begin(), svg.kinderen.end(),
                           [](const TKnoop& k) { return k.naam == QLatin1String("defs"); });
  std::vector<TKnoop> gedeeld;
  int volgnummer = 0;
  // In the order of the document, so that the same picture always gives the same file.
  std::vector<std::pair<QString, TOmtrek*>> volgorde;
  for (auto it = omtrekken.begin(); it != omtrekken.end(); ++it)
    if (it->aantal > 1) volgorde.emplace_back(it.key(), &it.value());
  // The outlines are sorted by their path data, so the numbering does not depend on the hash's
  // iteration order.
  std::sort(volgorde.begin(), volgorde.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [d, o] : volgorde) {
    // If o1 is already taken, the next free number is used.
    do {
      o->id = "o" + QString::number(++volgnummer);
    } while (ids.contains(o->id));
    TKnoop pad;
    pad.naam = QStringLiteral("path");
    pad.attributen = {{QStringLiteral("id"), o->id}, {QStringLiteral("d"), Rond(d, Decimalen(o->schaal))}};
    gedeeld.push_back(std::move(pad));
  }
  for (auto& kind : svg.kinderen) Plaats(kind, 1.0, omtrekken);
  if (gedeeld.empty()) return;
  if (defs == svg.kinderen.end()) {
    TKnoop nieuw;
    nieuw.naam = QStringLiteral("defs");
    // A new <defs> becomes the first child of the root.
    defs = svg.kinderen.insert(svg.kinderen.begin(), std::move(nieuw));
  }
  for (auto& pad : gedeeld) defs->kinderen.push_back(std::move(pad));
}

void Schrijf(QXmlStreamWriter& schrijver, const TKnoop& k) {
  if (k.naam.isEmpty()) {
    schrijver.writeCharacters(k.tekst);
    return;
  }
  schrijver.writeStartElement(k.naam);
  for (const auto& [s, w] : k.attributen) schrijver.writeAttribute(s, w);
  for (const auto& kind : k.kinderen) Schrijf(schrijver, kind);
  schrijver.writeEndElement();
}

}  // namespace

QByteArray VerdichtSvg(const QByteArray& svg) {
  TKnoop document;
  // Returning the input keeps a document this reader cannot handle intact.
  if (!Lees(svg, document)) return svg;
  auto wortel = std::find_if(document.kinderen.begin(), document.kinderen.end(),
                             [](const TKnoop& k) { return k.naam == QLatin1String("svg"); });
  if (wortel == document.kinderen.end()) return svg;
  Snoei(*wortel);
  // The opacities start at their SVG default of 1, so a group that sets them to 1 loses the
  // attribute.
  LaatErfenisWeg(*wortel, {{QStringLiteral("fill-opacity"), QStringLiteral("1")},
                           {QStringLiteral("stroke-opacity"), QStringLiteral("1")}});
  VoegSamen(*wortel);
  Deel(*wortel);
  QByteArray uit;
  QBuffer buffer(&uit);
  buffer.open(QIODevice::WriteOnly);
  QXmlStreamWriter schrijver(&buffer);
  schrijver.writeStartDocument();
  schrijver.writeCharacters(QStringLiteral("\n"));
  for (const auto& k : document.kinderen) Schrijf(schrijver, k);
  schrijver.writeEndDocument();
  return uit;
}

}  // namespace orvan
