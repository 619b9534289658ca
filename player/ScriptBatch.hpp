#pragma once
#include <functional>
#include <string>
#include <vector>

#include "player/Player.hpp"

namespace furrow {

// Plays several scripts, each in a child process forked from this one and run to its end before the next
// starts, so nothing one script leaves in process-wide state (any static of engine, kits or game) reaches
// the next. Children inherit standard output and error, so their lines arrive in script order. Forking
// copies only the calling thread, so the batch must run before this process starts any thread.
class ScriptBatch {
public:
    struct Entry {
        std::string script;
        PlayResult result;
        // The child from fork to exit, as seen from here.
        double seconds = 0;
        // The play alone, timed in the child.
        double playSeconds = 0;
    };
    // Plays one script in the child; what it prints goes to the inherited standard output.
    using PlayOne = std::function<PlayResult(const std::string& script)>;

    // `before` runs in this process ahead of each child (the `# SCRIPT` header), `after` once it has ended.
    static std::vector<Entry> Run(const std::vector<std::string>& scripts, const PlayOne& play,
                                  const std::function<void(const std::string&)>& before = {},
                                  const std::function<void(const Entry&)>& after = {});

    // Threads of this process (1 when none was started).
    static int ThreadCount();
};

}  // namespace furrow
