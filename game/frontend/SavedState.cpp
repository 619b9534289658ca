/*
 * Builds the saved keys that end in a crop name or an index, and tests the active scene's name for
 * a marker word.
 */
#include "game/frontend/SavedState.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/store/KeyStore.hpp"

namespace furrow {

std::string SavedState::UnlockLevelsKey(std::string_view crop) {
    // A crop of "Wheat" gives "UnlockLevelsWheat", so each crop keeps its own progress.
    std::string key(Key::unlockLevels);
    key += crop;
    return key;
}

std::string SavedState::UnlockLevelsKey() { return UnlockLevelsKey(KeyStore::GetText(Key::crop)); }

// Without an engine or an active scene the answer is false.
bool SavedState::ActiveSceneHas(std::string_view marker) {
    const Engine* engine = Engine::Current();
    const furrow::Scene* scene = engine == nullptr ? nullptr : engine->activeScene();
    return scene != nullptr && NameHas(scene->name, marker);
}

std::string SavedState::UrlKey(int index) {
    std::string key(Key::url);
    key += std::to_string(index);
    return key;
}

}  // namespace furrow
