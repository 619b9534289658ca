#pragma once
#include <string>
#include <string_view>

#include "engine/core/Engine.hpp"

namespace furrow {

struct Application {
    // Recorded and traced; never handed to a shell or a browser here.
    static void OpenURL(std::string_view url);
    // Ends the run loop after the current frame.
    static void Quit();
    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static std::string identifier();
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Screen {
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace furrow
