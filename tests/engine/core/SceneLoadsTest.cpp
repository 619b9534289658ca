/*
 * Checks which scene is shown when loads are requested close together: the latest valid request
 * wins, and a superseded async load does not bring up its scene. A LoadOrder lists requests by
 * frame; the test issues them ahead of that frame and notes each change of the active scene's
 * name. A reload of the scene already shown would leave no entry.
 */
#include <functional>

#include "EngineFixture.hpp"

namespace furrow::testing {
namespace {

// Loads asked for at given frames of a run, and the scenes the run then shows, in order.
struct LoadOrder {
    const char* what;
    std::vector<std::pair<int, std::function<void()>>> asks;
    std::vector<std::string> shown;
};

void PrintTo(const LoadOrder& o, std::ostream* os) { *os << o.what; }

class SceneLoadsTest : public EngineTest, public ::testing::WithParamInterface<LoadOrder> {};

TEST_P(SceneLoadsTest, TheLoadAskedForLastWins) {
    Open("Calls");
    std::vector<std::string> shown{"Calls"};
    // Forty frames have to be enough for an async load begun at frame 3 to finish, since its scene
    // is in the expected list.
    for (int frame = 0; frame < 40; ++frame) {
        // Requests for the same frame go out in list order, which decides the winner:
        // Load("Spawner") followed by LoadAsync(1) at frame 0 shows Second, and Spawner not at
        // all.
        for (const auto& [at, ask] : GetParam().asks) {
            if (at == frame) ask();
        }
        engine->RunFrame();
        if (Scenes::Active().name != shown.back()) shown.push_back(Scenes::Active().name);
    }
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoadsTest,
    ::testing::Values(LoadOrder{"load while an async load runs",
                                {{0, [] { Scenes::LoadAsync(0); }}, {3, [] { Scenes::Load("Second"); }}},
                                {"Calls", "Second"}},
                      LoadOrder{"load by index while an async load runs",
                                {{0, [] { Scenes::LoadAsync("Spawner"); }}, {3, [] { Scenes::Load(1); }}},
                                {"Calls", "Second"}},
                      LoadOrder{
                          "async load while an async load runs",
                          {{0, [] { Scenes::LoadAsync(0); }}, {3, [] { Scenes::LoadAsync("Spawner"); }}},
                          {"Calls", "Spawner"}},
                      LoadOrder{"async load after a load in the same frame",
                                {{0, [] { Scenes::Load("Spawner"); }}, {0, [] { Scenes::LoadAsync(1); }}},
                                {"Calls", "Second"}},
                      LoadOrder{"async load after the load has happened",
                                {{0, [] { Scenes::Load("Spawner"); }}, {1, [] { Scenes::LoadAsync(1); }}},
                                {"Calls", "Spawner", "Second"}},
                      LoadOrder{"a bad build index supersedes nothing",
                                {{0, [] { Scenes::LoadAsync(1); }}, {3, [] { Scenes::Load(9); }}},
                                {"Calls", "Second"}}),
    CaseName());

TEST_F(EngineTest, ASupersededAsyncLoadIsDoneWithoutItsSceneAndAnOpenedSceneSupersedesToo) {
    Open("Calls");
    SceneLoad* first = Scenes::LoadAsync(0);
    engine->RunFrames(3);
    // Kept to show that being superseded freezes the progress while done turns true. So done means
    // the load is over, not that its scene is active, and waiting code must not confuse the two.
    const float progress = first->progress;
    EXPECT_FALSE(first->done);
    Open("Second");
    EXPECT_TRUE(first->done);
    EXPECT_FLOAT_EQ(first->progress, progress);
    // Long enough for a load that was still running in secret to bring up its scene after all.
    engine->RunFrames(30);
    EXPECT_EQ(Scenes::Active().name, "Second");
}

}  // namespace
}  // namespace furrow::testing
