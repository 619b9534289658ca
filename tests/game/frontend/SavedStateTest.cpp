/*
 * Checks the static lookups of SavedState: the keys for stored values, the step from level number
 * to build index, the scene table, the marker search in scene names and the volume for a sound
 * setting. The functions are called with literal input, and the one test that needs a stored crop
 * builds an engine first and writes through KeyStore. The last table test compares the scenes with
 * a JSON file on disk and is skipped when that file can't be opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Core.hpp"
#include "game/frontend/SavedState.hpp"

namespace furrow {
namespace {

TEST(SavedStateTest, UnlockKeyIsPrefixPlusCropExactly) {
    EXPECT_EQ(SavedState::UnlockLevelsKey("Wheat"), "UnlockLevelsWheat");
    EXPECT_EQ(SavedState::UnlockLevelsKey("Corn"), "UnlockLevelsCorn");
    // The crop is appended unchanged, so an empty one leaves the bare prefix and a lower-case one
    // makes a different key.
    EXPECT_EQ(SavedState::UnlockLevelsKey(""), "UnlockLevels");
    EXPECT_EQ(SavedState::UnlockLevelsKey("wheat"), "UnlockLevelswheat");
    EXPECT_EQ(SavedState::UrlKey(2), "url_2");
}

TEST(SavedStateTest, UnlockKeyForTheSavedCropReadsItNow) {
    Engine engine(EngineConfig{});
    EXPECT_EQ(SavedState::UnlockLevelsKey(), "UnlockLevels");  // no menu has run
    // The stored crop is read at each call, so the same call gives a new key right after this
    // write.
    KeyStore::SetText("Crop", "Corn");
    EXPECT_EQ(SavedState::UnlockLevelsKey(), "UnlockLevelsCorn");
}

TEST(SavedStateTest, LevelIndexToBuildIndexSkipsTheCropLoadingScene) {
    // Levels 0 to 7 map to level + 5, but level 8 maps to 14, because 13 belongs to the crop
    // loading scene checked at the end.
    const int expected[] = {5, 6, 7, 8, 9, 10, 11, 12, 14};
    for (int level = 0; level <= 8; ++level)
        EXPECT_EQ(SavedState::LevelBuildIndex(level), expected[level]) << level;
    for (int level : {-1, 9, 100}) EXPECT_EQ(SavedState::LevelBuildIndex(level), -1) << level;
    EXPECT_EQ(SavedState::BuildIndexOf(SavedState::Scene::level8LoadWheat), 13);
}

TEST(SavedStateTest, SceneTableHasUniqueNamesAndIndices) {
    std::set<std::string_view> names;
    std::set<int> indices;
    for (const auto& s : SavedState::scenes) {
        names.insert(s.name);
        indices.insert(s.buildIndex);
    }
    // A set drops duplicates, so equal sizes mean there are none. Unique indices with a lowest of
    // 0 and a highest of size - 1 also leave no gap.
    EXPECT_EQ(names.size(), SavedState::scenes.size());
    EXPECT_EQ(indices.size(), SavedState::scenes.size());
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), static_cast<int>(SavedState::scenes.size()) - 1);
    EXPECT_EQ(SavedState::BuildIndexOf("nowhere"), -1);
}

TEST(SavedStateTest, BuildListMatchesTheSceneTable) {
    std::ifstream in(FURROW_SOURCE_DIR "/assets/build.json");
    if (!in) GTEST_SKIP() << "no build list yet";
    const auto j = nlohmann::json::parse(in);
    const auto& list = j.at("scenes");
    // Stops here on a mismatch, since at() below would throw on a shorter list.
    ASSERT_EQ(list.size(), SavedState::scenes.size());
    for (const auto& s : SavedState::scenes)
        EXPECT_EQ(list.at(static_cast<std::size_t>(s.buildIndex)).get<std::string>(), s.name);
}

TEST(SavedStateTest, MarkersAreContainedCaseSensitive) {
    using M = SavedState::Marker;
    EXPECT_TRUE(SavedState::NameHas("7Level3HorseCart", M::horse));
    EXPECT_TRUE(SavedState::NameHas("10Level6HorseFeed", M::horse));
    EXPECT_FALSE(SavedState::NameHas("7Level3horseCart", M::horse));
    EXPECT_TRUE(SavedState::NameHas("12Level8Harvester", M::harvester));
    EXPECT_FALSE(SavedState::NameHas("12Level8harvester", M::harvester));
    EXPECT_TRUE(SavedState::NameHas("8Level4water", M::water));
    EXPECT_FALSE(SavedState::NameHas("", M::horse));
}

TEST(SavedStateTest, VolumeForSoundsOnlyForTheTwoValues) {
    EXPECT_EQ(SavedState::VolumeFor("SoundOn"), 1);
    EXPECT_EQ(SavedState::VolumeFor("SoundOff"), 0);
    // Other case, a trailing space or no text match neither setting. The negative result keeps
    // them apart from 0, which means muted.
    for (const char* other : {"", "soundon", "SoundOn ", "nothing"}) EXPECT_LT(SavedState::VolumeFor(other), 0) << other;
}

}  // namespace
}  // namespace furrow
