#pragma once
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>

#include "player/Outcome.hpp"
#include "player/PlayerOptions.hpp"
#include "player/ScriptRunner.hpp"
#include "player/TempFile.hpp"
#include "player/Timeline.hpp"

namespace furrow {

class Engine;
class EngineSystem;

// One fresh engine for one script: its store (temporary unless a path is given), the timeline on `out`,
// and a runner with the default backends.
class PlaySession {
public:
    PlaySession(const PlayerOptions& options, std::ostream& out);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    Engine& engine() { return *engine_; }
    ScriptRunner& runner() { return *runner_; }

    Outcome Run(const Command& c) { return runner_->Run(c); }
    // Parses and runs one line (blank and comment lines do nothing).
    Outcome RunLine(std::string_view line, int lineNumber = 1);
    Outcome Finish() { return runner_->Finish(); }

private:
    std::optional<TempFile> tempStore_;
    std::unique_ptr<Engine> engine_;
    // The physics system, when the engine does not bring its own.
    bool pinnedCalendar_ = false;
    Timeline timeline_;
    std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace furrow
