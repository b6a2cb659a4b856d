#pragma once
// A run-time error raised by a handler or by a runtime operation. Handlers just throw it;
// the event dispatcher catches it, reports it in the error box, and the run goes on.

#include <QString>
#include <stdexcept>

namespace forms {

enum class ErrorCode : int {
  InvalidProcedureCall = 5,  // "Invalid procedure call or argument"
  Overflow = 6,
  DivisionByZero = 11,
  TypeMismatch = 13,
  InternalError = 51,
  FileNotFound = 53,
  PermissionDenied = 70,
  InvalidPicture = 481,
};

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(ErrorCode code);
  RuntimeError(int number, QString text);

  int number() const { return number_; }
  const QString& text() const { return text_; }

 private:
  int number_;
  QString text_;
};

// The runtime's standard text for an error number ("Overflow" for 6, ...).
QString errorText(int number);

}  // namespace forms
