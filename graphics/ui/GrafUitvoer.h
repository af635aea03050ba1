#pragma once
// The graphic output window: one drawing object shown full screen, borderless and maximised, with
// a right-click menu: print (F7), copy to the clipboard (Ctrl+Insert), save to a file (F8), help
// (F1) at the window's help context, and exit (Esc). While the picture is being drawn the window
// is busy: the hourglass shows, print, copy and save are greyed, and Esc stops the drawing between
// its steps and closes the window.

#include <QDialog>
#include <QImage>
#include <cstdint>

class QAction;
class QMenu;

namespace orvan {

class TTekenObjekt;

class TGrafUitvoerForm : public QDialog {
  Q_OBJECT

 public:
  explicit TGrafUitvoerForm(QWidget* parent = nullptr);
  ~TGrafUitvoerForm() override;

  // The drawing object to show (not owned) and the help context.
  void ZetTekening(TTekenObjekt* tekening);
  TTekenObjekt* Tekening() const { return tekening_; }
  std::int32_t HelpContext() const { return helpContext_; }
  void ZetHelpContext(std::int32_t kontekst) { helpContext_ = kontekst; }

  // Shows the window maximised and modally; the result of QDialog::exec.
  int ToonModaal();
  // Shows the window without modality and processes messages until it is hidden (for pictures
  // that animate or follow the mouse).
  void ToonEnWacht();

  // Busy on: hourglass, print, copy and save greyed, pending messages processed. Derived windows
  // extend it.
  virtual void ZetBezig(bool bezig);
  bool Bezig() const { return bezig_; }

  // Draws the object into the window's image now: background, Teken, busy off also on failure.
  // Derived windows extend it to update what they show over the picture.
  virtual void Teken();
  const QImage& Beeld() const { return beeld_; }

  void AfdrukkenClick();
  void KopieerClick();
  void BewaarClick();
  void HelpClick();
  // Stops a running drawing, then closes with "cancel".
  void SluitClick();

  // Captions and hint from the language table; called on every showing.
  void Labels();

  QMenu* PopupMenu() const { return menu_; }
  QAction* AfdrukActie() const { return afdrukActie_; }
  QAction* KopieActie() const { return kopieActie_; }
  QAction* BewaarActie() const { return bewaarActie_; }
  QAction* HelpActie() const { return helpActie_; }
  QAction* SluitActie() const { return sluitActie_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void PlanTekening();
  void Maximaliseer();

  TTekenObjekt* tekening_ = nullptr;
  std::int32_t helpContext_ = 0;
  bool bezig_ = false;
  bool gepland_ = false;
  QImage beeld_;
  QMenu* menu_;
  QAction* afdrukActie_;
  QAction* kopieActie_;
  QAction* bewaarActie_;
  QAction* helpActie_;
  QAction* sluitActie_;
};

}  // namespace orvan
