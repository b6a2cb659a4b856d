// The formula pages: texts typed into the boxes, the compute button clicked, the result labels
// read. Problems 1, 14, 20 and 28 work on variant Doubles, written with Str; problems 12, 17, 21,
// 22, 23, 24, 32 and the page of y = 15·x² read numbers into Singles, work them at Double
// precision and round to a Single once when stored.
#include "problem_page.h"

namespace {

using FormulaPages = problemtest::ProblemPage;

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

TEST_F(FormulaPages, Form17EvaluatesALinearFunction) {
  check({u"Form17", {"Text1"}, u"Command1", {"Label2"}},
        {
            {{"1"}, {" 2.066667"}},
            {{"3"}, {" 2.2"}},
            {{"7.5"}, {" 2.5"}},
            {{"15"}, {" 3"}},
            {{"100"}, {" 8.666667"}},
            {{"-45"}, {"-1"}},
            {{""}, {" 2"}},
            {{"abc"}, {" 2"}},
            {{"4e38"}, {"error 6"}},  // beyond the Single range as typed
        });
}

TEST_F(FormulaPages, Form22EvaluatesTheDifference) {
  check({u"Form22", {"Text1", "Text2", "Text3"}, u"Command2", {"Label5"}},
        {
            {{"1", "2", "3"}, {"-7"}},
            {{"5", "1", "2"}, {" 5"}},
            {{"1.1", "0", "0"}, {" 2.2"}},
            {{"10", "3", "0.1"}, {" 10.9"}},
            {{"2.5", "1.5", "0.5"}, {" 0"}},
            {{"", "", ""}, {" 0"}},
            // 2·x leaves the Single range on the way, the stored result does not.
            {{"2e38", "1e38", "0"}, {" 1E+38"}},
            {{"3e38", "0", "0"}, {"error 6"}},
        });
}

TEST_F(FormulaPages, Form26EvaluatesTheQuotient) {
  check({u"Form26", {"Text1"}, u"Command2", {"Label2"}},
        {
            {{""}, {"-1.666667"}},
            {{"2"}, {" 4.333333"}},
            {{"3"}, {" 2.833333"}},
            {{"5"}, {" 2.083333"}},
            {{"-2"}, {" .3333333"}},
            {{"1"}, {"error 11"}},
            {{"1.00000001"}, {"error 11"}},  // rounds to the Single 1
            {{"1abc"}, {"error 11"}},
        });
}

TEST_F(FormulaPages, Form27EvaluatesTheQuotient) {
  check({u"Form27", {"Text1"}, u"Command2", {"Label3"}},
        {
            {{"1"}, {"-3.666667"}},
            {{"2"}, {"-2.2"}},
            {{"-1"}, {"-1"}},
            {{""}, {" 0"}},
            {{"0.5714286"}, {"-3.515226E+07"}},  // close to 4/7, which no Single equals
            {{"4e38"}, {"error 6"}},
        });
}

TEST_F(FormulaPages, Form28EvaluatesTheProduct) {
  check({u"Form28", {"Text1"}, u"Command2", {"Label3"}},
        {
            {{""}, {"-12"}},
            {{"1"}, {"-10"}},
            {{"2"}, {" 16"}},
            {{"-2"}, {" 56"}},
            {{"0.5"}, {"-14"}},
            {{"1.5"}, {" 0"}},
            {{"6e18"}, {"error 6"}},  // the product is beyond the Single range
        });
}

TEST_F(FormulaPages, Form29EvaluatesRootAndLine) {
  check({u"Form29", {"Text1"}, u"Command3", {"Label2"}},
        {
            {{"2"}, {" 8"}},
            {{"8"}, {" 40"}},
            {{"4.5"}, {" 21.5"}},
            {{"1"}, {" 2.414214"}},
            {{"0.5"}, {"-.5"}},
            {{""}, {"-4"}},
            {{"-1"}, {"error 5"}},
        });
}

TEST_F(FormulaPages, Form38ShowsEachBranchByItsType) {
  check({u"Form38", {"Text1", "Text2"}, u"Command1", {"Label4"}},
        {
            {{"2", "1"}, {" 3"}},
            {{"3", "-4"}, {"-1"}},
            {{"2", "1.1"}, {" 3.1"}},   // a Single hides the rounding of 1.1
            {{"5", "5"}, {" 0"}},
            {{"", ""}, {" 0"}},
            {{"1", "2"}, {" 6"}},
            {{"0.5", "1"}, {" 1.5"}},
            {{"1.1", "2"}, {" 6.20000004768372"}},  // a Double shows it
            {{"3e38", "2e38"}, {"error 6"}},  // the sum is beyond the Single range
            {{"4e38", "4e38"}, {"error 6"}},  // so are the numbers as typed
        });
}

TEST_F(FormulaPages, Form39EvaluatesFifteenTimesTheSquare) {
  check({u"Form39", {"Text1"}, u"Command1", {"Label3"}},
        {
            {{"2"}, {" 60"}},
            {{"-3"}, {" 135"}},
            {{"0.5"}, {" 3.75"}},
            {{"1.1"}, {" 18.15"}},
            {{"1000"}, {" 1.5E+07"}},
            {{""}, {" 0"}},
            {{"5e18"}, {"error 6"}},
        });
}

}  // namespace
