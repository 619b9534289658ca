/*
 * Gives the Android tests their common ground: a component that notes the native messages it gets,
 * the game's toast task, and a fixture that starts an engine for a chosen platform. SetUp() leaves
 * an Android engine running, and a test may call Start() again to replace it. TearDown() ends the
 * engine and fails the test if handles are left over.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Core.hpp"
#include "kit/KitTypes.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "kit/android/JavaClass.hpp"
#include "kit/android/JavaObject.hpp"

namespace furrow::androidtest {

// A scene object's receiver of native messages.
class NativeReceiver : public Component {
public:
    void OnPaySuccess(const std::string& id) { Note("pay " + id); }
    void InitDone() { Note("init"); }
    // Stamps each message with its frame, so an id of coins_500 arriving in frame 2 reads "pay
    // coins_500 @2". onMain stays false once a single message has come in on another thread.
    void Note(const std::string& what) {
        got.push_back(what + " @" + std::to_string(Time::Frame()));
        onMain = onMain && std::this_thread::get_id() == mainId;
    }
    static void Register(Registry& r) {
        r.Type<NativeReceiver>("NativeReceiver")
            .Method("OnPaySuccess", &NativeReceiver::OnPaySuccess)
            .Method("InitDone", &NativeReceiver::InitDone);
    }

    std::vector<std::string> got;
    bool onMain = true;
    // Set when the component is constructed, so it must be added on the main thread for onMain to
    // mean anything.
    std::thread::id mainId = std::this_thread::get_id();
};

// The toast task as the game writes it: take the activity on the main thread, make and show the
// toast on the UI thread, release every handle on every path.
inline void ShowLongToast(const std::string& msg) {
    JavaClass player(AndroidBridge::kPlayerClass);
    JavaObject activity = player.GetStaticObject(AndroidBridge::kActivityField);
    player.Release();
    // The runnable runs on the UI thread, possibly after this function has returned, so it holds
    // copies. Its copy of activity is a reference of its own, which the release at the end does
    // not touch.
    activity.Call("runOnUiThread", {JavaRunnable([activity, msg] {
                      JavaClass toastClass(AndroidBridge::kToastClass);
                      JavaObject toast = toastClass.CallStaticObject(
                          "makeText", {activity, msg, AndroidBridge::kLengthLong});
                      // A failed makeText gives a null toast; the call is skipped and the class
                      // handle is still released.
                      if (toast) toast.Call("show");
                      toastClass.Release();
                  })});
    activity.Release();
}

class AndroidTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAndroidTypes(Registry::Global());
        NativeReceiver::Register(Registry::Global());
        // Must come before Start(), so that handles an engine takes count against it.
        baseline = AndroidBridge::liveHandles();
        Start(Platform::Android);
    }
    void TearDown() override {
        // The engine goes first, because a runnable still queued can hold handles of its own.
        engine.reset();
        EXPECT_EQ(AndroidBridge::liveHandles(), baseline) << "a bridge handle was not released";
    }
    void Start(Platform platform) {
        // Ends the old engine before the new one is constructed; assigning alone would have both
        // alive for a moment.
        engine.reset();
        EngineConfig cfg;
        cfg.assetsDir = FURROW_SOURCE_DIR "/assets";
        cfg.platform = platform;
        engine = std::make_unique<Engine>(cfg);
    }
    bool Logged(LogLevel level, const std::string& part) const {
        for (const auto& l : engine->logLines())
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::int64_t baseline = 0;
    std::unique_ptr<Engine> engine;
};

}  // namespace furrow::androidtest
