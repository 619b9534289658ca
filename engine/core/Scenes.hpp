#pragma once
#include <string>
#include <string_view>

#include "engine/core/SceneLoad.hpp"

namespace furrow {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

// Scene loads requested by game code; each is applied at the end of the frame.
struct Scenes {
    static void Load(std::string_view name);
    static void Load(int buildIndex);
    static SceneLoad* LoadAsync(int buildIndex);
    static SceneLoad* LoadAsync(std::string_view name);
    static SceneInfo Active();
    // Scenes in the build list.
    static int Count();
};

}  // namespace furrow
