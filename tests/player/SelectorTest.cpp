/*
 * Checks Selector::Parse from both sides. A table of accepted strings goes through one
 * parameterised test, which compares the parsed parts and then the text rebuilt from them; a
 * second test lists strings that must give no selector but must give an error message.
 */
#include <gtest/gtest.h>

#include "player/Selector.hpp"

namespace furrow {
namespace {

// A part the selector lacks is an empty string, and index is -1 without brackets. A button with no
// type before the dot leaves first empty and puts its name in second.
struct Case {
    const char* text;
    Selector::Kind kind;
    const char* first;
    const char* second;
    int index;
};

class SelectorParse : public ::testing::TestWithParam<Case> {};

TEST_P(SelectorParse, SplitsIntoItsParts) {
    const Case& c = GetParam();
    std::string error;
    auto s = Selector::Parse(c.text, &error);
    // Stops here on failure, because the lines below dereference s.
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->kind, c.kind);
    EXPECT_EQ(s->first, c.first);
    EXPECT_EQ(s->second, c.second);
    EXPECT_EQ(s->index, c.index);
    EXPECT_EQ(s->Text(), c.text);
}

// An unknown prefix is not an error: "Odd:Name" stays whole as a path.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SelectorParse,
    ::testing::Values(
        Case{"HUD/PausePanel", Selector::Kind::Path, "HUD/PausePanel", "", -1},
        Case{"PausePanel", Selector::Kind::Path, "PausePanel", "", -1},
        Case{"Odd:Name", Selector::Kind::Path, "Odd:Name", "", -1},
        Case{"tag:Player", Selector::Kind::Tag, "Player", "", -1},
        Case{"type:GamePlayUI", Selector::Kind::Type, "GamePlayUI", "", -1},
        Case{"field:GamePlayUI.PausePanel", Selector::Kind::Field, "GamePlayUI", "PausePanel", -1},
        Case{"field:Garage.Slots[12]", Selector::Kind::Field, "Garage", "Slots", 12},
        Case{"button:PauseFtn", Selector::Kind::Button, "", "PauseFtn", -1},
        Case{"button:GamePlayUI.PauseFtn", Selector::Kind::Button, "GamePlayUI", "PauseFtn", -1}));

TEST(Selector, RefusesMalformedOnes) {
    for (const char* bad :
         {"", "/HUD", "HUD/", "HUD//X", "type:", "type:A.B", "field:A", "field:A.", "field:.f", "field:A.f[",
          "field:A.f[-1]", "field:A.f[1]x", "button:", "button:A.", "tag:"}) {
        // Declared inside the loop so that an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(Selector::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace furrow
