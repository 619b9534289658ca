#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow::leveltest {

// An engine on the game's assets plus the game test fixtures, with the kit and game types
// registered and the process-wide game statics as a fresh process has them.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a scene at once; fails the test on a load error.
    void Open(const std::string& scene);
    SceneObject* Find(const std::string& path) const { return engine->FindByPath(path); }
    template <class T>
    T* Comp(const std::string& path) const {
        SceneObject* g = Find(path);
        return g == nullptr ? nullptr : g->GetComponent<T>();
    }
    // Presses the button on that object; fails when nothing ran.
    void Press(const std::string& path);
    // The back key down in one frame and released in the next.
    void Back();
    bool Shown(const std::string& path) const;
    int Clicks() const { return clicks_; }
    // The requested scene load was applied, or tried and refused for want of the scene file.
    bool LoadedOrTried(const std::string& scene) const;
    bool LogHas(const std::string& part) const;
    int ErrorLines() const;

    std::unique_ptr<Engine> engine;

private:
    int clicks_ = 0;
    int listener_ = 0;
};

}  // namespace furrow::leveltest
