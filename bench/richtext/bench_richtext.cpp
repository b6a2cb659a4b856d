// Reading a chapter document of the size and shape of the largest one: about 260 KB of code page
// 1251 text, justified and indented paragraphs, 40 table rows and 33 metafile pictures.
#include "runtime/richtext/rtf_reader.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QtEndian>

namespace {

// Stored low byte first whatever the host's byte order, as metafiles need. Only the low 16 bits of
// `w` are kept.
void word(QByteArray& out, int w) {
  char b[2];
  qToLittleEndian(quint16(w), b);
  out.append(b, 2);
}

// The size field counts 16-bit words, its own two and the function's included: two parameters are
// 4 bytes, so 3 + 2 = 5. `params` must have an even length, as an odd last byte would be left out
// of the count.
void record(QByteArray& out, int function, const QByteArray& params) {
  quint32 size = 3 + quint32(params.size() / 2);
  word(out, int(size & 0xFFFF));
  word(out, int(size >> 16));
  word(out, function);
  out += params;
}

void record(QByteArray& out, int function, std::initializer_list<int> words) {
  QByteArray params;
  for (int w : words) word(params, w);
  record(out, function, params);
}

// A metafile of about 2.3 KB: a few objects, shapes and a line of text, like the control pictures.
QByteArray metafile(int seed) {
  QByteArray body;
  record(body, 0x0103, {8});
  record(body, 0x020B, {0, 0});
  record(body, 0x020C, {400, 400});
  record(body, 0x02FA, {0, 2, 0, 0x4020, 0x80});
  record(body, 0x02FC, {0, 0xC0C0, 0xC0});
  record(body, 0x012D, {0});
  record(body, 0x012D, {1});
  // Only the last word depends on `seed`: at i = 0 it is 10 + seed, so seeds 0 to 32 give pictures
  // of equal length with no two alike.
  for (int i = 0; i < 60; ++i) record(body, 0x041B, {20 + i * 6, 380 - i, 10 + i, 10 + (i * 7 + seed) % 300});
  for (int i = 0; i < 30; ++i) record(body, 0x0418, {200 + i * 3, 300 - i, 100 + i, 50 + i});
  record(body, 0x0324, {5, 10, 10, 200, 30, 390, 200, 200, 390, 10, 390});
  // 12 bytes, an even count, so the coordinates after it start on a word boundary without padding.
  QByteArray text("\xd2\xe5\xea\xf1\xf2 Label1");
  QByteArray textOut;
  word(textOut, int(text.size()));
  textOut += text;
  word(textOut, 200);
  word(textOut, 20);
  record(body, 0x0521, textOut);
  record(body, 0x0000, {});

  QByteArray file;
  for (int w : {1, 9, 0x0300}) word(file, w);
  quint32 total = 9 + quint32(body.size() / 2);
  word(file, int(total & 0xFFFF));
  word(file, int(total >> 16));
  for (int w : {4, 0, 0, 0}) word(file, w);
  return file + body;
}

QByteArray document() {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0\\deflang1049{\\fonttbl{\\f0\\froman\\fcharset204\\fprq2 Times New "
      "Roman CYR;}{\\f1\\fswiss\\fcharset204 MS Sans Serif;}{\\f2\\fswiss\\fcharset204 Calibri;}}"
      "{\\colortbl;\\red255\\green255\\blue255;}\r\n";
  // A sentence of Kazakh in its look-alike letters: "Басќару элементтері жјне оныѕ ќасиеттері. "
  QByteArray sentence =
      "\\'c1\\'e0\\'f1\\'9d\\'e0\\'f0\\'f3 \\'fd\\'eb\\'e5\\'ec\\'e5\\'ed\\'f2\\'f2\\'e5\\'f0\\'b3 "
      "\\'e6\\'bc\\'ed\\'e5 \\'ee\\'ed\\'fb\\'be \\'9d\\'e0\\'f1\\'e8\\'e5\\'f2\\'f2\\'e5\\'f0\\'b3. ";
  int pictures = 0, rows = 0;
  // The size is tested before each round, so the last one may run past 255000. The quotas fill
  // earlier: table rows at p = 47 (four at every fifth step from 2), pictures at p = 97 (one at
  // every third step from 1). Headings and text make up the rest.
  for (int p = 0; rtf.size() < 255000; ++p) {
    if (p % 7 == 0) {
      rtf += "\\pard\\plain\\qc\\f0\\fs28\\b TextBox (\\'c5\\'ed\\'e3\\'b3\\'e7\\'f3 \\'a5\\'f0\\'b3\\'f1\\'b3)\\b0\\par\r\n";
    }
    rtf += "\\pard\\plain\\fi567\\qj\\cbpat1\\f0\\fs28\\lang1087 ";
    for (int s = 0; s < 6; ++s) rtf += sentence;
    if (pictures < 33 && p % 3 == 1) {
      rtf += "{\\pict\\wmetafile8\\picw1000\\pich1000\\picwgoal570\\pichgoal600 ";
      QByteArray hex = metafile(pictures).toHex();
      // 128 digits are 64 whole bytes, so no line break splits a byte.
      for (qsizetype at = 0; at < hex.size(); at += 128) rtf += hex.mid(at, 128) + "\r\n";
      rtf += "}";
      ++pictures;
    }
    rtf += "\\par\r\n";
    if (rows < 40 && p % 5 == 2) {
      for (int r = 0; r < 4 && rows < 40; ++r, ++rows) {
        rtf += "\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx9000\\pard\\intbl\\f0\\fs24 Text\\cell ";
        rtf += sentence + "\\cell\\pard\\intbl\\row\r\n";
      }
    }
  }
  return rtf + "}";
}

int pictureCount(const QTextDocument& doc) {
  int count = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) count += it.fragment().charFormat().isImageFormat();
  return count;
}

// The untimed first read fills the `pictures` counter: less than 33 there means the reader dropped
// some and the time is for less work. Each timed round includes making and destroying the
// document, but asks for no layout.
void BM_ReadChapterDocument(benchmark::State& state) {
  QByteArray rtf = document();
  QTextDocument check;
  forms::richtext::readRtf(rtf, check);
  state.counters["pictures"] = pictureCount(check);
  for (auto _ : state) {
    QTextDocument doc;
    forms::richtext::readRtf(rtf, doc);
    benchmark::DoNotOptimize(doc.characterCount());
  }
  state.counters["bytes"] = double(rtf.size());
  state.SetBytesProcessed(qint64(state.iterations()) * rtf.size());
}
BENCHMARK(BM_ReadChapterDocument)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN() so that the application object exists before any
// document is read. Qt picks the platform when that object is made, so the variable is set first;
// one already set is kept.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
