/*
 * Checks the guide arrows of a scene: pressing a guide's button shows one set of arrows and hides
 * that guide's other sets. A table lists the sets of each guide and which button leads to which
 * set, and the tests press the buttons and compare what is shown with the table. The fixture also
 * records every show and hide through the engine's trace, which gives the order of switching that
 * the end state cannot tell.
 */
#include <string>
#include <vector>

#include "game/level/LevelFixture.hpp"
#include "game/level/guides/ArrowGuide.hpp"
#include "game/level/guides/LoadWheatGuide.hpp"
#include "game/level/guides/harvestArrowGuide.hpp"
#include "game/level/guides/horseArrowGuide.hpp"

namespace furrow::leveltest {
namespace {

// One row of the table: the guide's scene object, the arrow sets below it and its buttons. The
// strings are scene paths, so their spelling has to match the scene exactly.
struct Guide {
    const char* object;
    std::vector<std::string> sets;  // in switching order
    // Handler, bound to the button of its name, and the set it shows.
    std::vector<std::pair<std::string, std::string>> steps;
};

// Built once and shared. Tests pick ArrowGuide as entry 0 and LoadWheatGuide as entry 1, so new
// guides belong at the end. A handler's name does not always give its set: fillFuelArrowsFtn shows
// attachArrows.
const std::vector<Guide>& Guides() {
    static const std::vector<Guide> guides{
        {"ArrowGuide",
         {"attachArrows", "fieldArrows", "unttachArrows", "parkArrows"},
         {{"attachArrowsFtn", "attachArrows"},
          {"fieldArrowsFtn", "fieldArrows"},
          {"unAttachArrowsFtn", "unttachArrows"},
          {"parkArrowsFtn", "parkArrows"}}},
        {"LoadWheatGuide",
         {"attachArrows", "toLandArrows", "toGarageArrows", "unAttachArrows", "parkArrows"},
         {{"attachArrowsFtn", "attachArrows"},
          {"toLandArrowsFtn", "toLandArrows"},
          {"toStoreArrowsFtn", "toGarageArrows"},  // this guide has no store set
          {"unAttachArrowsFtn", "unAttachArrows"},
          {"parkArrowsFtn", "parkArrows"}}},
        {"sellwheatGuide",
         {"attachArrows", "toShopArrows", "toStoreArrows", "unAttachArrows", "parkArrows"},
         {{"attachArrowsFtn", "attachArrows"},
          {"toShopArrowsFtn", "toShopArrows"},
          {"toStoreArrowsFtn", "toStoreArrows"},
          {"unAttachArrowsFtn", "unAttachArrows"},
          {"parkArrowsFtn", "parkArrows"}}},
        {"harvestArrowGuide",
         {"goHarvest", "parkHarvest"},
         {{"harvesthArrowsFtn", "goHarvest"}, {"parkArrowsFtn", "parkHarvest"}}},
        {"horseArrowGuide",
         {"attachArrows", "toStoreArrows", "toGarageArrows", "unAttachArrows", "parkArrows"},
         {{"attachArrowsFtn", "attachArrows"},
          {"toStoreArrowsFtn", "toStoreArrows"},
          {"toGarageArrowsFtn", "toGarageArrows"},
          {"unAttachArrowsFtn", "unAttachArrows"},
          {"parkArrowsFtn", "parkArrows"}}},
        {"patrolArrowGuide",
         {"attachArrows", "comeBackArrows"},
         {{"fillFuelArrowsFtn", "attachArrows"}, {"gotGarageArrowsFtn", "comeBackArrows"}}},
    };
    return guides;
}

class GuidesTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Open("GuidesArrows");
        engine->RunFrame();
        // Subscribed after the first frame, so the switching done while the scene opens is not
        // recorded.
        id = engine->trace().Subscribe([this](const TraceEvent& e) {
            if (e.kind == TraceKind::Shown || e.kind == TraceKind::Hidden) switched.emplace_back(e.subject);
        });
    }
    void TearDown() override {
        // Removed before the base class tears down, because the callback holds this fixture and
        // would otherwise still be called for anything hidden from then on.
        engine->trace().Unsubscribe(id);
        LevelTest::TearDown();
    }
    // Follows the order of the table and not the order of switching, so results can be compared
    // with g.sets directly.
    std::vector<std::string> ShownSets(const Guide& g) const {
        std::vector<std::string> out;
        for (const std::string& s : g.sets)
            if (Shown(std::string(g.object) + "/" + s)) out.push_back(s);
        return out;
    }
    int id = 0;
    std::vector<std::string> switched;
};

// With every set shown at the start, the first press has to hide all the others; each later press
// replaces the set of the step before.
TEST_F(GuidesTest, EachHandlerShowsItsSetAndHidesEveryOther) {
    for (const Guide& g : Guides()) {
        ASSERT_EQ(ShownSets(g), g.sets) << g.object << ": the scene starts with every set shown";
        for (const auto& [handler, set] : g.steps) {
            Press(std::string(g.object) + "/buttons/" + handler);
            EXPECT_EQ(ShownSets(g), std::vector<std::string>{set}) << g.object << "." << handler;
            // Also looks at an arrow inside the set, since a shown parent does not prove that its
            // children are visible.
            EXPECT_TRUE(Shown(std::string(g.object) + "/" + set + "/arrow2")) << g.object << "." << handler;
        }
    }
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(GuidesTest, StepsOfTheTaskChainPointToTheNextStationInTurn) {
    // attach point -> field -> detach zone -> finish point, then a step back to the field.
    const Guide& g = Guides()[0];
    const std::vector<std::pair<std::string, std::string>> chain{{"attachArrowsFtn", "attachArrows"},
                                                                 {"fieldArrowsFtn", "fieldArrows"},
                                                                 {"unAttachArrowsFtn", "unttachArrows"},
                                                                 {"parkArrowsFtn", "parkArrows"},
                                                                 {"fieldArrowsFtn", "fieldArrows"}};
    // The field set comes twice, the second time after parkArrows, so a step back must work as
    // well as a step forward.
    for (const auto& [handler, set] : chain) {
        Press(std::string("ArrowGuide/buttons/") + handler);
        EXPECT_EQ(ShownSets(g), std::vector<std::string>{set}) << handler;
    }
}

TEST_F(GuidesTest, SetsAreSwitchedInTheirOrderWithTheShownOneInItsPlace) {
    Press("LoadWheatGuide/buttons/toStoreArrowsFtn");
    // Five sets were shown, and the four others are hidden in table order. toGarageArrows is
    // missing from the list because it was already visible and did not change.
    EXPECT_EQ(switched,
              (std::vector<std::string>{"LoadWheatGuide/attachArrows", "LoadWheatGuide/toLandArrows",
                                        "LoadWheatGuide/unAttachArrows", "LoadWheatGuide/parkArrows"}));
    // Again: nothing changes.
    switched.clear();
    Press("LoadWheatGuide/buttons/toStoreArrowsFtn");
    EXPECT_TRUE(switched.empty());
    EXPECT_EQ(ShownSets(Guides()[1]), std::vector<std::string>{"toGarageArrows"});
}

// The watering set lies outside the usual switching: attaching leaves it shown, and detaching
// hides it. ArrowGuide has no such set, and its handler must cope with that without logging an
// error.
TEST_F(GuidesTest, DetachArrowsAlsoHideTheWateringSetWhenTheSceneHasOne) {
    Press("wateringGuide/buttons/attachArrowsFtn");
    EXPECT_TRUE(Shown("wateringGuide/wateringArrows"));  // no handler shows or hides it otherwise
    Press("wateringGuide/buttons/unAttachArrowsFtn");
    EXPECT_FALSE(Shown("wateringGuide/wateringArrows"));
    EXPECT_TRUE(Shown("wateringGuide/unttachArrows"));
    // Without one, the same handler just shows its set.
    Press("ArrowGuide/buttons/unAttachArrowsFtn");
    EXPECT_EQ(ShownSets(Guides()[0]), std::vector<std::string>{"unttachArrows"});
    EXPECT_EQ(ErrorLines(), 0);
}

// Opening the scene is enough, with no button pressed. Code that uses ArrowGuide::instance in a
// scene with two of them reaches the wateringGuide one.
TEST_F(GuidesTest, FourGuidesPublishTheirInstanceAtStart) {
    EXPECT_EQ(LoadWheatGuide::instance.get(), Comp<LoadWheatGuide>("LoadWheatGuide"));
    EXPECT_EQ(harvestArrowGuide::instance.get(), Comp<harvestArrowGuide>("harvestArrowGuide"));
    EXPECT_EQ(horseArrowGuide::instance.get(), Comp<horseArrowGuide>("horseArrowGuide"));
    // Two in this scene: the later start wins.
    EXPECT_EQ(ArrowGuide::instance.get(), Comp<ArrowGuide>("wateringGuide"));
}

}  // namespace
}  // namespace furrow::leveltest
