#include "tools/docbuild/lookalikes.h"

#include <array>

namespace docbuild {

namespace {

struct LookAlike {
  char16_t kazakh;
  char16_t stored;
};

constexpr std::array<LookAlike, 14> kLookAlikes = {{
    {0x04D9, 0x0458}, {0x04D8, 0x0408},  // ә ј, Ә Ј
    {0x0493, 0x0454}, {0x0492, 0x0404},  // ғ є, Ғ Є
    {0x049B, 0x045C}, {0x049A, 0x040C},  // қ ќ, Қ Ќ
    {0x04A3, 0x0455}, {0x04A2, 0x0405},  // ң ѕ, Ң Ѕ
    {0x04E9, 0x0491}, {0x04E8, 0x0490},  // ө ґ, Ө Ґ
    {0x04B1, 0x045E}, {0x04B0, 0x040E},  // ұ ў, Ұ Ў
    {0x04AF, 0x0457}, {0x04AE, 0x0407},  // ү ї, Ү Ї
}};

}  // namespace

QChar storedLetter(QChar c) {
  for (const LookAlike& pair : kLookAlikes) {
    if (c.unicode() == pair.kazakh) return QChar(pair.stored);
  }
  return c;
}

}  // namespace docbuild
