// The real Qt dialogs behind MsgBox, InputBox and the error box, answered from inside their own
// loop as a reader answers them: what each shows and what each answer gives the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "runtime/dialogs/dialogs.h"
#include "support/modal.h"
#include "support/print_qstring.h"

namespace {

// Opens modal boxes and answers each from a callback that runs while the box is waiting, since the
// call that opened it returns only after the answer. The helpers find labels, buttons and the
// field by widget type, so they break if a dialog is built from other widgets, not if one is
// renamed. What the callback sees is copied into locals and checked after the call.
QString shownText(QWidget* dialog) {
  QStringList texts;
  for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
  return texts.join(u'\n');
}

void pressButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  // button gives null for a standard button the box does not have, so a missing Cancel is reported
  // here instead of crashing on click.
  ASSERT_NE(buttons->button(which), nullptr);
  buttons->button(which)->click();
}

void typeInto(QWidget* dialog, const QString& text) {
  auto* field = dialog->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  field->insert(text);
}

TEST(RealDialogs, InputBoxGivesWhatWasTypedOnOkAndTheEmptyTextOnCancelOrEscape) {
  const struct {
    const char* what;
    std::function<void(QWidget*)> answer;
    QString result;
  } cases[] = {
      {"typed and OK", [](QWidget* d) { typeInto(d, QStringLiteral("2.5")); pressButton(d, QDialogButtonBox::Ok); },
       QStringLiteral("2.5")},
      {"OK on nothing", [](QWidget* d) { pressButton(d, QDialogButtonBox::Ok); }, QString()},
      {"typed and Cancel", [](QWidget* d) { typeInto(d, QStringLiteral("2.5")); pressButton(d, QDialogButtonBox::Cancel); },
       QString()},
      {"typed and Escape",
       [](QWidget* d) {
         typeInto(d, QStringLiteral("2.5"));
         // Sent to the dialog itself, not to the field: QDialog answers Escape by rejecting.
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(d, &escape);
       },
       QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QObject scope;
    QString prompt, title;
    // Has to be set up before InputBox is called, because that call blocks until the callback has
    // answered.
    testkit::onModal(&scope, [&](QWidget* dialog) {
      prompt = shownText(dialog);
      title = dialog->windowTitle();
      c.answer(dialog);
    });
    // A null QString equals an empty one, so the cases expecting QString() accept either.
    EXPECT_EQ(forms::InputBox(QStringLiteral("енгізу a=")), c.result);
    EXPECT_TRUE(prompt.contains(QStringLiteral("енгізу a="))) << prompt.toStdString();
    EXPECT_EQ(title, forms::applicationTitle());
  }
}

TEST(RealDialogs, MsgBoxAndTheErrorBoxShowTheirTextAndCloseOnOk) {
  const struct {
    const char* what;
    std::function<void()> show;
    QString shown;
  } cases[] = {
      {"MsgBox", [] { forms::MsgBox(QStringLiteral("Бутін сан")); }, QStringLiteral("Бутін сан")},
      {"error box", [] { forms::dialogs().error(6, QStringLiteral("Overflow")); },
       QStringLiteral("Run-time error '6':\n\nOverflow")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QObject scope;
    QString shown;
    testkit::onModal(&scope, [&](QWidget* dialog) {
      shown = shownText(dialog);
      pressButton(dialog, QDialogButtonBox::Ok);
    });
    c.show();  // returns once answered
    // shownText joins the text of all labels, and a box may have more than one, so the expected
    // text need only be part of it.
    EXPECT_TRUE(shown.contains(c.shown)) << shown.toStdString();
    // No box may stay open, or it would still be the active one when the next case starts.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

}  // namespace
