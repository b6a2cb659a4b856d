/*
 * Lowers, cuts and measures text held as UTF-16. Positions and sizes count code units, so a
 * character stored as a surrogate pair counts as two in Mid and Len. Start positions pass through
 * startIndex, which turns the 1-based number into an offset.
 */
#include "runtime/value/text.h"

#include "runtime/value/numbers.h"

namespace forms {

QString LCase(const Variant& text) {
  QString s = toText(text);
  QChar* c = s.data();
  const qsizetype n = s.size();
  // One code point at a time with the simple mapping: full case mapping could change the length.
  for (qsizetype i = 0; i < n; ++i) {
    if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate()) {
      const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c[i], c[i + 1]));
      // A pair is replaced only by another pair; a single unit would shorten the text.
      if (QChar::requiresSurrogates(lower)) {
        c[i] = QChar(QChar::highSurrogate(lower));
        c[i + 1] = QChar(QChar::lowSurrogate(lower));
      }
      ++i;
      continue;
    }
    const char32_t lower = QChar::toLower(char32_t{c[i].unicode()});
    if (!QChar::requiresSurrogates(lower)) c[i] = QChar(static_cast<char16_t>(lower));
  }
  return s;
}

namespace {
qsizetype startIndex(const Variant& start) {
  const Long s = toLong(start);
  if (s.value() < 1) throw RuntimeError(ErrorCode::InvalidProcedureCall);
  return qsizetype{s.value()} - 1;
}
}  // namespace

// Both numbers are checked before the text is converted. With "abcde", 2 and 3, from is 1 and the
// result "bcd"; a count beyond the end gives what is left.
QString Mid(const Variant& text, const Variant& start, const Variant& length) {
  const qsizetype from = startIndex(start);
  const Long count = toLong(length);
  if (count.value() < 0) throw RuntimeError(ErrorCode::InvalidProcedureCall);
  const QString s = toText(text);
  if (from >= s.size()) return QString();
  return s.mid(from, count.value());
}

QString Mid(const Variant& text, const Variant& start) {
  const qsizetype from = startIndex(start);
  const QString s = toText(text);
  if (from >= s.size()) return QString();
  return s.mid(from);
}

Long Len(const Variant& text) {
  return Long(text.isText() ? text.heldText().size() : toText(text).size());
}

}  // namespace forms
