#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow::fronttest {

// An engine on the game's assets, as a fresh process starts it: the kit and game types
// registered, the process-wide game statics and the simulated ads at their defaults. Clicks
// are counted from the trace.
class FrontTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new engine on the same saved store (a later launch of the app).
    void Relaunch();
    // Loads a scene at once and runs its first frame (the starts); fails the test on a load error.
    void Open(const std::string& scene);
    // Presses the button on that object between frames, as a touch would; fails when nothing ran.
    void Press(const std::string& path);
    // The back key down in one frame and released in the next.
    void Back();
    // Makes the next rewarded video ready and runs until it has been watched to the end.
    void WatchVideoThen(const std::string& buttonPath);

    SceneObject* Find(const std::string& path) const { return engine->FindByPath(path); }
    template <class T>
    T* Comp(const std::string& path) const {
        SceneObject* g = Find(path);
        return g == nullptr ? nullptr : g->GetComponent<T>();
    }
    bool Shown(const std::string& path) const;
    bool SelfActive(const std::string& path) const;
    std::string Scene() const { return engine->activeScene()->name; }
    int Clicks() const { return clicks_; }
    // Toasts shown so far (after the Android UI thread has caught up).
    std::vector<std::string> Toasts() const;
    int ErrorLines() const;
    std::string Errors() const;

    EngineConfig config;
    std::unique_ptr<Engine> engine;

private:
    void OnStart();
    std::filesystem::path save_;
    int clicks_ = 0;
    int listener_ = 0;
};

}  // namespace furrow::fronttest
