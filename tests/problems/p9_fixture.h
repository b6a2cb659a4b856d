#pragma once
// A fresh page table for every test, fixed number and date settings, and the steps a user takes:
// open a problem page, leave it for the index and come back.

#include <gtest/gtest.h>

#include <QString>

#include "runtime/page/page.h"
#include "runtime/value/clock.h"
#include "runtime/value/settings.h"
#include "shell/navigation.h"
#include "shell/registry.h"

namespace p9 {

class ProblemPageTest : public testing::Test {
 protected:
  void SetUp() override {
    textbook::resetPages();
    forms::setSettings(forms::Settings{});
  }
  void TearDown() override {
    textbook::resetPages();
    forms::setClock({});
    forms::setSettings(forms::Settings{});
  }

  static forms::Page& open(QStringView name) {
    forms::Page& page = textbook::pages().instance(name);
    page.show();
    return page;
  }

  // Back to the index with the page's own back button, then the page again from the index.
  static void visitIndex(forms::Page& page, QStringView backButton) {
    page.button(backButton).click();
    EXPECT_FALSE(page.isVisible());
    forms::Page& index = textbook::pages().instance(u"Form5");
    EXPECT_TRUE(index.isVisible());
    textbook::goToPage(index, page.name());
    EXPECT_TRUE(page.isVisible());
  }
};

}  // namespace p9
