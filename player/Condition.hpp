#pragma once
#include <string>

#include "player/NumberTest.hpp"
#include "player/Selector.hpp"

namespace furrow {

// What `expect`, `expect-not` and `wait-until` test.
struct Condition {
    enum class Kind {
        Shown,           // shown SELECTOR: active in the hierarchy
        Hidden,          // hidden SELECTOR
        SelfActive,      // self-active SELECTOR: its own flag
        Interactable,    // interactable SELECTOR
        Scene,           // scene NAME
        Key,             // key KEY = VALUE (number test, or text when `isText`)
        KeyAbsent,       // key KEY absent
        Text,            // text SELECTOR = "T"
        Fill,            // fill SELECTOR = X
        TimeScale,       // time-scale = X
        Volume,          // volume = X
        Toast,           // toast "T"
        Url,             // url "T"
        Log,             // log "T"
        VehicleSpeed,    // vehicle-speed > X
        CurrentVehicle,  // current-vehicle SELECTOR
        Clicks,          // clicks = N
        Value,           // value SELECTOR = X (a slider's or dropdown's value)
        Note,            // note CATEGORY "T": a kit effect note seen so far
        NoteCount,       // note-count CATEGORY "T" = N
    };

    Kind kind = Kind::Shown;
    Selector selector;
    // Scene: the scene; Key, KeyAbsent: the key; Note, NoteCount: the category;
    // Text, Toast, Url, Log, Note, NoteCount: the expected text.
    std::string name;
    std::string text;
    bool isText = false;  // Key: the value is a text
    NumberTest number;

    // As a script writes it, for messages.
    std::string Text() const;
};

}  // namespace furrow
