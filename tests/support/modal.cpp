/*
 * Polls with chained 10 ms single-shot timers until a modal widget is active, then hands it to the
 * answer or records a failure.
 */
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace testkit {

namespace {

void poll(QObject* scope, const std::function<void(QWidget*)>& answer, QElapsedTimer waited, int patienceMs) {
  QTimer::singleShot(10, scope, [scope, answer, waited, patienceMs] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      answer(modal);
    } else if (waited.elapsed() > patienceMs) {
      ADD_FAILURE() << "no modal dialog opened";
    } else {
      // The started timer travels along by value, so patience counts from onModal.
      poll(scope, answer, waited, patienceMs);
    }
  });
}

}  // namespace

void onModal(QObject* scope, std::function<void(QWidget*)> answer, int patienceMs) {
  QElapsedTimer waited;
  waited.start();
  poll(scope, answer, waited, patienceMs);
}

}  // namespace testkit
