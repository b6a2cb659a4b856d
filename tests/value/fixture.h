#pragma once
// Shared by the value suites: fixed settings and clock for every test, and a way to see a
// computation's outcome as one text, the result or "error N", so tables hold both in one column.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "runtime/value/clock.h"
#include "runtime/value/settings.h"
#include "support/print_qstring.h"

namespace valuetest {

inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }

template <class F>
QString outcome(F&& compute) {
  try {
    return compute();
  } catch (const forms::RuntimeError& e) {
    return QStringLiteral("error %1").arg(e.number());
  }
}

class ValueTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

 private:
  static void reset() {
    forms::setSettings(forms::Settings{});
    forms::setClock(nullptr);
  }
};

}  // namespace valuetest
