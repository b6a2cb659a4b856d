#pragma once
// What every problem-page test starts from: the program's own page table, fresh, under the default
// number and date settings and the real clock; a page is opened as the index opens it.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "runtime/page/page.h"
#include "runtime/value/clock.h"
#include "runtime/value/settings.h"
#include "shell/registry.h"
#include "support/print_qstring.h"

namespace problemtest {

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override { fresh(); }

  static forms::Page& open(QStringView name) {
    forms::Page& page = textbook::pages().instance(name);
    page.show();
    return page;
  }

 private:
  static void fresh() {
    textbook::resetPages();
    forms::setSettings(forms::Settings{});
    forms::setClock({});
  }
};

}  // namespace problemtest
