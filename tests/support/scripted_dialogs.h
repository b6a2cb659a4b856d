#pragma once
// Dialogs answered by script: installed for its lifetime, it answers InputBox from a queue and
// records every prompt, message and error shown.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "runtime/dialogs/dialogs.h"

namespace testkit {

class ScriptedDialogs : public forms::Dialogs {
 public:
  struct Error {
    int number;
    QString text;
  };

  ScriptedDialogs();
  ~ScriptedDialogs() override;

  // An answer typed and confirmed with OK; Cancel gives the same empty text as OK on nothing.
  void answer(const QString& text) { answers_.push_back(text); }
  void cancel() { answers_.push_back(QString()); }

  // Runs while a dialog "waits" for its answer, as the user's time in the dialog would.
  std::function<void()> whileOpen;

  QStringList prompts;   // every InputBox prompt, in order
  QStringList messages;  // every MsgBox prompt, in order
  std::vector<Error> errors;

  void message(const QString& prompt) override;
  QString input(const QString& prompt) override;
  void error(int number, const QString& text) override;

 private:
  std::deque<QString> answers_;
  forms::Dialogs* before_;
};

}  // namespace testkit
