#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "player/PlayerOptions.hpp"
#include "player/Script.hpp"

namespace furrow {

// The result of one script: exit code 0 (every expectation held), 1 (one failed) or 2 (a bad script), and
// for 1 and 2 the message "SCRIPT:LINE: ...".
struct PlayResult {
    int exitCode = 0;
    std::string message;
    // The scaled game clock when the script ended (for measuring speed against real time).
    double gameSeconds = 0;
};

// Runs scripts, each on a fresh engine, as `furrow play` and `furrow run` do.
class Player {
public:
    // Kit and game component classes, once per process (the engine registers its own).
    static void RegisterTypes();

    static PlayResult Play(const Script& script, const PlayerOptions& options, std::ostream& out);
    static PlayResult PlayText(const std::string& name, std::string_view text, const PlayerOptions& options,
                               std::ostream& out);
    // `name` is how messages call the script (the path as the user gave it).
    static PlayResult PlayFile(const std::filesystem::path& file, const std::string& name,
                               const PlayerOptions& options, std::ostream& out);

    // `furrow run`: launches the game at build index 0, then runs the commands read from `in` until `quit`,
    // the end of input or the game quitting. Problems go to `err` and the session goes on. Returns the exit
    // code: the worst outcome seen.
    static int Run(std::istream& in, const PlayerOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace furrow
