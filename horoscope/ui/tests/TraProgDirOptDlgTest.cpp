// The options dialogs of the predictive lists: they show the objects of their kind checked from
// the settings, write every choice back on OK and change nothing on Cancel.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <functional>
#include <memory>

#include "horoscope/TransitLijst.h"
#include "horoscope/ui/TraProgDirOptDlg.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/ui/tests/support/Modaal.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan {
namespace {

// What the dialogs may change.
struct TKeuzes {
  // A snapshot of every setting these dialogs may write: the three object arrays, the five list
  // flags in the order major, minor, midpoints, cusps, ingress, and the birthday age range.
  decltype(TInstellingen::TraObj) tra;
  decltype(TInstellingen::SekProgObj) sek;
  decltype(TInstellingen::PrimDirObj) dir;
  bool ts[5];
  std::int16_t van, tot;

  static TKeuzes Nu() {
    const TInstellingen& s = Instellingen;
    return {s.TraObj, s.SekProgObj, s.PrimDirObj,
            {s.tsMajeure, s.tsMineure, s.tsMidpunten, s.tsKuspen, s.tsIntrede},
            VerjaardagBereik.Van, VerjaardagBereik.Tot};
  }
  // ts is a plain bool array, so std::equal compares its five values; == on it would compare only
  // addresses.
  bool operator==(const TKeuzes& b) const {
    return tra == b.tra && sek == b.sek && dir == b.dir && std::equal(ts, ts + 5, b.ts) &&
           van == b.van && tot == b.tot;
  }
};

// VerjaardagBereik is cleared on both sides, so each test starts with the default range and leaves
// none behind.
class TraProgDirOptDlgTest : public test::TVensterTest {
 protected:
  void SetUp() override {
    TVensterTest::SetUp();
    ASSERT_TRUE(StartInstellingen());
    VerjaardagBereik = {};
  }
  void TearDown() override {
    VerjaardagBereik = {};
    HerstelInstellingen();
  }

  // Shows `dlg` modally, lets `actie` work on it and closes it with OK or Cancel.
  static bool Toon(TQ4AbstractTraProgDirPerOptForm& dlg,
                   const std::function<void(TQ4AbstractTraProgDirPerOptForm&)>& actie, bool ok) {
    test::BijModaalVenster([&](QWidget* w) {
      ASSERT_EQ(w, &dlg);
      actie(dlg);
      if (ok)
        dlg.accept();
      else
        dlg.reject();
    });
    return dlg.exec() == QDialog::Accepted;
  }

  // Clicks every object and every box and moves every age, as a user trying everything would.
  static void KlikAlles(TQ4AbstractTraProgDirPerOptForm& dlg) {
    QListWidget* l = dlg.ObjectLijst();
    for (int r = 0; r < l->count(); ++r)
      l->item(r)->setCheckState(l->item(r)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    for (QCheckBox* b : dlg.findChildren<QCheckBox*>()) b->toggle();
    for (QSpinBox* e : dlg.findChildren<QSpinBox*>()) e->setValue(e->value() == 0 ? 5 : e->value() - 7);
  }
};

// A name for SCOPED_TRACE and a factory, so each case gets a fresh dialog.
struct TDialoogGeval {
  const char* naam;
  std::function<std::unique_ptr<TQ4AbstractTraProgDirPerOptForm>()> maak;
};

std::vector<TDialoogGeval> Dialogen() {
  // soort picks the object array ('T' transits, 'S' progressions, 'P' directions); kuspen false
  // hides the cusp and ingress boxes, as OKWritesTheChoicesBack checks for 'P'.
  auto lijst = [](char soort, bool kuspen) {
    return [=]() -> std::unique_ptr<TQ4AbstractTraProgDirPerOptForm> {
      auto d = std::make_unique<TQ4TraProgDirPerOptForm>();
      d->ZetLijstSoort(soort, kuspen);
      return d;
    };
  };
  auto verjaardag = [](char soort) {
    return [=]() -> std::unique_ptr<TQ4AbstractTraProgDirPerOptForm> {
      auto d = std::make_unique<TQ4VerjProgDirOptDlg>();
      d->ZetLijstSoort(soort);
      return d;
    };
  };
  return {
      {"transit list", lijst('T', true)},
      {"progression list", lijst('S', true)},
      {"direction list", lijst('P', true)},
      {"transit moment", lijst('T', false)},
      {"progression birthdays", verjaardag('S')},
      {"direction birthdays", verjaardag('P')},
      {"circular graphic ephemeris",
       [] { return std::unique_ptr<TQ4AbstractTraProgDirPerOptForm>(new TQ4PerTraRondTekOptDlg); }},
  };
}

// Although clicking everything sets Gewijzigd in every dialog, Cancel must leave the whole
// snapshot equal.
TEST_F(TraProgDirOptDlgTest, CancelInEveryDialogChangesNothing) {
  for (const TDialoogGeval& g : Dialogen()) {
    SCOPED_TRACE(g.naam);
    const TKeuzes voor = TKeuzes::Nu();
    auto dlg = g.maak();
    bool gewijzigd = false;
    EXPECT_FALSE(Toon(*dlg, [&](TQ4AbstractTraProgDirPerOptForm& d) {
      KlikAlles(d);
      gewijzigd = d.Gewijzigd();
    }, false));
    EXPECT_TRUE(gewijzigd);
    EXPECT_TRUE(TKeuzes::Nu() == voor);
  }
}

TEST_F(TraProgDirOptDlgTest, EveryDialogShowsItsKindsObjectsFromTheSettings) {
  struct Geval {
    char soort;
    int rijen;
    const char* titel;
    const char* label;
  };
  // Rows map to object numbers, not to indices: in the 19-row progression list rows 0 to 13 are
  // objects 1 to 14, row 14 is 23 and row 17 is 24.
  Instellingen.SekProgObj[24] = true;   // cusp 11, the 18th row of the progression list
  Instellingen.PrimDirObj[2] = false;   // the Moon
  for (const Geval& g : {Geval{'T', 13, "OptiesVoorTransits", "Transitplaneten"},
                         Geval{'S', 19, "OptiesVoorProg", "Progressieplaneten"},
                         Geval{'P', 19, "OptiesVoorDir", "Direktieplaneten"}}) {
    SCOPED_TRACE(g.soort);
    TQ4TraProgDirPerOptForm dlg;
    dlg.ZetLijstSoort(g.soort, true);
    Toon(dlg, [&](TQ4AbstractTraProgDirPerOptForm& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), Vertaal(g.titel));
      EXPECT_EQ(d.ObjectLabel()->text().toStdString(), Vertaal(g.label) + ":");
      ASSERT_EQ(d.ObjectLijst()->count(), g.rijen);
      for (int r = 0; r < g.rijen; ++r) {
        const int o = d.ObjectVanRij(r);
        // The expected check state comes from the array of the dialog's own kind.
        const bool aan = g.soort == 'T' ? Instellingen.TraObj[o]
                         : g.soort == 'S' ? Instellingen.SekProgObj[o] : Instellingen.PrimDirObj[o];
        EXPECT_EQ(d.ObjectLijst()->item(r)->checkState() == Qt::Checked, aan) << "object " << o;
      }
    }, false);
  }
  TQ4TraProgDirPerOptForm s;
  s.ZetLijstSoort('S', true);
  EXPECT_EQ(s.ObjectVanRij(0), 1);
  EXPECT_EQ(s.ObjectVanRij(13), 14);   // Ascendant
  EXPECT_EQ(s.ObjectVanRij(14), 23);   // MC
  EXPECT_EQ(s.ObjectVanRij(17), 24);   // cusp 11
}

TEST_F(TraProgDirOptDlgTest, OKWritesTheChoicesBack) {
  // The defaults are assumed: row 4 (object 5) starts checked and row 1 (object 2) unchecked, so
  // flipping both shows a write-back in each direction.
  ASSERT_TRUE(Instellingen.TraObj[5]);
  ASSERT_FALSE(Instellingen.TraObj[2]);
  TQ4TraProgDirPerOptForm tra;
  tra.ZetLijstSoort('T', true);
  EXPECT_TRUE(Toon(tra, [](TQ4AbstractTraProgDirPerOptForm& d) {
    auto& f = static_cast<TQ4TraProgDirPerOptForm&>(d);
    f.ObjectLijst()->item(4)->setCheckState(Qt::Unchecked);   // Mars
    f.ObjectLijst()->item(1)->setCheckState(Qt::Checked);     // the Moon
    f.MineurBox()->setChecked(true);
    f.IntredeBox()->setChecked(true);
  }, true));
  EXPECT_TRUE(tra.Gewijzigd());
  EXPECT_FALSE(Instellingen.TraObj[5]);
  EXPECT_TRUE(Instellingen.TraObj[2]);
  EXPECT_TRUE(Instellingen.tsMineure);
  EXPECT_TRUE(Instellingen.tsIntrede);
  // The transit objects are the ones the circular graphic ephemeris edits too.
  TQ4PerTraRondTekOptDlg rond;
  // The circular graphic ephemeris reads TraObj too, so the Mars row that was just unchecked shows
  // unchecked there.
  Toon(rond, [](TQ4AbstractTraProgDirPerOptForm& d) {
    EXPECT_EQ(d.ObjectLijst()->item(4)->checkState(), Qt::Unchecked);
  }, false);

  // Hidden cusp and ingress boxes keep their settings.
  const bool kuspen = Instellingen.tsKuspen;
  // With cusps hidden, toggling the invisible box leaves tsKuspen as it was; row 17 writes
  // PrimDirObj[24] only, and SekProgObj[24] stays false.
  TQ4TraProgDirPerOptForm dir;
  dir.ZetLijstSoort('P', false);
  EXPECT_TRUE(Toon(dir, [](TQ4AbstractTraProgDirPerOptForm& d) {
    auto& f = static_cast<TQ4TraProgDirPerOptForm&>(d);
    EXPECT_FALSE(f.KuspenBox()->isVisible());
    EXPECT_FALSE(f.IntredeBox()->isVisible());
    EXPECT_TRUE(f.MajeurBox()->isVisible());
    f.KuspenBox()->toggle();
    f.ObjectLijst()->item(17)->setCheckState(Qt::Checked);   // cusp 11
  }, true));
  EXPECT_EQ(Instellingen.tsKuspen, kuspen);
  EXPECT_TRUE(Instellingen.PrimDirObj[24]);
  EXPECT_FALSE(Instellingen.SekProgObj[24]);

  // The cleared range shows as 0 to 100. With the end at 32, a start of 40 is held at 32, and the
  // later 30 is kept, giving 30 to 32.
  TQ4VerjProgDirOptDlg verj;
  verj.ZetLijstSoort('S');
  EXPECT_TRUE(Toon(verj, [](TQ4AbstractTraProgDirPerOptForm& d) {
    auto& f = static_cast<TQ4VerjProgDirOptDlg&>(d);
    EXPECT_EQ(f.VanEdit()->value(), 0);
    EXPECT_EQ(f.TotEdit()->value(), 100);
    f.TotEdit()->setValue(32);
    f.VanEdit()->setValue(40);   // beyond the end of the range: held at it
    f.VanEdit()->setValue(30);
  }, true));
  EXPECT_EQ(VerjaardagBereik.Van, 30);
  EXPECT_EQ(VerjaardagBereik.Tot, 32);
}

// OK alone counts as no change: Gewijzigd stays false and every setting is equal to the snapshot.
TEST_F(TraProgDirOptDlgTest, OKWithoutAClickIsNoChange) {
  const TKeuzes voor = TKeuzes::Nu();
  TQ4TraProgDirPerOptForm dlg;
  dlg.ZetLijstSoort('S', true);
  EXPECT_TRUE(Toon(dlg, [](TQ4AbstractTraProgDirPerOptForm&) {}, true));
  EXPECT_FALSE(dlg.Gewijzigd());
  EXPECT_TRUE(TKeuzes::Nu() == voor);
}

}  // namespace
}  // namespace orvan
