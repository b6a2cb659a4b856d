#pragma once
// Lets GoogleTest show a QString in a failure message as its text, not as a list of bytes.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
