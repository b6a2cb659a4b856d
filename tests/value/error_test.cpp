/*
 * Builds a RuntimeError from each code in a table and compares its number and text with the
 * expected pair, so renumbering or rewording a listed error fails here.
 */
#include <gtest/gtest.h>

#include "runtime/error.h"

namespace {

struct ErrorCase {
  forms::ErrorCode code;
  int number;
  const char* text;
};

TEST(RuntimeError, CarriesNumberAndStandardText) {
  const ErrorCase cases[] = {
      {forms::ErrorCode::InvalidProcedureCall, 5, "Invalid procedure call or argument"},
      {forms::ErrorCode::Overflow, 6, "Overflow"},
      {forms::ErrorCode::DivisionByZero, 11, "Division by zero"},
      {forms::ErrorCode::TypeMismatch, 13, "Type mismatch"},
      {forms::ErrorCode::FileNotFound, 53, "File not found"},
      {forms::ErrorCode::InvalidPicture, 481, "Invalid picture"},
  };
  for (const auto& c : cases) {
    forms::RuntimeError e(c.code);
    EXPECT_EQ(e.number(), c.number);
    // The whole text is compared, so capitals and spacing count.
    EXPECT_EQ(e.text(), QString::fromUtf8(c.text));
  }
}

}  // namespace
