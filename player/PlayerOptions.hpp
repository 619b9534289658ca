#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Engine.hpp"
#include "player/Timeline.hpp"

namespace furrow {

struct PlayerBackends;

// How the player sets up each engine it runs scripts on.
struct PlayerOptions {
    // build.json, scenes/, templates/, text/; empty: the project's assets folder.
    std::filesystem::path assetsDir;
    // Further folders with scenes and templates (test fixtures).
    std::vector<std::filesystem::path> extraAssetDirs;
    // The saved store; empty: a fresh temporary store per script, removed afterwards.
    std::filesystem::path savePath;
    Platform platform = Platform::Android;
    std::uint32_t seed = 1;
    int fps = 60;
    Timeline::Mode timeline = Timeline::Mode::None;
    bool realtime = false;
    // The device calendar starts at a fixed date and follows the game's unscaled clock, so the
    // same script prints the same timeline on any day; `run` uses the real calendar instead.
    bool fixedCalendar = true;
    // Changes the default backends of each new engine (tests install fakes; the game its own rules).
    std::function<void(PlayerBackends&, Engine&)> configureBackends;

    // The project's assets folder (the source tree's, as built).
    static std::filesystem::path DefaultAssetsDir();
};

}  // namespace furrow
