/*
 * Opens a level under different saved tractor texts and checks the texture left on the shared
 * paint material and the static body number. Both can outlast a scene, so the table test presets
 * them before each opening, while the second test opens twice without a reset to show the number
 * carrying over.
 */
#include "game/level/LevelFixture.hpp"
#include "engine/render/Material.hpp"
#include "game/level/vehicles/tractorSelection.hpp"

namespace furrow::leveltest {
namespace {

class TractorColourTest : public LevelTest {};

TEST_F(TractorColourTest, ColourGivesTextureAndBodyNumber) {
    struct Row {
        const char* tractor;
        const char* texture;
        int witchCar;
    };
    // Preset values show that "unchanged" means the previous scene's value, 0 in a fresh process.
    const Row rows[] = {
        {"red", "RedTractor", 1},     {"green", "GreenTractor", 1}, {"orange", "RedTractor", 3},
        {"blue", "GreenTractor", 2},  {"Red", "Before", 0},         {"", "Before", 0},
        {"purple", "Before", 0},
    };
    for (const Row& row : rows) {
        // Without this reset the "Red" row would start from the 2 that "blue" left and miss its
        // expected 0.
        tractorSelection::witchCar = 0;
        auto* paint = engine->GetAsset<Material>("TractorPaint");
        paint->mainTexture = engine->GetAsset<Texture>("Before");
        KeyStore::SetText("tractor", row.tractor);
        Open("LevelFrame");
        EXPECT_EQ(paint->mainTexture->name, row.texture) << row.tractor;
        EXPECT_EQ(tractorSelection::witchCar, row.witchCar) << row.tractor;
    }
}

TEST_F(TractorColourTest, UnknownColourKeepsThePreviousLevelsBody) {
    KeyStore::SetText("tractor", "orange");
    Open("LevelFrame");
    ASSERT_EQ(tractorSelection::witchCar, 3);
    KeyStore::SetText("tractor", "pink");
    Open("LevelFrame");
    EXPECT_EQ(tractorSelection::witchCar, 3);
}

}  // namespace
}  // namespace furrow::leveltest
