#pragma once
// Numbers to text and back: Val, Str, the implicit text a number gets in a caption (toText), and the
// conversions into the typed numbers. A float becomes an Integer or Long by rounding half to even.
// Text is read by the user's settings (runtime/value/settings.h); a text that is no number fails.

#include <QString>
#include <QStringView>

#include "runtime/value/variant.h"

namespace forms {

// The leading number of a text, "." as the point; 0 when there is none.
Double Val(QStringView text);
// A number with a leading blank unless negative, always ".", written by the held type.
QString Str(const Variant& value);
// The text a value gets when put into a caption or text: no blank, the user's decimal separator.
QString toText(const Variant& value);

Integer toInteger(const Variant& value);
Long toLong(const Variant& value);
Single toSingle(const Variant& value);
Double toDouble(const Variant& value);

}  // namespace forms
