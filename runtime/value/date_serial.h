#pragma once
// Date values count days from 30 December 1899, the time of day as the fraction.

#include <QDate>

namespace forms::detail {

inline QDate dayZero() { return QDate(1899, 12, 30); }

}  // namespace forms::detail
