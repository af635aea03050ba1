#include "research/TelReferentie.h"

#include <memory>

#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "research/HorFilters.h"

namespace orvan {

bool TelReferentie(int soort, const std::string& map, THorTellingen& uit) {
  uit.Wis();
  if (soort < FilterGeboortes || soort > FilterRelaties || !IsDatabank(map)) return false;
  const THorFilter& stat = StatFilterVan(soort);
  auto dm = std::make_unique<TQ4DataModule>();
  // The stored selection flags are left alone; with filtering off every record is in the views.
  if (!dm->OpenDatabank(map, false)) return false;
  dm->GebTabel.ZetGefilterd(false);
  dm->MomentTabel.ZetGefilterd(false);
  dm->RelatTabel.ZetGefilterd(false);
  // The counting pass counts the records of the table's view; of the statistics filter's settings
  // (its defaults) only the threads have a part in it.
  THorFilter f(soort, *dm);
  f.ZetAantalDraden(stat.AantalDraden());
  const bool ok = f.Tel();
  if (ok) uit = f.Tellingen();
  return ok;
}

}  // namespace orvan
