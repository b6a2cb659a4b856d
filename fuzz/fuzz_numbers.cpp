// Bytes as a text, read as UTF-8 and as UTF-16, under "." and "," as the decimal separator, through
// every conversion of a text to a number and the results back to text. A RuntimeError is the
// expected answer to a text that is no number; anything else escaping, or a sanitizer report, is a
// fault.

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/error.h"
#include "runtime/value/numbers.h"
#include "runtime/value/settings.h"
#include "support.h"

using namespace forms;

namespace {

template <typename F>
void tolerate(F f) {
  try {
    f();
  } catch (const RuntimeError&) {
  }
}

// Str writes a Double with 15 significant digits, so reading it back must land that close.
void checkStrReadsBack(double v) {
  if (!std::isfinite(v)) {
    std::fprintf(stderr, "Val gave a number that is not finite\n");
    std::abort();
  }
  const double back = Val(Str(Variant(Double(v))));
  if (std::fabs(back - v) > std::fabs(v) * 1e-14 && std::fabs(back - v) > 1e-300) {
    std::fprintf(stderr, "Str(%.17g) reads back as %.17g\n", v, back);
    std::abort();
  }
}

void convert(const QString& text) {
  tolerate([&] { checkStrReadsBack(Val(text)); });
  const Variant held(text);
  tolerate([&] { Str(Variant(toInteger(held))); });
  tolerate([&] { Str(Variant(toLong(held))); });
  tolerate([&] { toText(Variant(toSingle(held))); });
  tolerate([&] {
    const Double d = toDouble(held);
    Str(Variant(d));
    toText(Variant(d));
  });
  tolerate([&] { Str(held); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  // Copied, since the fuzzer's bytes need not be aligned for 16-bit units.
  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * 2);
  const QString utf16 = QString::fromStdU16String(units);
  for (const char* separator : {".", ","}) {
    Settings s;
    s.decimalSeparator = QString::fromLatin1(separator);
    setSettings(s);
    convert(utf8);
    convert(utf16);
  }
  return 0;
}
