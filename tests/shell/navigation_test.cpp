// Navigation: every route leads where its button says, one page is visible at a time, a page
// keeps its one instance, and the pages no button opens are never made.
#include <QLocale>
#include <QTimer>
#include <map>
#include <random>

#include "routes.h"
#include "runtime/page/page_table.h"
#include "runtime/value/settings.h"
#include "shell/navigation.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using Navigation = Shell;

TEST_F(Navigation, EveryRouteHidesItsPageAndShowsItsTarget) {
  std::vector<Route> all = shellRoutes();
  all.insert(all.end(), indexRoutes().begin(), indexRoutes().end());
  all.insert(all.end(), backRoutes().begin(), backRoutes().end());
  for (const Route& r : all) {
    SCOPED_TRACE(QStringLiteral("%1.%2").arg(QString::fromUtf16(r.from), QString::fromUtf16(r.button)).toStdString());
    textbook::resetPages();
    page(r.from).show();
    EXPECT_EQ(page(r.from).button(r.button).caption(), QString::fromUtf16(r.caption));
    click(r.from, r.button);
    EXPECT_EQ(visiblePages(), QStringList{QString::fromUtf16(r.to)});
    EXPECT_EQ(visibleWindows(), 1);
  }
}

TEST_F(Navigation, StartUpMakesAndShowsOnlyTheTitlePageUnderTheUsersSettings) {
  // Settings no system has, so that only the run's own reading of the locale can replace them.
  const forms::Settings before = forms::settings();
  forms::setSettings({QStringLiteral("#"), QStringLiteral("yyyy#MM"), QStringLiteral("ss#mm")});
  const forms::Settings user = forms::settingsFromLocale(QLocale::system());

  // The program's own start, with the event loop left as soon as it runs.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  EXPECT_EQ(forms::run(textbook::pages()), 0);
  QStringList made;
  for (const QString& name : textbook::pageNames())
    if (textbook::pages().created(name)) made << name;
  EXPECT_EQ(made, QStringList{QStringLiteral("Form1")});
  EXPECT_EQ(visiblePages(), QStringList{QStringLiteral("Form1")});
  EXPECT_EQ(forms::settings().decimalSeparator, user.decimalSeparator);
  EXPECT_EQ(forms::settings().shortDateFormat, user.shortDateFormat);
  EXPECT_EQ(forms::settings().timeFormat, user.timeFormat);
  forms::setSettings(before);
}

// A long walk along the routes a reader can take, picked at random but the same every run.
TEST_F(Navigation, AnyWalkShowsOnePageAndKeepsEveryInstance) {
  std::multimap<QString, Route> from;
  for (const Route& r : reachableRoutes()) from.emplace(QString::fromUtf16(r.from), r);

  std::map<QString, QWidget*> windows;
  QString here = QStringLiteral("Form1");
  windows[here] = start().window();
  std::mt19937 pick(20240501);
  for (int step = 0; step < 400; ++step) {
    auto [first, last] = from.equal_range(here);
    ASSERT_NE(first, last) << here.toStdString() << " has no way on";
    std::uniform_int_distribution<long> choose(0, std::distance(first, last) - 1);
    const Route& r = std::next(first, choose(pick))->second;
    click(r.from, r.button);
    here = QString::fromUtf16(r.to);
    SCOPED_TRACE(QStringLiteral("step %1: %2.%3").arg(step).arg(QString::fromUtf16(r.from), QString::fromUtf16(r.button)).toStdString());
    ASSERT_EQ(visiblePages(), QStringList{here});
    ASSERT_EQ(visibleWindows(), 1);
    auto [known, fresh] = windows.emplace(here, page(here).window());
    if (!fresh) {
      ASSERT_EQ(known->second, page(here).window()) << "a second window for " << here.toStdString();
    }
  }
  EXPECT_GT(windows.size(), 30u) << "the walk saw too little of the book to mean much";
  for (const QString& never : textbook::unroutedPages())
    EXPECT_FALSE(textbook::pages().created(never)) << never.toStdString();
}

TEST_F(Navigation, APageKeepsWhatTheReaderLeftOnItAcrossVisits) {
  // Form2 and back: the title page itself, not a second one.
  forms::Page& title = start();
  QWidget* titleWindow = title.window();
  click(u"Form1", u"Command2");
  click(u"Form2", u"Command6");
  EXPECT_EQ(&page(u"Form1"), &title);
  EXPECT_EQ(page(u"Form1").window(), titleWindow);
  EXPECT_TRUE(title.isVisible());

  // A problem page left with typed text keeps it when the index opens it again.
  click(u"Form1", u"Command2");
  click(u"Form2", u"Command4");
  click(u"Form5", u"Command1");
  forms::TextBox& box = page(u"Form6").textBox(u"Text1");
  box.setText(QStringLiteral("12"));
  click(u"Form6", u"Command2");
  click(u"Form5", u"Command1");
  EXPECT_EQ(page(u"Form6").textBox(u"Text1").text(), QStringLiteral("12"));
  EXPECT_EQ(&page(u"Form6").textBox(u"Text1"), &box);
}

// A page whose picture is missing cannot be built, and one with a single button.
class Broken : public forms::Page {
 public:
  Broken()
      : Page(QStringLiteral("Broken"), forms::PageSource::fromText(QStringLiteral("Page Broken\n  Picture = pictures/none.bmp\n"),
                                                                   QStringLiteral("Broken.page"))) {}
};

class Here : public forms::Page {
 public:
  Here()
      : Page(QStringLiteral("Here"), forms::PageSource::fromText(QStringLiteral("Page Here\nCommandButton Command1\n  Events = Click\n"),
                                                                 QStringLiteral("Here.page"))) {}
};

template <class P>
forms::PageEntry entry(bool startUp) {
  return {P().name(), [] { return std::make_unique<P>(); }, startUp};
}

// A page that cannot be built is reported; the reader stays on the page they were on.
TEST(NavigationFault, ATargetThatCannotBeBuiltLeavesTheReaderWhereTheyWere) {
  testkit::ScriptedDialogs dialogs;
  forms::PageTable table({entry<Here>(true), entry<Broken>(false)});
  forms::Page& here = table.instance(u"Here");
  here.on(u"Command1", forms::Event::Click, [&] { textbook::goToPage(table, here, u"Broken"); });
  here.show();
  here.button(u"Command1").click();
  EXPECT_TRUE(here.isVisible());
  EXPECT_EQ(dialogs.errors.size(), 1u);
}

// With no page to show there is nothing left to close: the run ends after the report.
TEST(NavigationFault, AStartUpPageThatCannotBeBuiltEndsTheRunAfterItsReport) {
  testkit::ScriptedDialogs dialogs;
  forms::PageTable table({entry<Broken>(true)});
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });  // only if the run hung on
  EXPECT_NE(forms::run(table), 0);
  EXPECT_EQ(dialogs.errors.size(), 1u);
  QCoreApplication::processEvents();  // the exit above, spent here
}

}  // namespace
}  // namespace shelltest
