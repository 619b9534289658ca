#pragma once
#include <string>
#include <vector>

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
        Exists,          // exists SELECTOR: at least one object matches
        Position,        // position SELECTOR ~= X Y Z within D (world)
        Distance,        // distance SELECTOR SELECTOR < D (world)
        Angles,          // angles SELECTOR ~= X Y Z within D (Euler degrees, world)
        Enabled,         // enabled SELECTOR: a component (type:C, field:C.f, PATH:Type) enabled and active
        TextContains,    // text SELECTOR contains "T"
        TextMatches,     // text SELECTOR matches "REGEX"
        TextNumber,      // text SELECTOR > X: the leading number of the text
        Colour,          // colour SELECTOR ~= R G B A within D (an Image's colour)
        Alpha,           // alpha SELECTOR > X
        Texture,         // texture SELECTOR = "NAME": the main texture of its renderer's material
        AudioPlaying,    // audio SELECTOR playing
        Pitch,           // pitch SELECTOR = X
        SourceVolume,    // source-volume SELECTOR = X
        ClickVolume,     // clicks volume = X: the last click's effective volume
        Count,           // count log|toast|url "T", count click, count note CATEGORY "T", since the mark
    };
    // What `count` counts.
    enum class Counted { Log, Toast, Url, Click, Note };

    Kind kind = Kind::Shown;
    Selector selector;
    // Scene: the scene; Key, KeyAbsent: the key; Note, NoteCount, Count of notes: the category;
    // Text, Toast, Url, Log, Note, NoteCount, TextContains, TextMatches, Texture, Count: the expected text.
    std::string name;
    std::string text;
    bool isText = false;  // Key: the value is a text
    // The number test; for Position, Angles and Colour only its tolerance.
    NumberTest number;
    // Distance: the second object.
    Selector other;
    // Position, Angles: x y z; Colour: r g b a; as written and as numbers.
    std::vector<std::string> valuesText;
    std::vector<double> values;
    Counted counted = Counted::Log;

    // As a script writes it, for messages.
    std::string Text() const;
    // The values as written, "1 0 2.5".
    std::string Values() const;
};

}  // namespace furrow
