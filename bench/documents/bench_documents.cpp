// Chapter documents: reading each RTF into a document laid out at its view's width, against
// QTextDocument::setHtml of the same document's HTML laid out the same way (the floor for Qt's own
// text layout). The floor gets the pictures ready-made as resources; the reader decodes and plays
// them itself.
//
//   bench_documents [runs]      (default 15)
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "runtime/richtext/rtf_reader.h"

namespace {

struct Chapter {
  const char* file;
  const char* page;
  int viewTwips;  // the width of the page's rich-text view
};

// The views of Form3, Form4 and Form46.
constexpr Chapter kChapters[] = {
    {"chapter1.rtf", "Form3", 17295},
    {"chapter2.rtf", "Form4", 14175},
    {"method.rtf", "Form46", 14535},
};

// The width the text is laid out at: the view less its frame and scroll bar, in pixels.
qreal textWidth(int viewTwips) { return viewTwips / 15.0 - 22; }

// Forces the layout of the whole document and gives its height, so nothing is left for later.
qreal layOut(QTextDocument& doc, qreal width) {
  doc.setTextWidth(width);
  return doc.size().height();
}

// Each picture of the document with the image it refers to.
using Pictures = std::vector<std::pair<QUrl, QVariant>>;

Pictures picturesOf(const QTextDocument& doc) {
  Pictures found;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QUrl url(format.toImageFormat().name());
      found.emplace_back(url, doc.resource(QTextDocument::ImageResource, url));
    }
  }
  return found;
}

double median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

  std::printf("chapter documents, median of %d runs, ms\n", runs);
  std::printf("  %-13s %-7s %8s %8s %8s %6s   %s\n", "document", "page", "pictures", "floor", "reader", "ratio",
              "goal <= 2");
  for (const Chapter& chapter : kChapters) {
    QFile file(QStringLiteral(":/content/documents/") + QString::fromLatin1(chapter.file));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", chapter.file);
      return 1;
    }
    const QByteArray rtf = file.readAll();
    const qreal width = textWidth(chapter.viewTwips);

    QTextDocument model;
    forms::richtext::readRtf(rtf, model);
    const QString html = model.toHtml();
    const Pictures pictures = picturesOf(model);

    std::vector<double> floor, reader;
    for (int i = 0; i < runs; ++i) {
      QElapsedTimer t;
      {
        t.start();
        QTextDocument doc;
        forms::richtext::readRtf(rtf, doc);
        layOut(doc, width);
        reader.push_back(t.nsecsElapsed() / 1e6);
      }
      {
        t.start();
        QTextDocument doc;
        for (const auto& [url, image] : pictures) doc.addResource(QTextDocument::ImageResource, url, image);
        doc.setHtml(html);
        layOut(doc, width);
        floor.push_back(t.nsecsElapsed() / 1e6);
      }
    }
    const double f = median(floor), r = median(reader);
    const bool met = r <= 2 * f;
    std::printf("  %-13s %-7s %8d %8.1f %8.1f %6.2f   %s\n", chapter.file, chapter.page, int(pictures.size()), f, r, r / f,
                met ? "met" : "missed");
    if (QByteArrayView(chapter.file) == "chapter2.rtf")
      std::printf("  %-13s %-7s %8s %8s %8.1f %6s   goal < 100 ms: %s\n", "", "", "", "", r, "", r < 100 ? "met" : "missed");
  }
  return 0;
}
