#pragma once
// For tests of modal dialogs: runs `actie` on the modal dialog as soon as its message loop runs.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace orvan::test {

// The watchers that still wait for their modal window. A watcher whose window never came (a command
// that gave up) must not act on the window of the next test, on a fixture that no longer exists:
// the test main stops them all at the end of every test.
inline std::vector<QPointer<QTimer>>& ModaleWachters() {
  static std::vector<QPointer<QTimer>> wachters;
  return wachters;
}
inline void StopModaleWachters() {
  for (const QPointer<QTimer>& t : ModaleWachters()) delete t.data();
  ModaleWachters().clear();
}

// Calls `actie` with the active modal widget (nullptr when none appeared) once the next modal
// message loop is running. The action must close the dialog.
inline void BijModaalVenster(std::function<void(QWidget*)> actie) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  auto pogingen = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, actie, pogingen] {
    QWidget* modaal = QApplication::activeModalWidget();
    if (!modaal && ++*pogingen < 500) return;
    timer->stop();
    timer->deleteLater();
    actie(modaal);
  });
  ModaleWachters().push_back(timer);
  timer->start();
}

// Calls `actie` on the modal dialog of class T once it shows; a modal window of another class
// that shows first is closed instead. The flag tells, once the dialog has closed, whether a T was
// seen.
template <class T>
std::shared_ptr<bool> BijModaalDialoog(std::function<void(T&)> actie) {
  auto gezien = std::make_shared<bool>(false);
  BijModaalVenster([gezien, actie](QWidget* w) {
    auto* dlg = qobject_cast<T*>(w);
    if (!dlg) {
      if (w) w->close();
      return;
    }
    *gezien = true;
    actie(*dlg);
  });
  return gezien;
}

}  // namespace orvan::test
