#pragma once
// Code page 1251 (Windows Cyrillic) to UTF-16, the encoding of the chapter documents and the
// metafile texts written with the Cyrillic character set.

#include <QChar>

namespace forms::richtext {

QChar cp1251ToUnicode(unsigned char byte);

}  // namespace forms::richtext
