#pragma once
// The runtime's dialogs (MsgBox, InputBox, the run-time error box) behind one small interface,
// so that the program shows real modal Qt dialogs and tests answer them by script.

#include <QString>

namespace forms {

// The title every dialog of the runtime shows.
QString applicationTitle();

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message with an OK button only and no icon.
  virtual void message(const QString& prompt) = 0;
  // An empty entry field with OK and Cancel; Cancel gives an empty text.
  virtual QString input(const QString& prompt) = 0;
  // The report of a run-time error that a handler raised.
  virtual void error(int number, const QString& text) = 0;
};

// The dialogs in use: the modal Qt dialogs unless a test has installed its own.
Dialogs& dialogs();
// Installs `replacement` (nullptr restores the Qt dialogs); returns what was installed before.
Dialogs* setDialogs(Dialogs* replacement);

void MsgBox(const QString& prompt);
QString InputBox(const QString& prompt);

}  // namespace forms
