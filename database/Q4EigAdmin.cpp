/*
 * Maps the dialog's table choice onto one of the module's tables and passes naming, creating and
 * deleting of properties on to that table, with a message on a failed create and a confirmation
 * question before a delete.
 */
#include "database/Q4EigAdmin.h"

#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

// Every choice other than events or relationships, Geboorte included, gives the writable natal
// table.
TPelqTabel& EigAdminTabel(TQ4DataModule& dm, TEigTabel keuze) {
  switch (keuze) {
    case TEigTabel::Gebeurtenissen: return dm.MomentTabel;
    case TEigTabel::Relaties: return dm.RelatTabel;
    case TEigTabel::Geboorte: break;
  }
  return dm.GebTabel;
}

std::vector<std::string> EigAdminNamen(TQ4DataModule& dm, TEigTabel keuze) {
  return EigAdminTabel(dm, keuze).EigenschapNamen();
}

bool EigAdminMaak(TQ4DataModule& dm, TEigTabel keuze, const std::string& naam) {
  if (EigAdminTabel(dm, keuze).MaakEigenschap(naam)) return true;
  Meldingen().Melding("", Vertaal("FoutMaakEigenschap"), "");
  return false;
}

bool EigAdminVerwijder(TQ4DataModule& dm, TEigTabel keuze, const std::string& naam) {
  // Any answer other than yes, a cancelled dialog included, leaves the property in place.
  if (Meldingen().VraagStandaardNee(Vertaal("Opgelet"), VulIn(Vertaal("BentUZekerVerwEig"), naam),
                                    "EigenschBijHor") != TAntwoord::Ja)
    return false;
  return EigAdminTabel(dm, keuze).VerwijderEigenschap(naam);
}

}  // namespace orvan
