/*
 * Walks the input once from front to back. next() skips line ends, then lets one byte decide: a
 * brace is a token by itself, a backslash goes to word(), and anything else starts a text run up
 * to the next special byte. Tokens point into the input instead of copying it, so the input bytes
 * must outlive them.
 */
#include "runtime/richtext/rtf_tokenizer.h"

#include <algorithm>
#include <cstdint>

namespace forms::richtext {
namespace {

constexpr int kMaxWordLength = 32;
constexpr std::int64_t kParamLimit = 0x7FFFFFFF;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

RtfToken RtfTokenizer::next() {
  while (pos_ < in_.size() && (in_[pos_] == '\r' || in_[pos_] == '\n')) ++pos_;
  if (pos_ >= in_.size()) return {};
  char c = in_[pos_];
  if (c == '{') {
    ++pos_;
    return {RtfToken::GroupStart, {}};
  }
  if (c == '}') {
    ++pos_;
    return {RtfToken::GroupEnd, {}};
  }
  if (c == '\\') return word();
  qsizetype start = pos_;
  while (pos_ < in_.size()) {
    char d = in_[pos_];
    if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n') break;
    ++pos_;
  }
  return {RtfToken::Text, in_.sliced(start, pos_ - start)};
}

RtfToken RtfTokenizer::word() {
  ++pos_;  // the backslash
  if (pos_ >= in_.size()) return {};
  char c = in_[pos_];
  if (!isLetter(c)) {
    ++pos_;
    if (c == '\'') {
      int high = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
      int low = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
      // Only the quote is consumed on a bad escape; the bytes after it are read again as ordinary
      // input.
      if (high < 0 || low < 0) return {RtfToken::Hex, {}, -1};
      pos_ += 2;
      return {RtfToken::Hex, {}, high * 16 + low};
    }
    // A backslash before a line end is a paragraph mark.
    if (c == '\r' || c == '\n') return {RtfToken::Word, QByteArrayView("par")};
    return {RtfToken::Symbol, {}, static_cast<unsigned char>(c)};
  }
  qsizetype start = pos_;
  while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
  RtfToken token{RtfToken::Word, in_.sliced(start, std::min<qsizetype>(pos_ - start, kMaxWordLength))};
  // A hyphen is a sign only before a digit: \li-20 gives -20, but in \par-x the hyphen stays text.
  bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1]);
  if (negative) ++pos_;
  if (pos_ < in_.size() && isDigit(in_[pos_])) {
    std::int64_t value = 0;
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
      // Capping each round keeps the product within 64 bits and lets the negated value fit an int.
      value = std::min(value * 10 + (in_[pos_] - '0'), kParamLimit);
      ++pos_;
    }
    token.hasParam = true;
    token.param = int(negative ? -value : value);
  }
  if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
  if (token.bytes == "bin" && token.hasParam) {
    // The delimiting space is already skipped, so the data starts at pos_. A negative length
    // becomes 0 and an overlong one ends with the input.
    qsizetype length = std::clamp<qsizetype>(token.param, 0, in_.size() - pos_);
    token = {RtfToken::Binary, in_.sliced(pos_, length)};
    pos_ += length;
  }
  return token;
}

}  // namespace forms::richtext
