// make_screenshots <repo root>: renders a few pages offscreen, some after a computation, into
// docs/screenshots/*.png for the README and for people who have not run the textbook.
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "runtime/dialogs/dialogs.h"
#include "runtime/page/page.h"
#include "shell/registry.h"

namespace {

// A run-time error would otherwise wait in a dialog nobody sees.
class QuietDialogs : public forms::Dialogs {
 public:
  // Messages vanish and a question gets a null string back at once, so page code runs on without a
  // reader.
  void message(const QString&) override {}
  QString input(const QString&) override { return {}; }
  void error(int number, const QString& text) override {
    std::fprintf(stderr, "error %d: %s\n", number, qPrintable(text));
  }
};

// An empty prepare means the page is pictured just as it first shows.
struct Shot {
  const char* file;
  const char16_t* page;
  std::function<void(forms::Page&)> prepare;  // what the reader did before the picture
};

// No event loop runs in this program, so posted events are delivered by hand. The second call is
// needed because the plain one leaves deleteLater objects waiting when no loop is running.
void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, whose constructor loads the platform plugin. A value already
  // set by the caller wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Tested after QApplication has taken its own options out of argv, so "-platform x" is not
  // mistaken for the repo root.
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_screenshots <repo root>\n");
    return 2;
  }
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("docs/screenshots"));
  QDir().mkpath(folder);
  QuietDialogs dialogs;
  forms::setDialogs(&dialogs);

  const Shot shots[] = {
      {"title.png", u"Form1", {}},
      {"contents.png", u"Form2", {}},
      {"chapter.png", u"Form3", {}},
      {"index.png", u"Form5", {}},
      {"problem1.png", u"Form6",
       [](forms::Page& p) {
         p.textBox(u"Text1").setText(QStringLiteral("2"));
         p.button(u"Command1").click();
       }},
      {"calculator.png", u"Form15",
       [](forms::Page& p) {
         p.textBox(u"Text1").setText(QStringLiteral("7"));
         p.textBox(u"Text2").setText(QStringLiteral("2"));
         p.button(u"Command4").click();  // "/"
       }},
      {"circles.png", u"Form24", [](forms::Page& p) { p.button(u"Command2").click(); }},
      {"ship.png", u"Form41",
       [](forms::Page& p) {
         p.timer(u"Timer1").fireTicks(400);
         p.timer(u"Timer2").fireTicks(1);
       }},
      {"traffic-light.png", u"Form42",
       [](forms::Page& p) {
         p.timer(u"Timer1").fireTick();
         p.timer(u"Timer4").fireTick();
       }},
  };

  int failed = 0;
  forms::Page* shown = nullptr;
  for (const Shot& shot : shots) {
    forms::Page& page = textbook::pages().instance(shot.page);
    if (shown && shown != &page) shown->hide();
    page.show();
    shown = &page;
    // Delivers what show() posted before prepare works on the page; the second call does the same
    // for what prepare caused.
    settle();
    if (shot.prepare) shot.prepare(page);
    settle();
    const QString path = QDir(folder).filePath(QString::fromLatin1(shot.file));
    // Grabs the whole top-level window around the page. A failed save is counted and the loop goes
    // on, so one bad file costs one picture and exit code 1.
    if (!page.window()->grab().toImage().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ++failed;
    }
  }
  textbook::resetPages();  // the windows go while the application stands
  forms::setDialogs(nullptr);
  return failed ? 1 : 0;
}
