#pragma once
// Splits RTF bytes into groups, control words, control symbols, text runs and binary data.

#include <QByteArrayView>

namespace forms::richtext {

struct RtfToken {
  enum Kind { End, GroupStart, GroupEnd, Word, Symbol, Hex, Text, Binary };
  Kind kind = End;
  QByteArrayView bytes;  // the word's letters, the text run, or the binary data
  int param = 0;         // the word's parameter; the byte of a \'hh; the character of a symbol
  bool hasParam = false;
};

// The value of a hexadecimal digit, or -1 for any other byte: for \'hh escapes and picture data.
int hexValue(char c);

class RtfTokenizer {
 public:
  explicit RtfTokenizer(QByteArrayView input) : in_(input) {}
  RtfToken next();

 private:
  RtfToken word();
  QByteArrayView in_;
  qsizetype pos_ = 0;
};

}  // namespace forms::richtext
