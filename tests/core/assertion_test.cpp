#include <gtest/gtest.h>

#include "core/assertion.h"

namespace vx {
namespace {

TEST(Assertion, FailureTextNamesUnitAndPlace) {
    try {
        check(false, "graphes", "removeSelectedArete");
        FAIL() << "check(false) returned";
    } catch (const AssertFailure& e) {
        EXPECT_STREQ(e.what(), "Echec de l'assert (graphes, removeSelectedArete)");
        EXPECT_EQ(e.unit(), "graphes");
        EXPECT_EQ(e.place(), "removeSelectedArete");
    }
}

TEST(Assertion, HoldingConditionDoesNotThrow) {
    EXPECT_NO_THROW(check(true, "graphes", "anywhere"));
}

} // namespace
} // namespace vx
