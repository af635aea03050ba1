/*
 * Builds the list of candidate cycles for a model kind. The single objects come first, then
 * ordered pairs in a loop with the primary outside and the secondary inside. Names come from
 * ObjektNaam with its padding removed and from the translated ecliptic-longitude term.
 */
#include "cycles/CyklusLijst.h"

#include <string>

#include "astro/AstroGlo.h"
#include "astro/AstroTermen.h"
#include "shell/Cp1252.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

bool IsKusp(int object) { return object >= EersteKuspObject && object <= CyklusObjecten; }

CyklusDef Cyklus(int primair, int secundair, std::string naam) {
  CyklusDef c;
  c.Primair = primair;
  c.Secundair = secundair;
  c.Naam = std::move(naam);
  return c;
}

}  // namespace

std::string CyklusObjektNaam(int object) { return Snoei(ObjektNaam(object)); }

std::vector<CyklusDef> BouwCyklusLijst(int soort) {
  std::vector<CyklusDef> lijst;
  // A relationship model, or any unknown kind, gets an empty list.
  if (soort != ModelGeboorte && soort != ModelTransit) return lijst;
  const std::string lengte = " (" + Vertaal("EklLengte") + ")";
  for (int a = 1; a <= CyklusObjecten; ++a) lijst.push_back(Cyklus(a, 0, CyklusObjektNaam(a) + lengte));
  for (int j = 1; j <= CyklusObjecten; ++j) {
    for (int i = 1; i <= CyklusObjecten; ++i) {
      const std::string naam = CyklusObjektNaam(j) + " - " + CyklusObjektNaam(i);
      if (soort == ModelGeboorte) {
        // Each natal pair appears once, with the higher number as primary, and pairs of two cusps
        // are left out.
        if (i < j && !(IsKusp(i) && IsKusp(j))) lijst.push_back(Cyklus(j, i, naam));
      } else if (!IsKusp(j)) {
        lijst.push_back(Cyklus(j, i, "transit " + naam));
      }
    }
  }
  return lijst;
}

}  // namespace orvan
