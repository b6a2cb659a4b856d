#pragma once
// The runtime's numeric functions. Arguments are taken as Double (a text converted, Empty as 0);
// a result that is not a finite Double is Overflow.

#include "runtime/value/variant.h"

namespace forms {

Double Sqr(const Variant& x);
Double Sin(const Variant& x);
Double Cos(const Variant& x);
// base ^ exponent; 0 ^ 0 is 1.
Double power(const Variant& base, const Variant& exponent);
// The colour &H00BBGGRR; a part above 255 counts as 255, a negative part is error 5.
Long RGB(Integer red, Integer green, Integer blue);

}  // namespace forms
