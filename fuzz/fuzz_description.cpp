// Bytes as a page description. DescriptionError is the expected answer to malformed input; anything
// else escaping, or a sanitizer report, is a fault. What was read is walked through the block
// accessors the page loader uses.

#include <QString>
#include <cstdint>

#include "runtime/description/description.h"
#include "runtime/page/kinds.h"
#include "support.h"

using namespace forms;

namespace {

void walk(const Block& block) {
  for (const auto& [name, property] : block.properties) {
    block.whole(name, 0);
    block.text(name);
    block.colour(name, 0);
    block.truth(name, false);
    block.lineOf(name);
  }
  block.font();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  try {
    const Description d = parseDescription(text, QStringLiteral("fuzz.page"), kindRules());
    walk(d.page);
    for (const Block& control : d.controls) walk(control);
  } catch (const DescriptionError&) {
  }
  return 0;
}
