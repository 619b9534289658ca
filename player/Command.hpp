#pragma once
#include <optional>
#include <string>

#include "player/Condition.hpp"
#include "player/Selector.hpp"

namespace furrow {

// One line of a script.
struct Command {
    enum class Kind {
        Launch,            // launch
        Open,              // open SCENE
        SetInt,            // set KEY int N
        SetFloat,          // set KEY float X
        SetText,           // set KEY text "T"
        ClearSave,         // clear-save
        Seed,              // seed N
        Wait,              // wait SECONDS
        WaitFrames,        // wait-frames N
        WaitUntil,         // wait-until CONDITION [timeout SECONDS]
        Tap,               // tap SELECTOR
        Back,              // back: the back key pressed and released, a frame each
        BackPress,         // back-press: the back key goes down, one frame
        BackRelease,       // back-release: the back key comes up, one frame
        Mark,              // mark: `count` conditions count from here
        Tilt,              // tilt X Y Z
        Dropdown,          // dropdown SELECTOR N
        DriveTo,           // drive to SELECTOR [speed KMH] [timeout SECONDS]
        Drive,             // drive throttle T steer S [brake B] for SECONDS
        Stop,              // stop [timeout SECONDS]
        VideoReady,        // video ready|unready (flag)
        VideoResult,       // video result finished|skipped|failed (adResult)
        PluginVideoFill,   // plugin-video fill|nofill (flag)
        PluginVideoWatch,  // plugin-video watch|close-early (flag)
        InterstitialFill,  // interstitial fill|nofill (flag)
        Native,            // native OBJECT METHOD ["ARG"]
        Expect,            // expect CONDITION
        ExpectNot,         // expect-not CONDITION
        Print,             // print SELECTOR
        PrintKeys,         // print keys
        PrintUi,           // print ui
        Quit,              // quit (ends `furrow run`; ends a script early)
    };

    // The video-ads package's results, numbered as the package reports them.
    enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

    static constexpr double kDefaultTimeout = 60;
    static constexpr double kDefaultDriveSpeed = 10;

    Kind kind = Kind::Launch;
    int line = 0;

    // Open: the scene; Set*: the key; Native: the object's name.
    std::string name;
    // Native: the method.
    std::string method;
    // SetText: the text; Native: the argument, when given.
    std::optional<std::string> text;
    // SetInt: N; WaitFrames: N; Dropdown: N; Seed: N.
    long long integer = 0;
    // SetFloat: X; Wait, Drive: seconds; DriveTo: speed in km/h.
    double number = 0;
    // WaitUntil, DriveTo, Stop: seconds before the command fails.
    double timeout = kDefaultTimeout;
    // Tilt: x y z; Drive: throttle, steer, brake.
    float x = 0, y = 0, z = 0;
    bool flag = false;
    AdResult adResult = AdResult::Finished;
    Selector selector;
    Condition condition;

    // As a script writes it; the timeline echoes input commands this way.
    std::string Text() const;
    // Player input that the timeline shows (taps, keys, tilt, driving, ads and native messages).
    bool IsInput() const;
};

}  // namespace furrow
