/*
 * Builds the composite from its two partners. Bereken skips the base's moment steps and runs mean
 * nutation and obliquity, midpoint houses, midpoint bodies per slot and the distributions. The
 * midpoints read the partners' stored values, so the partners must have been calculated first.
 */
#include "horoscope/TKomposietHoroskoop.h"

#include "astro/AstroGlo.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Instellingen.h"

namespace orvan {

TKomposietHoroskoop::TKomposietHoroskoop(const TOrvanHoroskoop* partnerA,
                                         const TOrvanHoroskoop* partnerB)
    : TZelfstHoroskoop(SoortKomposiet), PartnerA(partnerA), PartnerB(partnerB) {}

int KomposietStarthuis() {
  const int s = Instellingen.KompStarthuis;
  return s >= 1 && s <= 12 ? s : 10;
}

std::string TKomposietHoroskoop::Naam() const {
  std::string naam = Vertaal(KomposietSleutel);
  if (Instellingen.KompStarthuis == 1) naam += " (ASC Meyer)";
  if (Instellingen.KompStarthuis == 10) naam += " (MC Meyer)";
  return naam;
}

void TKomposietHoroskoop::BerekenSterretijd() {
  if (PartnerA && PartnerB) {
    Nutatie = (PartnerA->Nutatie + PartnerB->Nutatie) / 2;
    Scheefheid = (PartnerA->Scheefheid + PartnerB->Scheefheid) / 2;
  }
  Sterretijd = 0;
}

void TKomposietHoroskoop::BerekenHuizen() {
  if (!PartnerA || !PartnerB) return;
  const int s = KomposietStarthuis();
  // Maps house numbers past 12 back into 1..12: c(13) = 1, so start 10 gives houses 10, 11, 12, 1,
  // 2, 3.
  auto c = [](int h) { return static_cast<std::size_t>((h - 1) % 12 + 1); };
  const std::size_t start = c(s);
  Kusp[start] = Midpunt(PartnerA->Kusp[start], PartnerB->Kusp[start]);
  // The five houses after the first lie in the half circle that follows its cusp.
  for (int h = s + 1; h <= s + 5; ++h) {
    const std::size_t k = c(h);
    Kusp[k] = Midpunt(PartnerA->Kusp[k], PartnerB->Kusp[k]);
    // A midpoint can land behind the first cusp; it is then moved to its opposite point. Example:
    // start cusp 10 and midpoint 350 give -20, so the cusp becomes 170.
    if (Norm180(Kusp[k] - Kusp[start]) < 0) Kusp[k] = Norm360(Kusp[k] + 180);
  }
  // The other six are their opposite points.
  for (int h = s + 6; h <= s + 11; ++h) Kusp[c(h)] = Norm360(Kusp[c(h - 6)] + 180);
  // Uses the mean obliquity, so BerekenSterretijd must run before this.
  for (std::size_t k = 1; k <= 12; ++k) EklNaarEkw(Kusp[k], 0.0, KuspRA[k], KuspDecl[k]);
}

std::string TKomposietHoroskoop::JulDatTekst() const { return {}; }

std::string TKomposietHoroskoop::GegevensTekst() const {
  return (PartnerA ? PartnerA->Naam() : std::string()) + " & " +
         (PartnerB ? PartnerB->Naam() : std::string());
}

bool TKomposietHoroskoop::BerekenPlaneet(int slot) {
  if (!PartnerA || !PartnerB || slot < 0 || slot >= AantalSlots) return false;
  const auto s = static_cast<std::size_t>(slot);
  const THoroskoop& a = *PartnerA;
  const THoroskoop& b = *PartnerB;
  // Midpunt is used for the longitudes because they wrap at 360; the other values are plain means.
  PlaLengte[s] = Midpunt(a.PlaLengte[s], b.PlaLengte[s]);
  PlaBreedte[s] = (a.PlaBreedte[s] + b.PlaBreedte[s]) / 2;
  EklNaarEkw(PlaLengte[s], PlaBreedte[s], PlaRA[s], PlaDecl[s]);
  PlaAfstand[s] = (a.PlaAfstand[s] + b.PlaAfstand[s]) / 2;
  PlaSnelheid[s] = (a.PlaSnelheid[s] + b.PlaSnelheid[s]) / 2;
  return true;
}

bool TKomposietHoroskoop::Bereken() {
  // There are no UT, Julian-day or range steps: the composite has no moment of its own.
  BerekenSterretijd();
  BerekenHuizen();
  Berekend = BerekenPlaneten();
  if (Berekend) Verdelingen();
  return Berekend;
}

}  // namespace orvan
