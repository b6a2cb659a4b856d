#include "runtime/richtext/rtf_reader.h"

#include <QTextDocument>

namespace forms::richtext {

void readRtf(QByteArrayView rtf, QTextDocument& document) {
  document.setPlainText(QString::fromLatin1(rtf.data(), rtf.size()));
}

}  // namespace forms::richtext
