#pragma once
#include <string>
#include <string_view>

#include "engine/core/Engine.hpp"

namespace furrow {

// What the game asks of the device it runs on.
struct App {
    // Recorded and traced; never handed to a shell or a browser here.
    static void OpenUrl(std::string_view url);
    // Ends the run loop after the current frame.
    static void Quit();
    static furrow::Platform Platform();
    static bool OnPhone();
    static std::string Identifier();
    static void SetScreenSleep(ScreenSleep mode);
    static ScreenSleep ScreenSleepMode();
};

}  // namespace furrow
