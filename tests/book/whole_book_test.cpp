// The whole book driven by a reader who types the worst texts: every route from the title page,
// and on every page reached every text box filled with each hostile text while every button,
// check box and list item is clicked. A failure may only be the runtime's error box; the run goes
// on, and a failing click leaves everything the page showed as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSet>
#include <ostream>

#include "book.h"
#include "runtime/error.h"
#include "runtime/value/settings.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "support/print_qstring.h"

namespace {

using book::AnsweringDialogs;
using book::Route;

const QStringList& hostileTexts() {
  static const QStringList texts = {
      QString(),
      QStringLiteral(" "),
      QStringLiteral("abc"),
      QStringLiteral("1e999"),
      QStringLiteral("-1e999"),
      QStringLiteral("&HFFFF"),
      QStringLiteral("&O777"),
      QStringLiteral("1,5"),
      QString::fromUtf8("\u0663"),                      // Arabic-Indic three
      QString(100000, u'9'),                          // far beyond any number type
      QString::fromUtf8("\U0001D7D9"),                  // a digit one outside the basic plane
      QString::fromUtf16(u"1\u00002", 3),               // a NUL inside a number
  };
  return texts;
}

// A text that every number box takes, for the boxes not under test.
const QString kPlain = QStringLiteral("2");

// What a failing click may change by design: Form7 writes the two sides joined into Text3 before
// it converts them, and leaves them there when the conversion fails.
const QSet<QString> kWrittenBeforeFailing = {QStringLiteral("Form7.Text3")};

QStringList reachablePages() {
  QStringList names;
  for (const QString& name : textbook::pageNames())
    if (!textbook::unroutedPages().contains(name)) names << name;
  return names;
}

// The error reports since `from` that are not the runtime's error box with a known number and its
// text, described for a failure message.
QStringList badReports(const AnsweringDialogs& dialogs, std::size_t from) {
  QStringList bad;
  for (std::size_t i = from; i < dialogs.errors.size(); ++i) {
    const auto& e = dialogs.errors[i];
    if (e.number <= 0 || e.number == int(forms::ErrorCode::InternalError) || e.text != forms::errorText(e.number))
      bad << QStringLiteral("error %1: %2").arg(e.number).arg(e.text);
  }
  return bad;
}

class WholeBook : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  void TearDown() override { fresh(); }

  static void fresh() {
    textbook::resetPages();
    forms::setSettings(forms::Settings{});
  }

  AnsweringDialogs dialogs;
};

TEST_F(WholeBook, EveryRouteLeadsWhereTheBookSays) {
  const book::Walk walk = book::walkBook();
  EXPECT_EQ(badReports(dialogs, 0), QStringList{});

  QStringList reached = walk.reached;
  reached.sort();
  QStringList expected = reachablePages();
  expected.sort();
  EXPECT_EQ(reached, expected);

  auto routesFrom = [&](const QString& from) {
    std::map<QString, QString> byButton;
    for (const Route& r : walk.routes)
      if (r.from == from) byButton[r.button] = r.to;
    return byButton;
  };
  using Routes = std::map<QString, QString>;
  EXPECT_EQ(routesFrom("Form1"), (Routes{{"Command2", "Form2"}}));
  EXPECT_EQ(routesFrom("Form2"), (Routes{{"Command1", "Form3"},
                                         {"Command2", "Form4"},
                                         {"Command4", "Form5"},
                                         {"Command5", "Form46"},
                                         {"Command6", "Form1"}}));
  for (const char* chapter : {"Form3", "Form4", "Form46"}) EXPECT_EQ(routesFrom(chapter), (Routes{{"Command1", "Form2"}}));

  // The index opens each problem page once and goes back to the contents.
  const Routes index = routesFrom("Form5");
  EXPECT_EQ(index.size(), 35u);
  EXPECT_EQ(index.count("Command11") ? index.at("Command11") : QString(), "Form2");
  QSet<QString> opened;
  for (const auto& [button, to] : index)
    if (button != u"Command11") opened << to;
  EXPECT_EQ(opened.size(), 34);

  // Every problem page leads back to the index, and nowhere else.
  for (const QString& page : opened) {
    const Routes back = routesFrom(page);
    EXPECT_EQ(back.size(), page == u"Form15" ? 2u : 1u) << page.toStdString();
    for (const auto& [button, to] : back) EXPECT_EQ(to, "Form5") << page.toStdString() << ' ' << button.toStdString();
  }

  for (const QString& page : textbook::unroutedPages()) EXPECT_FALSE(textbook::pages().created(page)) << page.toStdString();
}

class HostileInput : public WholeBook {
 protected:
  // Runs one action on `page`; false, with the failure reported, if it did what no click may do.
  bool click(forms::Page& page, const book::Action& action, const QString& where) {
    const book::Snapshot before = book::snapshot(page);
    const std::size_t errorsBefore = dialogs.errors.size();
    dialogs.promptsThisClick = 0;

    action.run();

    auto fault = [&](const QString& what) {
      ADD_FAILURE() << where.toStdString() << ": " << what.toStdString();
      return false;
    };
    const QStringList shown = book::visiblePages();
    if (shown != QStringList{page.name()}) return fault(QStringLiteral("the pages showing are ") + shown.join(u' '));
    if (dialogs.errors.size() == errorsBefore) return true;
    if (dialogs.errors.size() > errorsBefore + 1) return fault(QStringLiteral("one click reported several errors"));
    if (const QStringList bad = badReports(dialogs, errorsBefore); !bad.isEmpty()) return fault(bad.join(u"; "));

    const book::Snapshot after = book::snapshot(page);
    for (const auto& [control, was] : before) {
      if (control == action.control || kWrittenBeforeFailing.contains(page.name() + u'.' + control)) continue;
      const QString now = after.at(control);
      if (now != was) {
        return fault(QStringLiteral("error %1 changed %2 from \"%3\" to \"%4\"")
                         .arg(dialogs.errors.back().number)
                         .arg(control, was.left(60), now.left(60)));
      }
    }
    return true;
  }

  // Every action of the page under every hostile text; stops at the page's first fault.
  void assault(forms::Page& page, const QStringList& routes) {
    const std::vector<book::Action> actions = book::actions(page, routes);
    const QStringList boxes = book::textBoxes(page);

    // Which option is chosen decides what some buttons compute: first none, then each in turn.
    QStringList choices{QString()};
    choices += book::optionButtons(page);

    for (const QString& option : choices) {
      if (!option.isEmpty()) {
        auto* button = static_cast<QAbstractButton*>(page.control(option).widget());
        if (!click(page, {option, option, [button] { button->click(); }}, page.name() + u' ' + option)) return;
      }
      for (const QString& hostile : hostileTexts()) {
        dialogs.answer = hostile;
        // All boxes hold the text; then, where there are several, each box alone holds it.
        const int layouts = boxes.size() > 1 ? int(boxes.size()) + 1 : 1;
        for (int layout = 0; layout < layouts; ++layout) {
          for (const book::Action& action : actions) {
            for (qsizetype b = 0; b < boxes.size(); ++b)
              page.textBox(boxes[b]).setText(layout == 0 || layout == b + 1 ? hostile : kPlain);
            const QString where = QStringLiteral("%1 %2, option '%3', \"%4\" in %5")
                                      .arg(page.name(), action.name, option, hostile.left(12),
                                           layout == 0 ? QStringLiteral("every box") : boxes[layout - 1]);
            if (!click(page, action, where)) return;
          }
        }
      }
    }
  }
};

// One walk for the whole book: pages share nothing, so each can be tried where the walk left it.
TEST_F(HostileInput, FailuresAreReportedAndLoseNothing) {
  const book::Walk walk = book::walkBook();
  for (const QString& name : walk.reached) {
    forms::Page& page = textbook::pages().instance(name);
    book::showOnly(page);
    QStringList routes;
    for (const Route& r : walk.routes)
      if (r.from == name) routes << r.button;
    assault(page, routes);

    // The run goes on: the event loop turns, and the way back still works.
    QCoreApplication::processEvents();
    if (!routes.isEmpty()) {
      page.button(routes.front()).click();
      EXPECT_FALSE(page.isVisible()) << name.toStdString() << " " << routes.front().toStdString();
      EXPECT_EQ(book::visiblePages().size(), 1) << name.toStdString();
    }
  }
  EXPECT_EQ(badReports(dialogs, 0), QStringList{});
}

}  // namespace
