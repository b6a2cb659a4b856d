#pragma once
// The text functions handlers call. A number given where a text is expected is taken by its implicit
// text (toText), so Len(Integer(352)) is 3.

#include <QString>

#include "runtime/value/variant.h"

namespace forms {

// Every upper-case letter with a lower-case form lowered one for one; the length never changes.
QString LCase(const Variant& text);
// Up to `length` characters from the 1-based `start`; start below 1 or a negative length is error 5.
QString Mid(const Variant& text, const Variant& start, const Variant& length);
QString Mid(const Variant& text, const Variant& start);
Long Len(const Variant& text);

}  // namespace forms
