// Problems 1, 14, 20 and 28: formulas on variant Doubles, written with Str.
#include "p7_pages.h"

namespace {

using p7::FormulaPages;

TEST_F(FormulaPages, Form6EvaluatesTheQuadratic) {
  check({u"Form6", {"Text1"}, u"Command1", {"Label2"}},
        {
            {{"1"}, {" 5.3"}},
            {{"2"}, {" 20.6"}},
            {{"-1"}, {" 4.7"}},
            {{"0.5"}, {" 1.4"}},
            {{"10"}, {" 503"}},
            {{"3,5"}, {" 45.9"}},  // Val stops at the comma
            {{"1e3"}, {" 5000300"}},
            {{"-0.2"}, {" .14"}},
            {{""}, {" 0"}},
            {{"abc"}, {" 0"}},
            {{"7"}, {" 247.1"}},
            {{"1E+200"}, {"error 6"}},  // x ^ 2 is beyond Double
            {{"1e400"}, {"error 6"}},   // Val itself overflows
        });
}

TEST_F(FormulaPages, Form19ShowsTheLargestAndTheSmallest) {
  check({u"Form19", {"Text1", "Text2", "Text3"}, u"Command1", {"Label5", "Label6"}},
        {
            {{"3", "7", "5"}, {" 7", " 3"}},
            {{"-2", "-5", "0"}, {" 0", "-5"}},
            {{"2.5", "2.5", "1"}, {" 2.5", " 1"}},
            {{"1", "2", "9"}, {" 9", " 1"}},
            {{"5", "9", "-3"}, {" 9", "-3"}},
            {{"0.1", "10", "0.05"}, {" 10", " .05"}},
            {{"", "", ""}, {" 0", " 0"}},
            {{"1", "1e400", "2"}, {"error 6"}},
        });
}

TEST_F(FormulaPages, Form25EvaluatesCosineAndRootInOrder) {
  check({u"Form25", {"Text1", "Text2", "Text3"}, u"Command1", {"Label5"}},
        {
            {{"1", "1", "1"}, {" 1.02117025983831"}},
            {{"2", "8", "1"}, {" 2.97751895087393"}},
            {{"4", "1", "1"}, {" .521170259838308"}},
            {{"1", "0", "0"}, {" 1"}},
            {{"0", "1", "1"}, {"error 11"}},
            {{"1", "-1", "1"}, {"error 5"}},
            {{"", "", ""}, {"error 6"}},  // 0 / 0
            // Both parts would fail: the cube overflows before a = 0 is divided by.
            {{"0", "1e200", "1e200"}, {"error 6"}},
            // The division fails before the root of the negative quotient is taken.
            {{"0", "-1", "1"}, {"error 11"}},
        });
}

TEST_F(FormulaPages, Form34ShowsTheLargerOfSumAndProduct) {
  check({u"Form34", {"Text1", "Text2", "Text3"}, u"Command1", {"Label5"}},
        {
            {{"1", "2", "3"}, {" 6"}},
            {{"2", "3", "4"}, {" 24"}},
            {{"0.5", "0.5", "0.5"}, {" 1.5"}},
            {{"-1", "2", "3"}, {" 4"}},
            {{"1", "1", "1"}, {" 3"}},
            {{"", "", ""}, {" 0"}},
            {{"1e200", "1e200", "1"}, {"error 6"}},
        });
}

}  // namespace
