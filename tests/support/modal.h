#pragma once
// Drives a real modal dialog from inside its own event loop, as a reader would answer it.

#include <functional>

class QObject;
class QWidget;

namespace testkit {

// Runs `answer` on the modal dialog as soon as one is open (checked from a timer, so that the
// dialog's own loop is running); gives up after `patienceMs`, reporting a test failure. Nothing
// runs once `scope` is gone.
void onModal(QObject* scope, std::function<void(QWidget*)> answer, int patienceMs = 5000);

}  // namespace testkit
