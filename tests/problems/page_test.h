#pragma once
// What every problem-page test starts from: the program's own page table with no page made and the
// runtime fresh (default number and date settings, the real clock); a page is opened as the index
// opens it.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "runtime/context.h"
#include "runtime/page/page.h"
#include "runtime/value/clock.h"
#include "runtime/value/settings.h"
#include "shell/registry.h"
#include "support/print_qstring.h"

namespace problemtest {

class PageTest : public ::testing::Test {
 protected:
  // Reset in the constructor and the destructor, around a derived fixture's own members: its
  // scripted dialogs are installed after the first reset and gone before the last.
  PageTest() { forms::runtime::reset(); }
  ~PageTest() override { forms::runtime::reset(); }

  static forms::Page& open(QStringView name) {
    forms::Page& page = textbook::pages().instance(name);
    page.show();
    return page;
  }
};

}  // namespace problemtest
