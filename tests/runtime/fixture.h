#pragma once
// Fixture pages for the runtime's tests: descriptions under tests/runtime/fixtures/.

#include <QString>
#include <functional>
#include <memory>

#include "runtime/page/page.h"

namespace testkit {

inline QString fixtureDir() { return QStringLiteral(TEXTBOOK_SOURCE_DIR "/tests/runtime/fixtures/"); }

inline forms::PageSource fixture(const QString& file) {
  forms::PageSource s = forms::PageSource::file(fixtureDir() + file);
  s.resourceRoot = fixtureDir();
  return s;
}

// A page described by `text`, with no handlers of its own.
inline std::unique_ptr<forms::Page> pageFromText(const QString& name, const QString& text) {
  return std::make_unique<forms::Page>(name, forms::PageSource::fromText(text, name + QStringLiteral(".page")));
}

}  // namespace testkit
