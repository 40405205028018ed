/*
 * Checks that check throws AssertFailure on a false condition, with the file and line as unit(),
 * the message as place() and both inside what(), and that a true condition throws nothing.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/assertion.h"

namespace vx {
namespace {

TEST(Assertion, FailureTextNamesTheFileTheLineAndWhatFailed) {
    // Plus two points at the check call, so these two lines must stay exactly two apart.
    const int line = __LINE__ + 2;
    try {
        check(false, "removeSelectedArete: no selected edge");
        FAIL() << "check(false) returned";
    } catch (const AssertFailure& e) {
        const std::string where = "tests/core/assertion_test.cpp:" + std::to_string(line);
        EXPECT_EQ(e.unit(), where);
        EXPECT_EQ(e.place(), "removeSelectedArete: no selected edge");
        EXPECT_EQ(std::string(e.what()),
                  "Echec de l'assert (" + where + ", removeSelectedArete: no selected edge)");
    }
}

TEST(Assertion, HoldingConditionDoesNotThrow) {
    EXPECT_NO_THROW(check(true, "anywhere"));
}

} // namespace
} // namespace vx
