#pragma once
// Driving the whole book as a reader does: from the title page along every route, and on each page
// every text box, button, list and check box.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "runtime/dialogs/dialogs.h"
#include "runtime/page/page.h"

namespace book {

// Answers every InputBox with one text and keeps every error the runtime reports. Cancel returns
// the same empty text as OK on an empty field, so answering "" covers it.
class AnsweringDialogs : public forms::Dialogs {
 public:
  struct Error {
    int number;
    QString text;
  };

  AnsweringDialogs();
  ~AnsweringDialogs() override;

  QString answer;
  std::vector<Error> errors;
  int prompts = 0;
  int promptsThisClick = 0;  // reset by the driver before each click

  void message(const QString& prompt) override;
  QString input(const QString& prompt) override;
  void error(int number, const QString& text) override;

 private:
  forms::Dialogs* before_;
};

// A click of a navigation button: it hid `from` and showed `to`.
struct Route {
  QString from;
  QString button;
  QString to;
};

struct Walk {
  std::vector<Route> routes;
  QStringList reached;  // in the order the walk found them, Form1 first
  // The route by which the walk first reached each page (none for Form1).
  std::map<QString, Route> firstRoute;
};

// Starts the run as the runtime does (Form1 shown), then clicks every button a reader can reach on
// every page it comes to; a click that moves to another page is a route, and the walk goes back.
Walk walkBook();

// From a fresh start on Form1, clicks along the walk's routes to `page` and returns it, shown.
forms::Page& reach(const Walk& walk, const QString& page);

// The names of the created pages that are visible now.
QStringList visiblePages();

// Hides whatever page is visible and shows `page`.
void showOnly(forms::Page& page);

// What a page shows through its controls, by control name: captions, texts, list items and
// choices, check and option values.
using Snapshot = std::map<QString, QString>;
Snapshot snapshot(forms::Page& page);

// Everything on `page` that a reader can click, with a name for messages: visible enabled
// buttons (except those in `skipButtons`), check boxes, and every item of lists and combo boxes
// that handle a click.
struct Action {
  QString name;
  QString control;  // the control the action works on
  std::function<void()> run;
};
std::vector<Action> actions(forms::Page& page, const QStringList& skipButtons);

// The names of the page's text boxes a reader can type into.
QStringList textBoxes(forms::Page& page);

// The page's visible option buttons.
QStringList optionButtons(forms::Page& page);

}  // namespace book
