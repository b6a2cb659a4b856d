#pragma once
// Code page 1251 (Windows Cyrillic) to UTF-16 and back, the encoding of the chapter documents and the
// metafile texts written with the Cyrillic character set.

#include <QChar>

namespace forms::richtext {

QChar cp1251ToUnicode(unsigned char byte);
// The code page 1251 byte for `c`, or -1 when the code page has none.
int unicodeToCp1251(QChar c);

}  // namespace forms::richtext
