#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Object;

enum class TraceKind {
    Shown,        // subject: object path
    Hidden,       // subject: object path
    KeyWritten,   // subject: key, detail: value as the timeline prints it, changed: differs from before
    KeyDeleted,   // subject: key ("" for all)
    SceneLoaded,  // subject: scene name, number: build index
    UrlOpened,    // subject: url
    Toast,        // subject: text
    Log,          // subject: level ("info", "warning", "error"), detail: text
    Audio,        // subject: clip, detail: source path, number: effective volume, changed: is a click
    TimeScale,    // number
    Volume,       // number: master volume
    Note,         // subject: category, detail: free text (kits record effects this way)
};

struct TraceEvent {
    TraceKind kind;
    double time = 0;  // scaled game time
    std::string_view subject;
    std::string_view detail;
    double number = 0;
    bool changed = true;
    const Object* object = nullptr;
};

// Observable effects for the player and tests. Emitting costs a branch when nobody listens.
class Trace {
public:
    using Listener = std::function<void(const TraceEvent&)>;
    int Subscribe(Listener l);
    void Unsubscribe(int id);
    bool Listening() const { return !listeners_.empty(); }
    void Emit(const TraceEvent& e) const;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace furrow
