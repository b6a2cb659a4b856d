// The page table against its descriptions: every page has a unit, a description that loads, the
// window it should have, and handlers for exactly the events it binds.
#include <QDir>
#include <QMenuBar>
#include <algorithm>
#include <set>

#include "shell/page_registration.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using Descriptions = Shell;

TEST_F(Descriptions, TheTableHoldsTheFortyThreePagesEachWithItsUnitAndDescription) {
  QStringList expected;
  for (int n = 1; n <= 42; ++n) expected << QStringLiteral("Form%1").arg(n);
  expected << QStringLiteral("Form46");
  EXPECT_EQ(textbook::pageNames(), expected);

  QStringList stored = QDir(QStringLiteral(":/content/pages")).entryList({QStringLiteral("*.page")});
  for (QString& file : stored) file.chop(5);
  EXPECT_EQ(std::set<QString>(stored.begin(), stored.end()), std::set<QString>(expected.begin(), expected.end()));

  for (const QString& name : textbook::pageNames())
    EXPECT_NE(textbook::registeredPage(name), nullptr) << name.toStdString() << " has no unit";
  EXPECT_EQ(textbook::pages().startUpName(), QStringLiteral("Form1"));
}

TEST_F(Descriptions, EveryPageLoadsWithItsWindowAndEveryEventHasItsHandler) {
  struct Window {
    int width = 18885, height = 9495;
    std::uint32_t backColor = 0x00FFFF80;
  };
  const std::map<QString, Window> differ = {
      {QStringLiteral("Form1"), {18885, 8040}},           {QStringLiteral("Form9"), {18885, 8055}},
      {QStringLiteral("Form16"), {19005, 10005}},         {QStringLiteral("Form19"), {18885, 9495, 0x00FFFFC0}},
      {QStringLiteral("Form29"), {18885, 9495, 0x00FFFFC0}}, {QStringLiteral("Form32"), {11400, 9495}},
      {QStringLiteral("Form41"), {18885, 9195}},
  };
  for (const QString& name : textbook::pageNames()) {
    SCOPED_TRACE(name.toStdString());
    forms::Page& p = page(name);
    EXPECT_EQ(p.bindingErrors(), QStringList{});
    try {
      p.hide();  // loads it, as a route's first step would
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    const auto it = differ.find(name);
    const Window want = it == differ.end() ? Window{} : it->second;
    EXPECT_EQ(p.caption(), name);
    EXPECT_EQ(p.scaleWidth(), want.width);
    EXPECT_EQ(p.scaleHeight(), want.height);
    EXPECT_EQ(p.backColor(), want.backColor);
    // Only a page that stores menus has a menu bar above its client area.
    const auto controls = p.controls();
    const bool menus = std::any_of(controls.begin(), controls.end(),
                                   [](const forms::Control* c) { return c->kind() == forms::ControlKind::Menu; });
    EXPECT_EQ(p.window()->findChild<QMenuBar*>() != nullptr, menus);
  }
}

}  // namespace
}  // namespace shelltest
