#pragma once
#include <functional>
#include <optional>
#include <string>

namespace furrow {

class Component;
class Engine;

// The input a driving command gives the current vehicle for the next frame.
struct DriveInputs {
    float throttle = 0;  // -1..1
    float brake = 0;     // 0..1
    float steer = 0;     // -1 (left)..1 (right)
};

// What the player asks of the kits and of the game, one function each, so that scripts run against any mix
// of them (tests install fakes; the game installs its own current-vehicle rule). A command whose function
// is empty fails as not available in this build.
struct PlayerBackends {
    // --- the current vehicle ---------------------------------------------------------------------
    // The vehicle (a VehicleController) the driving commands and the vehicle conditions act on; null when
    // there is none. The game replaces the default rule with its own.
    std::function<Component*()> currentVehicle;
    // In km/h.
    std::function<float(Component& vehicle)> vehicleSpeed;
    // Holds the vehicle's inputs for the next frame; a driving command sets them before every frame it runs.
    std::function<void(Component& vehicle, const DriveInputs&)> setVehicleInputs;
    // At the end of each driving command: the game's own controls take over again. May be empty.
    std::function<void(Component& vehicle)> releaseVehicle;

    // --- ads (the kits' control surfaces) --------------------------------------------------------
    std::function<void(bool ready)> setVideoReady;
    // 0 failed, 1 skipped, 2 finished, as the video-ads package reports them.
    std::function<void(int result)> setVideoResult;
    std::function<void(bool fill)> setPluginVideoFill;
    // true: the next shown rewarded video is watched to the end; false: closed early.
    std::function<void(bool watch)> setPluginVideoWatch;
    std::function<void(bool fill)> setInterstitialFill;

    // --- Android ---------------------------------------------------------------------------------
    // A named message with an optional text to the scene object of that name, delivered on the main
    // thread at the next frame.
    std::function<void(const std::string& object, const std::string& method,
                       const std::optional<std::string>& arg)>
        sendNative;

    // Bound to what this build has: the engine, and each kit whose surface exists.
    static PlayerBackends Defaults(Engine& engine);
};

}  // namespace furrow
