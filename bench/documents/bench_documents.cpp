// Chapter documents: reading each RTF into a document laid out at its view's width, against
// QTextDocument::setHtml of the same document's HTML laid out the same way (the floor for Qt's own
// text layout). The floor gets the pictures ready-made as resources; the reader decodes and plays
// them itself. Then the chapter pages as the reader opens them: from the click on the contents
// page's button to the chapter's window exposed and painted, on the first visit (the page is built
// and its document read) and on a return (its window is made anew, as for every page hidden).
//
//   bench_documents [runs]      (default 15)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "runtime/richtext/rtf_reader.h"
#include "shell/registry.h"
#include "tests/support/painted.h"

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

// Clicks `button` on `from` and returns the milliseconds until the page it leads to has been
// exposed and painted; -1 if it never was.
double clickToPainted(QStringView from, QStringView button, QStringView to, testkit::PaintWatch& watch) {
  forms::PageTable& pages = textbook::pages();
  watch.forget();
  QElapsedTimer t;
  t.start();
  pages.instance(from).button(button).click();
  if (!watch.waitPainted(pages.instance(to).window())) return -1;
  return t.nsecsElapsed() / 1e6;
}

// The chapter pages opened from the contents page by their buttons, each first visit and return.
bool openChapters(int runs) {
  struct Route {
    const char16_t* button;  // on Form2
    const char16_t* page;
  };
  constexpr Route kRoutes[] = {{u"Command1", u"Form3"}, {u"Command2", u"Form4"}, {u"Command5", u"Form46"}};
  testkit::PaintWatch watch;
  forms::PageTable& pages = textbook::pages();
  pages.instance(u"Form1").show();
  if (clickToPainted(u"Form1", u"Command2", u"Form2", watch) < 0) return false;
  std::printf("\nchapter pages, click on the contents page to the chapter painted, ms (QPA %s)\n",
              std::getenv("QT_QPA_PLATFORM"));
  std::printf("  %-7s %11s %17s   %s\n", "page", "first visit", "return (median)", "goal < 100 ms");
  for (const Route& r : kRoutes) {
    const double first = clickToPainted(u"Form2", r.button, r.page, watch);
    std::vector<double> again;
    for (int i = 0; i < runs && first >= 0; ++i) {
      if (clickToPainted(r.page, u"Command1", u"Form2", watch) < 0) return false;  // the back button
      again.push_back(clickToPainted(u"Form2", r.button, r.page, watch));
      if (again.back() < 0) return false;
    }
    if (first < 0) return false;
    const double back = median(again);
    std::printf("  %-7s %11.1f %17.1f   %s\n", qPrintable(QString::fromUtf16(r.page)), first, back,
                first < 100 && back < 100 ? "met" : "missed");
    if (clickToPainted(r.page, u"Command1", u"Form2", watch) < 0) return false;
  }
  textbook::resetPages();  // the pages' windows go while the application stands
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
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
  if (!openChapters(runs)) {
    std::fprintf(stderr, "a page was never painted\n");
    return 1;
  }
  return 0;
}
