#pragma once
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.hpp"

namespace furrow {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

// Scene loads requested by game code; each is applied at the end of the frame.
struct SceneManager {
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static AsyncOperation* LoadSceneAsync(int buildIndex);
    static AsyncOperation* LoadSceneAsync(std::string_view name);
    static SceneInfo GetActiveScene();
    static int sceneCountInBuildSettings();
};

}  // namespace furrow
