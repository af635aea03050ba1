#pragma once
// The preferences frame: one page per group of settings, a list of the pages, and a drop-down list
// of topics each of which shows the page that holds its setting. The pages' values are copied from
// a settings record when the frame is loaded and back only when the dialog's OK asks for it.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "shell/Instellingen.h"

class QComboBox;
class QLabel;
class QListWidget;
class QStackedWidget;

namespace orvan {

class TVoorkeurPagina;
class TAspDefPagina;

class TFQ5Voorkeuren : public QWidget {
  Q_OBJECT

 public:
  // A topic of the drop-down list and the page that holds it.
  struct TOnderwerp {
    const char* sleutel;
    const char* pagina;
  };
  static const std::vector<TOnderwerp>& Onderwerpen();

  explicit TFQ5Voorkeuren(QWidget* parent = nullptr);

  void Laad(const TInstellingen& s);
  // Every page's value fields; on the first fault its page is shown with the field focused.
  bool Controleer();
  void Bewaar(TInstellingen& s) const;
  void Labels();

  void KiesPagina(int i);
  void KiesOnderwerp(int i);
  int HuidigePagina() const;
  std::int32_t HelpContext() const;

  int AantalPaginas() const { return static_cast<int>(paginas_.size()); }
  TVoorkeurPagina* Pagina(int i) const { return paginas_[static_cast<std::size_t>(i)]; }
  TVoorkeurPagina* Pagina(const char* naam) const;
  int PaginaIndex(const char* naam) const;
  TAspDefPagina* AspDef() const { return aspDef_; }
  QComboBox* OnderwerpBox() const { return onderwerpBox_; }
  QListWidget* PaginaLijst() const { return paginaLijst_; }

 signals:
  // The page shown changed; its help context.
  void PaginaGewisseld(std::int32_t help);

 private:
  QLabel* onderwerpLabel_;
  QComboBox* onderwerpBox_;
  QListWidget* paginaLijst_;
  QStackedWidget* stapel_;
  std::vector<TVoorkeurPagina*> paginas_;
  TAspDefPagina* aspDef_;
};

}  // namespace orvan
