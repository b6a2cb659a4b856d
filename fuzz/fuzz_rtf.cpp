// Bytes as an RTF document read into a QTextDocument.
// readRtf promises never to throw, so any exception is a fault too.

#include <QTextDocument>
#include <cstdint>

#include "runtime/richtext/rtf_reader.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceQt();
  fuzz::startGui();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QTextDocument document;
  forms::richtext::readRtf(QByteArrayView(data, qsizetype(size)), document);
  return 0;
}
