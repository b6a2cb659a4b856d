/*
 * Shows the runtime's message, input and error boxes through one replaceable object. MsgBox,
 * InputBox and the dispatcher's error reports go through dialogs(), which gives the installed
 * replacement or else a Qt version that blocks until the user answers.
 */
#include "runtime/dialogs/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace forms {

namespace {

// The real dialogs: modal, over whichever page is active.
class QtDialogs final : public Dialogs {
 public:
  void message(const QString& prompt) override {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), prompt, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }

  QString input(const QString& prompt) override {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), applicationTitle(), prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? answer : QString();
  }

  void error(int number, const QString& text) override {
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
  }
};

// Not owned: whoever installs a replacement keeps it alive until another pointer takes its place.
Dialogs* installed = nullptr;

}  // namespace

QString applicationTitle() { return QStringLiteral("Visual basic бағдарламасы"); }

Dialogs& dialogs() {
  static QtDialogs qt;
  return installed ? *installed : qt;
}

// Installing the returned pointer again afterwards lets nested replacements undo in turn.
Dialogs* setDialogs(Dialogs* replacement) {
  Dialogs* before = installed;
  installed = replacement;
  return before;
}

void MsgBox(const QString& prompt) { dialogs().message(prompt); }

QString InputBox(const QString& prompt) { return dialogs().input(prompt); }

}  // namespace forms
