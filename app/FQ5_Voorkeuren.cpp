/*
 * Builds the preferences frame from a stack of setting pages, a list whose rows match the stack
 * indices, and a topic drop-down in which each entry names the page that holds its setting. A
 * click on a list row or a topic ends in KiesPagina, which keeps the list, the stack and the
 * drop-down in step under signal blockers and emits the shown page's help context. Laad and Bewaar
 * pass the settings record to every page in vector order, and Controleer walks the pages until one
 * fails. Labels fills all captions from language keys, so it needs the empty items the constructor
 * adds first.
 */
#include "app/FQ5_Voorkeuren.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <cstring>

#include "shell/LangUtils.h"
#include "app/AspDefPagina.h"
#include "app/VoorkeurPaginas.h"

namespace orvan {

// Topics find their page by its object name, and several topics may share one page (four lead to
// "Tekening"). A topic's index here is its index in the drop-down.
const std::vector<TFQ5Voorkeuren::TOnderwerp>& TFQ5Voorkeuren::Onderwerpen() {
  static const std::vector<TOnderwerp> onderwerpen = {
      {TaalSleutel("VKAchtergrondGrafSch"), "GrafAchtergrond"},
      {TaalSleutel("VKAspektenDef"), "AspDef"},
      {TaalSleutel("VKAspektenOp"), "Tekening"},
      {TaalSleutel("VKBerekeningen"), "Berekeningen"},
      {TaalSleutel("VKBreedteFak"), "Orbs"},
      {TaalSleutel("VKDatumformaat"), "Datumformaat"},
      {TaalSleutel("VKGevPtnBerek"), "GevPtn"},
      {TaalSleutel("VKGevPtnTek"), "Tekening"},
      {TaalSleutel("VKGewichten"), "Gewichten"},
      {TaalSleutel("VKGrafAfdruk"), "GrafAfdruk"},
      {TaalSleutel("VKHuizenOpTek"), "Tekening"},
      {TaalSleutel("VKHuizensys"), "Berekeningen"},
      {TaalSleutel("VKKleurenAsp"), "AspDef"},
      {TaalSleutel("VKKleurenPlaEnz"), "Kleur"},
      {TaalSleutel("VKKnoop"), "Berekeningen"},
      {TaalSleutel("VKKomposiet"), "Berekeningen"},
      {TaalSleutel("VKMidpOrbs"), "Orbs"},
      {TaalSleutel("VKOrbsOrvanAsp"), "AspDef"},
      {TaalSleutel("VKOrbsTraMidp"), "Orbs"},
      {TaalSleutel("VKPersInfo"), "PersInfo"},
      {TaalSleutel("VKPlanetenTek"), "Tekening"},
      {TaalSleutel("VKPrimDirBerek"), "Berekeningen"},
      {TaalSleutel("VKTekening"), "Tekening"},
      {TaalSleutel("VKTekstuitvoer"), "TekstAfdruk"},
      {TaalSleutel("VKSymbolenTekPla"), "Symbolen"},
      {TaalSleutel("VKSymbolenAsp"), "AspDef"},
  };
  return onderwerpen;
}

TFQ5Voorkeuren::TFQ5Voorkeuren(QWidget* parent)
    : QWidget(parent),
      onderwerpLabel_(new QLabel(this)),
      onderwerpBox_(new QComboBox(this)),
      paginaLijst_(new QListWidget(this)),
      stapel_(new QStackedWidget(this)),
      aspDef_(new TAspDefPagina) {
  setObjectName("FQ5Voorkeuren");
  onderwerpBox_->setObjectName("OnderwerpBox");
  paginaLijst_->setObjectName("PaginaLijst");
  onderwerpLabel_->setBuddy(onderwerpBox_);
  onderwerpBox_->setMaxVisibleItems(30);
  // This order fixes the stack and list indices, with aspDef_ at index 2. The pages get no parent
  // here; addWidget below places them in the stack.
  paginas_ = {new TBerekeningenPagina, new TGevPtnPagina,      aspDef_,
              new TKleurPagina,        new TOrbsPagina,        new TGewichtenPagina,
              new TTekeningPagina,     new TSymbolenPagina,    new TGrafAchtergrondPagina,
              new TDatumformaatPagina, new TPersInfoPagina,    new TGrafAfdrukPagina,
              new TTekstAfdrukPagina};
  // Empty items, one per topic and one per page, that Labels later fills by index, so the counts
  // must match.
  for (std::size_t i = 0; i < Onderwerpen().size(); ++i) onderwerpBox_->addItem(QString());
  for (TVoorkeurPagina* p : paginas_) {
    stapel_->addWidget(p);
    paginaLijst_->addItem(QString());
  }

  auto* l = new QGridLayout(this);
  l->addWidget(onderwerpLabel_, 0, 0);
  l->addWidget(onderwerpBox_, 0, 1);
  l->addWidget(paginaLijst_, 1, 0);
  l->addWidget(stapel_, 1, 1);
  l->setColumnStretch(1, 1);
  l->setRowStretch(1, 1);

  connect(paginaLijst_, &QListWidget::currentRowChanged, this, [this](int i) { KiesPagina(i); });
  connect(onderwerpBox_, &QComboBox::activated, this, [this](int i) { KiesOnderwerp(i); });
  Labels();
  // Shows page 0, and the drop-down then moves to the topic whose key equals that page's title
  // key.
  KiesPagina(0);
}

TVoorkeurPagina* TFQ5Voorkeuren::Pagina(const char* naam) const {
  const int i = PaginaIndex(naam);
  return i < 0 ? nullptr : Pagina(i);
}

int TFQ5Voorkeuren::PaginaIndex(const char* naam) const {
  for (std::size_t i = 0; i < paginas_.size(); ++i)
    if (paginas_[i]->objectName() == QLatin1String(naam)) return static_cast<int>(i);
  return -1;
}

void TFQ5Voorkeuren::KiesPagina(int i) {
  if (i < 0 || i >= AantalPaginas()) return;
  {
    // Without the blocker, setCurrentRow would fire currentRowChanged and run KiesPagina again.
    const QSignalBlocker stil(paginaLijst_);
    paginaLijst_->setCurrentRow(i);
  }
  stapel_->setCurrentIndex(i);
  // The drop-down shows a topic of the page: the one chosen, else the page's own title.
  const auto& lijst = Onderwerpen();
  const int k = onderwerpBox_->currentIndex();
  // A chosen topic stays in the box while it belongs to page i. For example, "VKHuizensys" keeps
  // showing on "Berekeningen". Otherwise the first topic whose key string equals the page's title
  // key is shown, and if none matches, the box keeps its old entry.
  if (k < 0 || PaginaIndex(lijst[static_cast<std::size_t>(k)].pagina) != i) {
    for (std::size_t j = 0; j < lijst.size(); ++j)
      if (std::strcmp(lijst[j].sleutel, Pagina(i)->TitelSleutel()) == 0) {
        const QSignalBlocker stil(onderwerpBox_);
        onderwerpBox_->setCurrentIndex(static_cast<int>(j));
        break;
      }
  }
  emit PaginaGewisseld(HelpContext());
}

void TFQ5Voorkeuren::KiesOnderwerp(int i) {
  if (i < 0 || i >= static_cast<int>(Onderwerpen().size())) return;
  {
    const QSignalBlocker stil(onderwerpBox_);
    onderwerpBox_->setCurrentIndex(i);
  }
  // An unknown page name gives -1, which KiesPagina ignores, so only the box changes.
  KiesPagina(PaginaIndex(Onderwerpen()[static_cast<std::size_t>(i)].pagina));
}

int TFQ5Voorkeuren::HuidigePagina() const { return stapel_->currentIndex(); }

std::int32_t TFQ5Voorkeuren::HelpContext() const {
  const int i = HuidigePagina();
  // An empty stack reports -1, which gives help context 0.
  return i < 0 ? 0 : Pagina(i)->HelpContext();
}

void TFQ5Voorkeuren::Laad(const TInstellingen& s) {
  for (TVoorkeurPagina* p : paginas_) p->Laad(s);
}

bool TFQ5Voorkeuren::Controleer() {
  const int vorige = HuidigePagina();
  for (int i = 0; i < AantalPaginas(); ++i) {
    // The page at fault is in front when its message shows, with the field focused.
    KiesPagina(i);
    if (!Pagina(i)->Controleer()) return false;
  }
  KiesPagina(vorige);
  return true;
}

void TFQ5Voorkeuren::Bewaar(TInstellingen& s) const {
  for (TVoorkeurPagina* p : paginas_) p->Bewaar(s);
}

void TFQ5Voorkeuren::Labels() {
  onderwerpLabel_->setText(VkTekst(TaalSleutel("Onderwerp")));
  for (std::size_t i = 0; i < Onderwerpen().size(); ++i)
    onderwerpBox_->setItemText(static_cast<int>(i), VkTekst(Onderwerpen()[i].sleutel));
  for (int i = 0; i < AantalPaginas(); ++i) {
    paginaLijst_->item(i)->setText(VkTekst(Pagina(i)->TitelSleutel()));
    Pagina(i)->Labels();
  }
  // The list is as wide as its longest translated title plus 24 pixels, so it is recomputed on
  // every language change.
  paginaLijst_->setFixedWidth(paginaLijst_->sizeHintForColumn(0) + 24);
}

}  // namespace orvan
