/*
 * Drives the textbook's pages by clicking their controls. walkBook finds which button leads to
 * which page, and reach replays the clicks it recorded to get to one page. There, actions lists
 * what can be done and snapshot takes the values shown, for comparing before and after. All of
 * them work on the one table of textbook::pages(), so pages keep their state from one step to the
 * next.
 */
#include "book.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QWidget>
#include <deque>
#include <stdexcept>

#include "shell/registry.h"

namespace book {

namespace {

// A handler that keeps asking whatever the answer is would never end; past this many prompts in
// one click the test gives up on it, and the runtime reports that as a program fault.
constexpr int kPromptsPerClick = 200;

// Asks whether the control would show once its page's window does, so a hidden page can be
// examined too. Position plays no part: a control outside the window's bounds still counts.
bool reachable(const forms::Control& c, forms::Page& page) {
  QWidget* w = c.widget();
  return w && w->isVisibleTo(page.window()) && w->isEnabled();
}

QStringList reachableNames(forms::Page& page, forms::ControlKind kind) {
  QStringList names;
  for (forms::Control* c : page.controls())
    if (c->kind() == kind && reachable(*c, page)) names << c->name();
  return names;
}

}  // namespace

AnsweringDialogs::AnsweringDialogs() : before_(forms::setDialogs(this)) {}

// Puts back the dialogs that were set before, so nested objects must end in reverse order.
AnsweringDialogs::~AnsweringDialogs() { forms::setDialogs(before_); }

void AnsweringDialogs::message(const QString&) {}

QString AnsweringDialogs::input(const QString&) {
  ++prompts;
  // The first 200 prompts get the answer; the 201st throws.
  if (++promptsThisClick > kPromptsPerClick) throw std::runtime_error("InputBox asked again and again");
  return answer;
}

void AnsweringDialogs::error(int number, const QString& text) { errors.push_back({number, text}); }

QStringList visiblePages() {
  QStringList shown;
  forms::PageTable& table = textbook::pages();
  // created() is asked first, because instance() would make a page that was never opened.
  for (const QString& name : textbook::pageNames())
    if (table.created(name) && table.instance(name).isVisible()) shown << name;
  return shown;
}

void showOnly(forms::Page& page) {
  for (const QString& name : visiblePages())
    if (name != page.name()) textbook::pages().instance(name).hide();
  page.show();
}

// Breadth first, so firstRoute holds a way with the fewest clicks. A page is queued only when
// first reached, which ends the walk although pages link back to each other. The start-up page
// gets no firstRoute.
Walk walkBook() {
  Walk walk;
  forms::PageTable& table = textbook::pages();
  table.instance(table.startUpName()).show();
  walk.reached << table.startUpName();
  std::deque<QString> waiting{table.startUpName()};
  while (!waiting.empty()) {
    forms::Page& page = table.instance(waiting.front());
    waiting.pop_front();
    showOnly(page);
    for (forms::Control* c : page.controls()) {
      if (c->kind() != forms::ControlKind::CommandButton || !reachable(*c, page)) continue;
      static_cast<forms::CommandButton*>(c)->click();
      if (page.isVisible()) continue;
      const QStringList shown = visiblePages();
      // The target is read off as the one visible page; with none or several it could not be told.
      if (shown.size() != 1) throw std::logic_error(QStringLiteral("%1 %2 left %3 pages visible")
                                                        .arg(page.name(), c->name())
                                                        .arg(shown.size())
                                                        .toStdString());
      const Route route{page.name(), c->name(), shown.front()};
      walk.routes.push_back(route);
      if (!walk.reached.contains(route.to)) {
        walk.reached << route.to;
        walk.firstRoute[route.to] = route;
        waiting.push_back(route.to);
      }
      // Hides the target again, so the next button is also clicked with its own page alone on
      // screen.
      showOnly(page);
    }
  }
  return walk;
}

// Follows firstRoute backwards until a page has none, prepending each step so the clicks run from
// the start-up page. For Form6 they are Form1 Command2, Form2 Command4, Form5 Command1.
forms::Page& reach(const Walk& walk, const QString& name) {
  QList<Route> path;
  for (QString at = name; walk.firstRoute.count(at); at = walk.firstRoute.at(at).from)
    path.prepend(walk.firstRoute.at(at));
  forms::PageTable& table = textbook::pages();
  table.instance(table.startUpName()).show();
  for (const Route& step : path) table.instance(step.from).button(step.button).click();
  return table.instance(name);
}

Snapshot snapshot(forms::Page& page) {
  Snapshot shown;
  for (forms::Control* c : page.controls()) {
    QString value;
    switch (c->kind()) {
      case forms::ControlKind::Label: value = static_cast<forms::Label*>(c)->caption(); break;
      case forms::ControlKind::TextBox: value = static_cast<forms::TextBox*>(c)->text(); break;
      case forms::ControlKind::CheckBox: value = QString::number(static_cast<forms::CheckBox*>(c)->value()); break;
      case forms::ControlKind::OptionButton:
        value = QString::number(static_cast<forms::OptionButton*>(c)->value());
        break;
      case forms::ControlKind::ListBox: {
        auto* list = static_cast<forms::ListBox*>(c);
        // The index leads, so a changed selection shows even when the items stay the same: items a
        // and b with b chosen give "1", "a", "b" on three lines.
        value = QString::number(list->listIndex());
        for (int i = 0; i < list->listCount(); ++i) value += u'\n' + list->list(i);
        break;
      }
      case forms::ControlKind::ComboBox: {
        auto* combo = static_cast<forms::ComboBox*>(c);
        value = combo->text();
        for (int i = 0; i < combo->listCount(); ++i) value += u'\n' + combo->list(i);
        break;
      }
      // Goes on to the next control, so kinds without a case leave no entry.
      default: continue;
    }
    shown[c->name()] = value;
  }
  return shown;
}

// The returned functions hold plain pointers to the controls and must not outlive the page. Item
// counts are taken now, so the list should be made again after an action that changes the items.
std::vector<Action> actions(forms::Page& page, const QStringList& skipButtons) {
  std::vector<Action> all;
  for (forms::Control* c : page.controls()) {
    if (!reachable(*c, page)) continue;
    const QString& name = c->name();
    switch (c->kind()) {
      case forms::ControlKind::CommandButton:
        if (skipButtons.contains(name)) break;
        all.push_back({name, name, [c] { static_cast<forms::CommandButton*>(c)->click(); }});
        break;
      case forms::ControlKind::CheckBox:
        all.push_back({name, name, [c] { static_cast<QAbstractButton*>(c->widget())->click(); }});
        break;
      case forms::ControlKind::ListBox: {
        auto* list = static_cast<forms::ListBox*>(c);
        for (int i = 0; i < list->listCount(); ++i) {
          all.push_back({QStringLiteral("%1(%2)").arg(name).arg(i), name, [list, i] {
                           list->setListIndex(-1);  // silently, so that choosing the item is a change
                           static_cast<QListWidget*>(list->widget())->setCurrentRow(i);
                         }});
        }
        break;
      }
      case forms::ControlKind::ComboBox: {
        auto* combo = static_cast<forms::ComboBox*>(c);
        for (int i = 0; i < combo->listCount(); ++i)
          all.push_back({QStringLiteral("%1(%2)").arg(name).arg(i), name, [combo, i] { combo->choose(i); }});
        break;
      }
      // Text boxes and option buttons give no action here; textBoxes and optionButtons name them.
      default: break;
    }
  }
  return all;
}

QStringList textBoxes(forms::Page& page) { return reachableNames(page, forms::ControlKind::TextBox); }

QStringList optionButtons(forms::Page& page) { return reachableNames(page, forms::ControlKind::OptionButton); }

}  // namespace book
