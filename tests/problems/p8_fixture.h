#pragma once
// The calculator, conversion, decision and loop pages driven as a user drives them: pages come
// from the program's page table, clicks go through the dispatcher, dialogs answer by script.

#include <QAbstractButton>
#include <QString>

#include "page_test.h"
#include "support/scripted_dialogs.h"

namespace p8 {

inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }

class PageTest : public problemtest::PageTest {
 protected:
  // The number of the error the click reported, 0 when it reported none.
  int click(forms::Page& page, QStringView button) {
    const auto before = dialogs.errors.size();
    page.button(button).click();
    if (dialogs.errors.size() == before) return 0;
    EXPECT_EQ(dialogs.errors.size(), before + 1) << "one click, one error box";
    return dialogs.errors.back().number;
  }

  // What the click leaves in the text box `box`, or "error N" when it failed; a failed click must
  // leave the box as it was.
  QString result(forms::Page& page, QStringView button, QStringView box) {
    const QString before = page.textBox(box).text();
    const int error = click(page, button);
    const QString after = page.textBox(box).text();
    if (!error) return after;
    EXPECT_EQ(after, before) << "a failed click changed " << box.toString().toStdString();
    return QStringLiteral("error %1").arg(error);
  }

  static void select(forms::Page& page, QStringView option) {
    qobject_cast<QAbstractButton*>(page.optionButton(option).widget())->click();
  }

  testkit::ScriptedDialogs dialogs;
};

}  // namespace p8
