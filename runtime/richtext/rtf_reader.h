#pragma once
// Reads an RTF document into a QTextDocument for the rich-text view.

#include <QByteArrayView>

class QTextDocument;

namespace forms::richtext {

// Replaces the content of `document` with the RTF in `rtf`. Never throws and never crashes:
// malformed input gives whatever could be read.
void readRtf(QByteArrayView rtf, QTextDocument& document);

}  // namespace forms::richtext
