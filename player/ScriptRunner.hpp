#pragma once
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "player/Command.hpp"
#include "player/Outcome.hpp"
#include "player/PlayerBackends.hpp"
#include "player/SelectorResolver.hpp"
#include "player/TraceRecorder.hpp"

namespace furrow {

class Engine;
class Timeline;
class Component;

// Runs commands on one engine between its frames, as a player's touches, keys and tilt would arrive, and
// checks the expectations. Frames run only inside commands that wait.
class ScriptRunner {
public:
    // `out` takes what `print` prints; the timeline takes the player's own lines.
    ScriptRunner(Engine& engine, PlayerBackends backends, Timeline& timeline, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    Outcome Run(const Command& c);
    // After the last command: an engine error line that no `expect log` named fails the script, at the line
    // that was running when it was logged.
    Outcome Finish();

    // Paces frames at wall-clock speed (unscaled frame time per frame).
    void SetRealtime(bool on) { realtime_ = on; }
    PlayerBackends& backends() { return backends_; }
    const TraceRecorder& recorder() const { return recorder_; }
    // Frames run by this runner.
    std::uint64_t frames() const { return frames_; }

    // A condition's value now: whether it holds, and what was found, for "got ...".
    struct Evaluation {
        enum class Result { Holds, Fails, Unknown };
        Result result = Result::Unknown;
        std::string got;
    };
    Evaluation Evaluate(const Condition& c);

private:
    void Frame();
    // Runs frames until either clock has advanced by seconds (a near-zero time scale cannot stall a wait),
    // calling each() before every frame; stops early when each() returns false or the game quit.
    template <class Fn>
    void RunFramesFor(double seconds, Fn&& each);
    bool ClockPassed(double scaledStart, double unscaledStart, double seconds) const;

    Outcome Launch(const Command& c, bool byIndex);
    Outcome WaitUntil(const Command& c);
    Outcome Tap(const Command& c);
    Outcome Dropdown(const Command& c);
    Outcome DriveTo(const Command& c);
    Outcome Drive(const Command& c);
    Outcome Stop(const Command& c);
    Outcome Expect(const Command& c, bool negate);
    Outcome Print(const Command& c);
    Outcome PrintKeys();
    Outcome PrintUi();

    // The current vehicle, or why there is none.
    Component* Vehicle(std::string* missing);
    void Release(Component& vehicle);
    SelectorResolver::Result Find(const Selector& s) const;
    std::string Stamp() const;
    void NoteLogLines(int line);
    // A holding `log` check, or a `count log` that saw the line, excuses an error line of that text.
    void NoteNamedLog(const Condition& c);
    // The game asked to quit: from then on commands run no frames.
    void NoteQuit();

    Engine& engine_;
    PlayerBackends backends_;
    Timeline& timeline_;
    std::ostream& out_;
    TraceRecorder recorder_;
    bool realtime_ = false;
    bool quitShown_ = false;
    std::uint64_t frames_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
    double unscaledAtWallStart_ = 0;
    bool paced_ = false;

    // Where `count` counts from: the sizes of the records at the last `mark`.
    struct Mark {
        std::size_t logs = 0, toasts = 0, urls = 0;
        std::uint64_t clicks = 0;
        TraceRecorder::NoteCounts notes;
    };
    Mark mark_;
    Evaluation Count(const Condition& c) const;
    // The component an `enabled` condition names, or why there is none.
    Component* NamedComponent(const Selector& s, std::string* missing) const;

    // Log texts that an `expect log` or `wait-until log` found; the script line of every log line so far.
    std::set<std::string, std::less<>> namedLogs_;
    std::vector<int> logLineOf_;
};

}  // namespace furrow
