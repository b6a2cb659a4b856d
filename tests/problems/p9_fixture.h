#pragma once
// The steps a user takes between a problem page and the index: leave the page and come back.

#include <QString>

#include "page_test.h"
#include "shell/navigation.h"

namespace p9 {

class ProblemPageTest : public problemtest::PageTest {
 protected:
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
