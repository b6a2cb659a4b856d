#pragma once
// The textbook as the reader meets it: the program's own page table, fresh for every test, with
// dialogs answered by script so that any error a handler reports is seen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>
#include <ostream>

#include "support/keys.h"
#include "runtime/page/page.h"
#include "shell/registry.h"
#include "support/scripted_dialogs.h"
#include "support/print_qstring.h"

namespace shelltest {

inline forms::Page& page(QStringView name) { return textbook::pages().instance(name); }

// The run's start: the title page shown, nothing else made.
inline forms::Page& start() {
  forms::Page& first = page(u"Form1");
  first.show();
  return first;
}

inline void click(QStringView pageName, QStringView button) { page(pageName).button(button).click(); }

// The pages made so far whose windows are visible.
inline QStringList visiblePages() {
  QStringList shown;
  for (const QString& name : textbook::pageNames())
    if (textbook::pages().created(name) && page(name).isVisible()) shown << name;
  return shown;
}

// Every visible top-level window, pages or not.
inline int visibleWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
  return n;
}

inline QString focusName(forms::Page& p) {
  QWidget* w = p.window()->focusWidget();
  return w ? w->objectName() : QString();
}

// A key pressed and released on the control that has the page's focus.
inline void press(forms::Page& p, int key) {
  QWidget* target = p.window()->focusWidget();
  ASSERT_NE(target, nullptr) << p.name().toStdString() << " has no focus";
  testkit::press(target, key);
}

class Shell : public ::testing::Test {
 protected:
  void SetUp() override { textbook::resetPages(); }
  void TearDown() override {
    for (const auto& e : dialogs.errors) ADD_FAILURE() << "error " << e.number << ": " << e.text.toStdString();
    textbook::resetPages();
  }

  testkit::ScriptedDialogs dialogs;
};

}  // namespace shelltest
