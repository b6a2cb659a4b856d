#pragma once
// The letters the chapter documents can store: code page 1251, with the Kazakh letters that
// the code page lacks replaced by Cyrillic letters of like shape.

#include <QChar>

namespace docbuild {

// The look-alike that a document stores for a Kazakh letter (ә → ј, Қ → Ќ, ...);
// every other character is returned unchanged.
QChar storedLetter(QChar c);

}  // namespace docbuild
