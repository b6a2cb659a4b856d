/*
 * Makes itself the current dialogs when constructed and puts the earlier ones back when destroyed,
 * so nested instances must end in reverse order.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace testkit {

ScriptedDialogs::ScriptedDialogs() : before_(forms::setDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() { forms::setDialogs(before_); }

void ScriptedDialogs::message(const QString& prompt) {
  messages << prompt;
  if (whileOpen) whileOpen();
}

QString ScriptedDialogs::input(const QString& prompt) {
  prompts << prompt;
  // Runs before the queue is checked, so the callback can still supply this prompt's answer.
  if (whileOpen) whileOpen();
  if (answers_.empty()) {
    ADD_FAILURE() << "InputBox without a scripted answer: " << prompt.toStdString();
    return {};
  }
  const QString next = answers_.front();
  answers_.pop_front();
  return next;
}

void ScriptedDialogs::error(int number, const QString& text) {
  errors.push_back({number, text});
  if (whileOpen) whileOpen();
}

}  // namespace testkit
