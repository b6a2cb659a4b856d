// Asking the visible page to close: refused while a box waits for its answer, with nothing lost;
// once the box is answered, the next request ends the run. With the scripted box and the real one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <optional>

#include "fixture.h"
#include "runtime/error.h"
#include "runtime/page/page_table.h"
#include "support/modal.h"
#include "support/print_qstring.h"
#include "support/scripted_dialogs.h"

namespace {

using forms::Event;
using forms::Page;

// Form25 with its boxes empty: the click ends in the overflow error's box.
std::unique_ptr<Page> failingPage() {
  auto page = testkit::pageFromText(
      QStringLiteral("Form1"),
      QStringLiteral("Page Form1\nCommandButton Command1\n  Events = Click\nTextBox Text1\n  Top = 600\n"));
  page->on(u"Command1", Event::Click, [] { throw forms::RuntimeError(forms::ErrorCode::Overflow); });
  return page;
}

TEST(CloseRequest, IsRefusedWhileTheBoxIsOpenAndEndsTheRunOnceItIsAnswered) {
  const struct {
    bool realBox;
    bool askWhileOpen;
  } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "real box " << c.realBox << ", asked while open " << c.askWhileOpen);
    forms::PageTable table({forms::PageEntry{QStringLiteral("Form1"), failingPage, true}});
    QObject scope;  // what is left of a failed case does not run into the next
    std::optional<testkit::ScriptedDialogs> scripted;
    if (!c.realBox) scripted.emplace();
    auto page = [&table]() -> Page& { return table.instance(u"Form1"); };
    auto askToClose = [&] { page().window()->close(); };

    bool shownWhileOpen = false;
    QString textWhileOpen;
    auto whileOpen = [&] {
      if (c.askWhileOpen) askToClose();
      shownWhileOpen = page().isVisible();
      textWhileOpen = page().textBox(u"Text1").text();
    };
    if (c.realBox) {
      testkit::onModal(&scope, [&](QWidget* box) {
        whileOpen();
        ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
      });
    } else {
      scripted->whileOpen = whileOpen;
    }

    bool answered = false;
    QTimer::singleShot(0, &scope, [&] {
      page().textBox(u"Text1").setText(QStringLiteral("енгізілген"));
      page().button(u"Command1").click();  // returns once the box is answered
      answered = true;
      QTimer::singleShot(0, &scope, askToClose);
    });
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(2); });

    EXPECT_EQ(forms::run(table), 0);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_EQ(textWhileOpen, QStringLiteral("енгізілген"));
    EXPECT_FALSE(page().isVisible());
    if (scripted) {
      EXPECT_EQ(scripted->errors.size(), 1u);
    }
  }
}

}  // namespace
