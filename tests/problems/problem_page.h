#pragma once
// What every problem-page test starts from: the program's own page table with no page made, the
// runtime fresh (default number and date settings, the real clock), dialogs answered by script
// and drive D: a temporary folder of small bitmaps. A page is opened as the index opens it and
// driven as a user drives it: texts typed, buttons clicked, what the controls show read back, the
// index visited and the page opened again from it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>

#include "runtime/context.h"
#include "runtime/page/page.h"
#include "runtime/value/clock.h"
#include "runtime/value/settings.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "support/print_qstring.h"
#include "support/scripted_dialogs.h"

namespace problemtest {

inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }

class ProblemPage : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static forms::Page& open(QStringView name);

  static void type(forms::Page& page, const QStringList& boxes, const QStringList& texts);
  // What the reader sees in the control: a label's caption, a text box's text.
  static QString read(forms::Page& page, QStringView control);
  static QStringList read(forms::Page& page, const QStringList& controls);
  // The number of the error the click reported, 0 when it reported none.
  int click(forms::Page& page, QStringView button);
  // What the click leaves in `controls`, or {"error N"} when it reported run-time error N; a
  // failed click must leave them as they were.
  QStringList outcome(forms::Page& page, QStringView button, const QStringList& controls);
  QString outcome(forms::Page& page, QStringView button, QStringView control);
  static void select(forms::Page& page, QStringView option);

  // A page's boxes, its compute button and the labels that show the results.
  struct Layout {
    const char16_t* page;
    QStringList boxes;  // in the order the rows type into them
    const char16_t* compute;
    QStringList results;
  };
  // The texts typed and the captions shown, or {"error N"} when the click must report error N.
  struct Row {
    QStringList typed;
    QStringList shown;
  };
  // Runs the rows in order on one page, as one user session; the typed texts stay in the boxes.
  void check(const Layout& layout, std::initializer_list<Row> rows);

  // Back to the index with the page's own back button, then the page again from the index.
  // `whileAway` runs while the index is shown.
  static void visitIndex(forms::Page& page, QStringView backButton, const std::function<void()>& whileAway = {});

  // Every file of drive D, each a picture of its own colour. The two pictures of each flip-book,
  // and the album's first two photos, share one size, as such pictures do, so that a new picture
  // must be shown for what it is, not for a new size.
  struct Bitmap {
    int widthPixels;
    QRgb colour;
  };
  static const std::map<QString, Bitmap>& bitmaps();
  // The file whose picture the image shows, "" when it shows none.
  static QString shownFile(const forms::Image& image);
  void draw(const QString& file, int widthPixels);
  void remove(const QString& file);
  void spoil(const QString& file);

 private:
  // Declared first: the runtime is reset before the members below are made and after they are
  // gone, so the scripted dialogs stay installed for the whole test.
  struct FreshRuntime {
    FreshRuntime() { forms::runtime::reset(); }
    ~FreshRuntime() { forms::runtime::reset(); }
  } fresh_;

 protected:
  testkit::ScriptedDialogs dialogs;
  QTemporaryDir drive;

 private:
  QByteArray driveBefore_;
};

}  // namespace problemtest
