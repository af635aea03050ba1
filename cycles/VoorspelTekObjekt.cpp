/*
 * Draws the model graph: the observed values of one property from the natal, event or relationship
 * table, and the prediction curves of the listed model files over the period chart's time range.
 * Teken first clears the result fields. It then lays out the frame and grid, and takes a
 * TTabelBewaring so that the tables' filters, natal position and controls come back when its block
 * ends. Inside that block it marks the observed values for the chosen Soort, loads the reference
 * chart for transit and relationship graphs, and evaluates each model in turn into a clipped curve
 * with its legend.
 */
#include "cycles/VoorspelTekObjekt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "cycles/AstroModel.h"
#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/GetalTekst.h"
#include "shell/LangUtils.h"
#include "time_place/KonvUtil.h"

namespace orvan {

namespace {

// The tables of the data module while the graph reads them: controls off and filter texts kept;
// afterwards the filter texts come back, the natal table filters again, the controls come on.
class TTabelBewaring {
 public:
  // Saves one filter text per table, in the order Tabellen() gives. The natal bookmark is saved
  // only while that table is open; otherwise GeenBladwijzer is stored.
  explicit TTabelBewaring(TQ4DataModule& dm) : dm_(dm) {
    for (TPelqTabel* t : Tabellen()) {
      t->SchakelBesturingUit();
      filters_.push_back(t->FilterTekst());
    }
    natalPlaats_ = dm_.GebTabel.IsOpen() ? dm_.GebTabel.Bladwijzer() : GeenBladwijzer;
  }
  // Restores in a fixed order: first every filter text, then filtering and the saved position on
  // the natal table, and only then the controls.
  ~TTabelBewaring() {
    const auto tabellen = Tabellen();
    for (std::size_t i = 0; i < tabellen.size(); ++i) tabellen[i]->ZetFilterTekst(filters_[i]);
    if (dm_.GebTabel.IsOpen()) {
      dm_.GebTabel.ZetGefilterd(true);
      if (natalPlaats_ != GeenBladwijzer) dm_.GebTabel.GaNaarBladwijzer(natalPlaats_);
    }
    for (TPelqTabel* t : tabellen) t->SchakelBesturingIn();
  }
  TTabelBewaring(const TTabelBewaring&) = delete;
  TTabelBewaring& operator=(const TTabelBewaring&) = delete;

 private:
  // The destructor indexes filters_ by position in this list, so the constructor and destructor
  // must see the same order.
  std::vector<TPelqTabel*> Tabellen() { return {&dm_.GebTabel, &dm_.MomentTabel, &dm_.RelatTabel}; }

  TQ4DataModule& dm_;
  std::vector<std::string> filters_;
  TBladwijzer natalPlaats_;
};

// The property `naam` of the current record of `tabel`; false when the table has no such field
// or the record no number in it.
bool VeldGetal(const TPelqTabel& tabel, const std::string& naam, double& waarde) {
  // A negative field number means the table has no such field.
  const int veld = tabel.VeldNummer(naam);
  if (veld < 0) return false;
  const TVeldWaarde w = tabel.Waarde(veld);
  // A numeric field must hold a finite value. Any other field is parsed from its text, and a field
  // without text gives false.
  if (w.IsGetal()) {
    waarde = w.AlsGetal();
    return std::isfinite(waarde);
  }
  return w.Tekst() && LeesReeelGetal(*w.Tekst(), waarde);
}

// The universal-time moment of the current record of a natal or event table, through `h`.
bool RecordMoment(const TPelqTabel& tabel, THoroskoop& h) {
  std::int32_t nummer = 0, natalNummer = GeenNatalNummer;
  // The record numbers are read only to satisfy LeesHorRecord and are then dropped. UT is computed
  // before JD, and a non-finite UT rejects the record.
  if (!LeesHorRecord(tabel, h.Data, nummer, natalNummer)) return false;
  h.BerekenUT();
  h.BerekenJD();
  return std::isfinite(h.UT);
}

// The file name without folder and extension (everything from the last "." removed).
std::string ModelNaam(const std::string& bestand) {
  // Only '/' counts as a folder separator. For example, "models/venus.v2.mdl" gives "venus.v2",
  // and a name without a slash is kept whole.
  std::string naam = bestand.substr(bestand.rfind('/') == std::string::npos ? 0 : bestand.rfind('/') + 1);
  const auto punt = naam.rfind('.');
  if (punt != std::string::npos) naam.resize(punt);
  return naam;
}

}  // namespace

TKleur ModelKleur(int j) {
  static constexpr TKleur kleuren[] = {Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(0, 255, 255),
                                       Rgb(0, 0, 255),   Rgb(255, 0, 0),   Rgb(0, 255, 0)};
  // Indices 0 to 5 pick from the table; any other index, negative ones included, gets
  // UitvoerKleur(Zwart).
  return j >= 0 && j < 6 ? kleuren[j] : UitvoerKleur(Zwart);
}

TVoorspelTekObjekt::TVoorspelTekObjekt()
    : GebHoroskoop(std::make_unique<TOrvanHoroskoop>()),
      GebHoroskoop2(std::make_unique<TOrvanHoroskoop>()),
      Model(std::make_unique<TAstroModel>()) {
  YDelingen = 8;
}

TVoorspelTekObjekt::~TVoorspelTekObjekt() = default;

void TVoorspelTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                               std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  // The result fields are reset before the size check, so even a zero-size call leaves them
  // describing this drawing.
  Fout.clear();
  Gemarkeerd = 0;
  KurvePunten.clear();
  HuizenGebruikt = false;
  AantalGrafieken = 1;
  GrafBoven = GrafOnder = {};
  if (breedte <= 0 || hoogte <= 0) return;

  p.save();
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // 1. Layout: the period chart's margins, one graph between vertical margins of 2.5 text heights.
  ZetBreedte(x, breedte);
  // The font height is a fiftieth of the area, at least 1.
  ZetFont(p, "Arial", std::max(1, hoogte / 50));
  const int th = TekstHoogte(p);
  // The margin is 2.5 text heights in integer pixels: th 12 gives 30, and th 13 gives 32.
  const int m = (5 * th) / 2;
  GrafBoven[1] = Boven = y + m;
  GrafOnder[1] = Onder = y + hoogte - m;
  TekenAs(p, 1);
  YDelingen = 8;
  TekenYRaster(p, x);
  int cursor = x;
  // The clip rectangle is one pixel larger on the right and bottom, so points on the last pixel
  // row and column still show.
  const QRect grafiek(Links, Boven, PixelBreedte() + 1, PixelHoogte() + 1);

  TQ4DataModule& dm = Q4DataModule();
  {
    // 2. The tables as they were, whatever happens below.
    TTabelBewaring bewaring(dm);

    // 3. Observed values.
    if (!Eigenschap.empty() && dm.IsOpen()) {
      // Values outside XMin..XMax are neither drawn nor counted in Gemarkeerd.
      auto markeer = [&](double t, double w) {
        if (t < XMin || t > XMax) return;
        MarkeerPunt(p, t, w);
        ++Gemarkeerd;
      };
      double waarde = 0;
      int n = 0;
      if (Soort == 0) {
        TQ4HorTabel& geb = dm.GebTabel;
        for (geb.Eerste(); !geb.Eof(); geb.Volgende()) {
          // MoetStoppen is asked only on every 50th record.
          if (++n % 50 == 0 && MoetStoppen()) break;
          if (RecordMoment(geb, *GebHoroskoop) && VeldGetal(geb, Eigenschap, waarde))
            markeer(GebHoroskoop->UT, waarde);
        }
      } else if (Soort == 1) {
        // The event table is limited to the events of the reference record, and the natal filter
        // is cleared.
        dm.GebTabel.ZetFilterTekst("");
        dm.MomentTabel.ZetFilterTekst("OrvanNr=" + std::to_string(ReferentieNr));
        TQ4MomentTabel& ev = dm.MomentTabel;
        for (ev.Eerste(); !ev.Eof(); ev.Volgende()) {
          if (++n % 50 == 0 && MoetStoppen()) break;
          // The event moment is read into the transit chart of GebHoroskoop, so the natal data of
          // that chart stays untouched.
          if (RecordMoment(ev, GebHoroskoop->Transit()) && VeldGetal(ev, Eigenschap, waarde))
            markeer(GebHoroskoop->Transit().UT, waarde);
        }
      } else {
        dm.GebTabel.ZetFilterTekst("");
        dm.GebTabel.ZetGefilterd(true);
        TQ4RelatTabel& rel = dm.RelatTabel;
        for (rel.Eerste(); !rel.Eof(); rel.Volgende()) {
          if (++n % 50 == 0 && MoetStoppen()) break;
          const TVeldWaarde b = rel.Waarde(RelatVeldPartnerBNr);
          // A relationship without a numeric partner B, or whose partner B is not found in the
          // natal table, is skipped.
          if (!b.IsGetal() || !dm.GebTabel.ZoekInputNr(b.AlsInt())) continue;
          // The moment comes from partner B's natal record, while the value comes from the
          // relationship record.
          if (RecordMoment(dm.GebTabel, *GebHoroskoop2) && VeldGetal(rel, Eigenschap, waarde))
            markeer(GebHoroskoop2->UT, waarde);
        }
      }
    }

    // 4. Model curves.
    if (Modellen && !Modellen->empty() && !StopVerzoek) {
      ZetPen(p, Zwart, 1);
      const QString kop = QString::fromStdString(Vertaal("AstrolModel"));
      TekstOp(p, cursor, y, kop);
      cursor += TekstBreedte(p, kop) + 20;
      bool verder = true;
      // Transit and relationship graphs need the reference natal chart. Filtering is switched off
      // so that ZoekInputNr can find the record whatever the filter text is.
      if (Soort == 1 || Soort == 2) {
        verder = false;
        if (dm.IsOpen()) {
          dm.GebTabel.ZetGefilterd(false);
          std::int32_t nummer = 0, natalNummer = GeenNatalNummer;
          verder = dm.GebTabel.ZoekInputNr(ReferentieNr) &&
                   LeesHorRecord(dm.GebTabel, GebHoroskoop->Data, nummer, natalNummer);
          if (verder) GebHoroskoop->NatalNr = nummer;
        }
        if (!verder) {
          Fout = ReferentieNietGevonden;
        } else if (!GebHoroskoop->Bereken()) {
          verder = false;
          Fout = FoutBerekenHoroskoop;
        } else {
          const QString naam = QString::fromStdString(GebHoroskoop->Naam());
          TekstOp(p, cursor, y, naam);
          cursor += TekstBreedte(p, naam) + 20;
        }
        // The error is centred in the graph. Because verder is false, no model is drawn at all.
        if (!verder) {
          ZetPen(p, Rgb(255, 0, 0), 1);
          const QString fout = QString::fromStdString(Fout);
          TekstOp(p, Links + (PixelBreedte() - TekstBreedte(p, fout)) / 2,
                  Boven + PixelHoogte() / 2 - th / 2, fout);
        }
      }
      // Fout keeps only the last failure, so a later model's error replaces an earlier one.
      for (std::size_t j = 0; verder && j < Modellen->size(); ++j) {
        if (MoetStoppen()) break;
        const std::string& bestand = (*Modellen)[j];
        const TKleur kleur = ModelKleur(static_cast<int>(j));
        int punten = 0;
        std::string beschrijving;   // of the current language, from the model just read
        // One TAstroModel is reused for every file; each Lees replaces the previous model.
        if (Model->Lees(bestand)) {
          // Languages 1 to 4 map to descriptions 0 to 3. Any other language shows no description.
          if (HuidigeTaal >= 1 && HuidigeTaal <= 4) beschrijving = Model->Beschrijving[HuidigeTaal - 1];
          HuizenGebruikt = HuizenGebruikt || Model->GebruiktHuizen();
          // Only transit and relationship graphs pass the reference chart. Natal graphs pass null.
          Model->Referentie = Soort == 1 || Soort == 2 ? GebHoroskoop.get() : nullptr;
          Model->Plaats = Plaats;
          p.setPen(QPen(QKleur(kleur), 3));
          p.setClipRect(grafiek);
          QPointF vorige;
          bool heeftVorige = false;
          for (int i = 0; i < ModelKurvePunten; ++i) {
            // The curve samples t evenly: i 0 gives XMin, i 1000 gives XMax, and the step is
            // XBereik()/1000.
            const double t = XMin + XBereik() * i / (ModelKurvePunten - 1);
            bool ok = false;
            const double v = Model->Voorspel(t, &ok);
            // Segments drawn before the failure stay on screen, and punten counts only the
            // successful points.
            if (!ok) {   // a damaged model or a moment out of reach: the curve stops here
              Fout = ModelNaam(bestand) + ": " + Model->Fout;
              break;
            }
            ++punten;
            const QPointF punt(XNaarPixel(t), YNaarPixel(v));
            if (heeftVorige) p.drawLine(vorige, punt);
            vorige = punt;
            heeftVorige = true;
          }
          p.setClipping(false);
        } else {
          Fout = Model->Fout;
        }
        // The count is ModelKurvePunten when the curve is complete, fewer when it stopped early,
        // and 0 when the file could not be read.
        KurvePunten.push_back(punten);
        // Legend and description in the model's colour.
        p.setPen(QPen(QKleur(kleur), 1));
        const QString naam = QString::fromStdString(ModelNaam(bestand));
        TekstOp(p, cursor, y, naam);
        cursor += TekstBreedte(p, naam + "  ");
        // Descriptions are stacked one text height apart, by model index.
        if (!beschrijving.empty())
          TekstOp(p, Links + 1, Boven + 1 + static_cast<int>(j) * th, QString::fromStdString(beschrijving));
      }
      ZetPen(p, Zwart, 1);
      if (HuizenGebruikt)
        TekstOp(p, cursor, y, QString::fromStdString("(" + GeoTekst(Plaats.Lengte, Plaats.Breedte) + ")"));
    }
  }
  // The painter state is restored only after the TTabelBewaring block has ended, so the tables are
  // already restored by then.
  p.restore();
}

}  // namespace orvan
