#pragma once
// How a page's unit joins the textbook: `TEXTBOOK_PAGE(Form6)` after the class, in its own .cpp.
// The fixed page table (shell/registry.h) takes each page's factory from here, so no central
// file has to name every page class.

#include <memory>

#include "runtime/page/page.h"

namespace textbook {

using PageFactory = std::unique_ptr<forms::Page> (*)();

// Records the factory of the page `name`; called while the program starts, before main.
bool registerPage(const char* name, PageFactory make);
// The factory recorded for `name`, or nullptr.
PageFactory registeredPage(QStringView name);

}  // namespace textbook

#define TEXTBOOK_PAGE(PageClass)                                                   \
  namespace {                                                                      \
  [[maybe_unused]] const bool PageClass##_registered = ::textbook::registerPage(   \
      #PageClass, []() -> std::unique_ptr<forms::Page> { return std::make_unique<PageClass>(); }); \
  }
