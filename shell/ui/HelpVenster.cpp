/*
 * Finds and shows the help pages. HelpPagina maps a topic to an HTML file under help/<language>/
 * in the program folder and falls back to index.html. One window, held in `helpVenster`, displays
 * the page. StartHelpVenster creates that window and registers a shower with ZetHelpToner;
 * StopHelpVenster unregisters it before destroying the window, so the registered lambda never
 * reaches a freed window.
 */
#include "shell/ui/HelpVenster.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <cctype>
#include <filesystem>
#include <memory>

#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"

namespace orvan {

namespace {

std::unique_ptr<THelpVensterForm> helpVenster;

bool Bestaat(const std::string& pad) {
  std::error_code ec;
  return std::filesystem::is_regular_file(pad, ec);
}

// A keyword names a page only when it is a plain file name.
bool IsPaginaNaam(const std::string& s) {
  // Letters, digits, '-' and '_' only, at most 100 characters, so the name stays a single file
  // name inside the help folder.
  if (s.empty() || s.size() > 100) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
  return true;
}

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

}  // namespace

std::string HelpMap() { return ProgrammaMap() + "help/" + TaalNaam(HuidigeTaal) + "/"; }

std::string HelpPagina(const THelpOnderwerp& onderwerp) {
  const std::string map = HelpMap();
  std::string naam;
  // A keyword takes precedence over the number. With keyword "a/b" and context 12 the result is
  // index.html, not 12.html.
  if (!onderwerp.sleutel.empty()) {
    if (IsPaginaNaam(onderwerp.sleutel)) naam = onderwerp.sleutel;
  } else if (onderwerp.kontekst > 0) {
    naam = std::to_string(onderwerp.kontekst);
  }
  if (!naam.empty() && Bestaat(map + naam + ".html")) return map + naam + ".html";
  if (Bestaat(map + "index.html")) return map + "index.html";
  // An empty result means neither the topic page nor index.html exists; Toon then shows nothing.
  return {};
}

THelpVensterForm::THelpVensterForm(QWidget* parent)
    : QDialog(parent),
      browser_(new QTextBrowser(this)),
      terugBtn_(new QPushButton(this)),
      inhoudBtn_(new QPushButton(this)),
      sluitBtn_(new QPushButton(this)) {
  setObjectName("HelpVensterForm");
  browser_->setObjectName("HelpBrowser");
  // Links are followed inside the browser rather than handed to the desktop.
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  terugBtn_->setObjectName("TerugBtn");
  inhoudBtn_->setObjectName("InhoudBtn");
  sluitBtn_->setObjectName("SluitBtn");
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(terugBtn_);
  knoppen->addWidget(inhoudBtn_);
  knoppen->addStretch(1);
  knoppen->addWidget(sluitBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(knoppen);
  layout->addWidget(browser_);
  resize(720, 560);
  connect(terugBtn_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  // The back button is enabled only while the browser has history to go back to.
  connect(browser_, &QTextBrowser::backwardAvailable, terugBtn_, &QPushButton::setEnabled);
  // Topic 0 resolves to index.html, the contents page.
  connect(inhoudBtn_, &QPushButton::clicked, this, [this] { Toon(THelpOnderwerp(0)); });
  connect(sluitBtn_, &QPushButton::clicked, this, &QDialog::close);
  terugBtn_->setEnabled(false);
  // The help can be asked from any modal dialog; it stays usable above it.
  setWindowModality(Qt::ApplicationModal);
}

void THelpVensterForm::Labels() {
  setWindowTitle(QStringLiteral("Orvan - ") + T("Help"));
  terugBtn_->setText(T("Terug"));
  inhoudBtn_->setText(T("Inhoud"));
  sluitBtn_->setText(T("SluitVenster"));
}

void THelpVensterForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Labels();
}

bool THelpVensterForm::Toon(const THelpOnderwerp& onderwerp) {
  const std::string pagina = HelpPagina(onderwerp);
  // Returns false and leaves the window as it was when there is no page; the registered shower
  // passes this result on.
  if (pagina.empty()) return false;
  // Captions are refreshed on every showing as well as on a language change.
  Labels();
  pagina_ = pagina;
  browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(pagina)));
  show();
  raise();
  activateWindow();
  return true;
}

void StartHelpVenster() {
  // Created only once; later calls reuse the existing window.
  if (!helpVenster) helpVenster = std::make_unique<THelpVensterForm>();
  // The lambda checks `helpVenster`, so a call after StopHelpVenster returns false instead of
  // touching a freed window.
  ZetHelpToner([](const THelpOnderwerp& o) { return helpVenster && helpVenster->Toon(o); });
}

void StopHelpVenster() {
  // The shower is cleared before the window is destroyed.
  ZetHelpToner({});
  helpVenster.reset();
}

}  // namespace orvan
