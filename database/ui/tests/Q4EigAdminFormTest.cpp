// The property dialog on a database in the program folder: the table choice, creating and deleting
// property fields, and names the store refuses or must quote.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4EigAdmin.h"
#include "database/Q4HorDBLink.h"
#include "database/ui/HorDBAdmin.h"
#include "database/ui/Q4EigAdminForm.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "shell/ui/tests/support/Modaal.h"

namespace orvan::test {
namespace {

// Drives the property administration dialog over a fresh database for each test, with one
// event-table property, "Intensity", made before the dialog is built. The dialog's name prompt is
// replaced by a queue of names: each click on the create button takes the front name, and an empty
// queue acts as a cancelled prompt. Questions and error messages go through the recording
// interaction object. Its queued answers drive the delete question, and the tests inspect the
// messages it records. TearDown destroys the dialog before closing the database it was built on.
class Q4EigAdminFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test loads language 2, so the translated texts compared below come from the same table
    // the dialog uses.
    ASSERT_TRUE(StartTaal(2));
    const std::string naam = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Each test opens a folder named after itself, so fields and records made by one test never
    // reach another.
    ASSERT_TRUE(dm_.OpenDatabank(ProgrammaMap() + naam + ".hor/"));
    // The property goes on the event table, so the natal table, which the dialog shows first,
    // starts with no properties while the event table lists exactly this one.
    ASSERT_TRUE(dm_.MomentTabel.MaakEigenschap("Intensity"));
    form_ = std::make_unique<TQ4EigAdminForm>(dm_);
    // The input box answers from the queue (cancel when it is empty).
    form_->VraagNaam = [this](QWidget*, QString& naam) {
      // Returning false stands for a cancelled input box, and the dialog must then make no field,
      // as the third create click in the second test checks.
      if (namen_.empty()) return false;
      naam = QString::fromStdString(namen_.front());
      // A name is removed once used, so two clicks with {"Income", "Height"} create Income first
      // and Height second.
      namen_.erase(namen_.begin());
      return true;
    };
  }
  void TearDown() override {
    // The dialog is dropped before Sluit because it was built on dm_ and must not outlive the open
    // database.
    form_.reset();
    dm_.Sluit();
  }

  // Reads the visible list top to bottom, so tests compare the dialog's order rather than the
  // table's.
  std::vector<std::string> Lijst() const {
    std::vector<std::string> l;
    for (int i = 0; i < form_->EigenschapLijst()->count(); ++i)
      l.push_back(form_->EigenschapLijst()->item(i)->text().toStdString());
    return l;
  }

  // Records each message's text, title and help key, and hands out the queued answers in order.
  TOpnameInteraktie interaktie_;
  TQ4DataModule dm_;
  std::unique_ptr<TQ4EigAdminForm> form_;
  // Names for the input box, used front first, one per create click.
  std::vector<std::string> namen_;
};

TEST_F(Q4EigAdminFormTest, ChoosingATableListsItsPropertiesAndEnablesDelete) {
  EXPECT_EQ(form_->windowTitle().toStdString(), Vertaal("EigAdmin"));
  EXPECT_EQ(form_->HelpContext(), 3700);
  EXPECT_EQ(form_->MapLabel()->text().toStdString(), dm_.Map());
  // The natal table is the starting choice and has no properties here, so the list is empty and
  // delete is off.
  EXPECT_EQ(form_->Keuze(), TEigTabel::Geboorte);
  EXPECT_TRUE(Lijst().empty());
  EXPECT_FALSE(form_->VerwijderenBtn()->isEnabled());

  // The button ids in the group are the TEigTabel values, so casting the enum picks that table's
  // button.
  form_->TabelKeuze()->button(static_cast<int>(TEigTabel::Gebeurtenissen))->click();
  EXPECT_EQ(Lijst(), std::vector<std::string>{"Intensity"});
  // Loading a non-empty list selects its first row, and that selection is what enables delete.
  EXPECT_EQ(form_->EigenschapLijst()->currentRow(), 0) << "the first name is chosen";
  EXPECT_TRUE(form_->VerwijderenBtn()->isEnabled());

  // Switching to a table without properties empties the list and disables delete again, so the
  // state follows every choice, not only the first.
  form_->TabelKeuze()->button(static_cast<int>(TEigTabel::Relaties))->click();
  EXPECT_TRUE(Lijst().empty());
  EXPECT_FALSE(form_->VerwijderenBtn()->isEnabled());
}

TEST_F(Q4EigAdminFormTest, CreateAddsTheFieldAndDeleteRemovesItAfterTheQuestion) {
  // Two names for two clicks; the third click below finds the queue empty.
  namen_ = {"Income", "Height"};
  form_->BijmakenBtn()->click();
  form_->BijmakenBtn()->click();
  EXPECT_EQ(Lijst(), (std::vector<std::string>{"Income", "Height"}));
  EXPECT_EQ(form_->EigenschapLijst()->currentItem()->text().toStdString(), "Height") << "the new one is chosen";
  EXPECT_EQ(dm_.GebTabel.EigenschapNamen(), (std::vector<std::string>{"Income", "Height"}));
  EXPECT_EQ(dm_.GebTabel2.EigenschapNamen(), (std::vector<std::string>{"Income", "Height"}))
      << "the second natal table object sees the new field";
  // Creating a valid field asks no question and shows no message.
  EXPECT_TRUE(interaktie_.meldingen.empty());

  form_->BijmakenBtn()->click();   // the input box cancelled: nothing happens
  EXPECT_EQ(Lijst().size(), 2u);

  struct Geval {
    const char* naam;
    TAntwoord antwoord;
    std::vector<std::string> verwacht;
  };
  // No and cancel must both keep the field, and only yes removes it. The cases run in this order
  // so that Height is still present for each of them.
  const Geval gevallen[] = {
      {"no keeps the field", TAntwoord::Nee, {"Income", "Height"}},
      {"cancel keeps the field", TAntwoord::Annuleer, {"Income", "Height"}},
      {"yes drops it", TAntwoord::Ja, {"Income"}},
  };
  for (const Geval& g : gevallen) {
    interaktie_.meldingen.clear();
    interaktie_.antwoorden = {g.antwoord};
    // Row 1 is Height, so each case asks about the same field.
    form_->EigenschapLijst()->setCurrentRow(1);
    form_->VerwijderenBtn()->click();
    ASSERT_EQ(interaktie_.meldingen.size(), 1u) << g.naam;
    // The question names the field being deleted, filled into the translated template.
    EXPECT_EQ(interaktie_.meldingen[0].tekst, VulIn(Vertaal("BentUZekerVerwEig"), "Height")) << g.naam;
    EXPECT_EQ(interaktie_.meldingen[0].titel, Vertaal("Opgelet")) << g.naam;
    EXPECT_EQ(interaktie_.meldingen[0].helpSleutel, "EigenschBijHor") << g.naam;
    EXPECT_EQ(Lijst(), g.verwacht) << g.naam;
    EXPECT_EQ(dm_.GebTabel.EigenschapNamen(), g.verwacht) << g.naam;
  }
}

TEST_F(Q4EigAdminFormTest, ARefusedNameShowsTheStoresMessageAndTheErrorAndChangesNothing) {
  // Income is made first so that the case-only duplicate below has something to clash with.
  namen_ = {"Income"};
  form_->BijmakenBtn()->click();
  struct Geval {
    const char* naam;
    std::string eigenschap;
  };
  // The test expects each of these to be refused: an empty name, blanks only, a name differing
  // from Income only in case, and a fixed field's name.
  const Geval gevallen[] = {
      {"empty", ""},
      {"blanks only", "   "},
      {"an existing property", "income"},
      {"a fixed field", "Name"},
  };
  for (const Geval& g : gevallen) {
    interaktie_.meldingen.clear();
    namen_ = {g.eigenschap};
    form_->BijmakenBtn()->click();
    // Each refusal gives two messages, the store's own reason and then the dialog's fixed error
    // text, while neither the list nor the table changes.
    ASSERT_EQ(interaktie_.meldingen.size(), 2u) << g.naam;
    EXPECT_FALSE(interaktie_.meldingen[0].tekst.empty()) << g.naam << ": the store's message first";
    EXPECT_EQ(interaktie_.meldingen[1].tekst, "Error creating property field") << g.naam;
    EXPECT_EQ(Lijst(), std::vector<std::string>{"Income"}) << g.naam;
    EXPECT_EQ(dm_.GebTabel.EigenschapNamen(), std::vector<std::string>{"Income"}) << g.naam;
  }
}

TEST_F(Q4EigAdminFormTest, AHostileNameBecomesAPropertyAndNothingElse) {
  // The name holds a double quote, a parenthesis, a semicolon and a comment marker, and must still
  // end up as one field name with nothing else altered.
  const std::string naam = "x\" NUMERIC); DROP TABLE natal; --";
  std::int32_t nr = -1;
  THorData d;
  d.Name = "Anna";
  // A natal record is stored first so that its survival can be checked after the field is made,
  // and nr receives its number.
  ASSERT_TRUE(BewaarHorRecord(dm_.GebTabel, d, -1, nr));
  namen_ = {naam};
  form_->BijmakenBtn()->click();
  EXPECT_EQ(Lijst(), std::vector<std::string>{naam});
  ASSERT_TRUE(dm_.GebTabel.ZoekInputNr(nr)) << "the natal table and its record are still there";
  EXPECT_EQ(dm_.GebTabel.Waarde(VeldName).AlsTekst(), "Anna");
  // The new field is property 1, the only one on the natal table, so writing 3.0 and reading it
  // back shows it is a working field.
  ASSERT_TRUE(dm_.GebTabel.SchrijfEigenschap(1, 3.0));
  double w = 0;
  ASSERT_TRUE(dm_.GebTabel.LeesEigenschap(1, w));
  EXPECT_DOUBLE_EQ(w, 3.0);

  // Yes to the delete question removes the field, but the natal table keeps its one record.
  interaktie_.antwoorden = {TAntwoord::Ja};
  form_->VerwijderenBtn()->click();
  EXPECT_TRUE(Lijst().empty());
  EXPECT_EQ(dm_.GebTabel.AantalInTabel(), 1);
}

TEST_F(Q4EigAdminFormTest, TheAdministrationPageOpensTheDialogAndReportsOK) {
  TFQ5HorDBAdmin pagina(dm_);
  pagina.Ververs();
  int gewijzigd = 0;
  pagina.EigenschappenGewijzigd = [&] { ++gewijzigd; };
  ASSERT_TRUE(pagina.EigenschappenBtn()->isEnabled());
  std::string titel;
  // The properties button opens the dialog modally and blocks until it closes, so the handler runs
  // on that window: it records the title and presses OK.
  BijModaalVenster([&](QWidget* w) {
    ASSERT_NE(w, nullptr);
    titel = w->windowTitle().toStdString();
    if (auto* dlg = qobject_cast<TQ4EigAdminForm*>(w)) dlg->OKBtn()->click();
  });
  pagina.EigenschappenBtn()->click();
  EXPECT_EQ(titel, Vertaal("EigAdmin"));
  // Closing with OK reports the change to the page exactly once.
  EXPECT_EQ(gewijzigd, 1);
}

}  // namespace
}  // namespace orvan::test
