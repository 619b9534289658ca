#pragma once

namespace furrow {

// Puts itself in front of SQLite's default file layer for as long as it lives. While the disk is "full",
// writes and truncations fail as a full disk fails them; a kill point ends the process with SIGKILL just
// before the n-th write, truncation or sync, as a battery running out or the system killing the app would.
class FaultVfs {
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    static void SetFull(bool full);
    // 0: never. Counting starts again from here.
    static void KillAt(int operation);
    // Writes, truncations and syncs since the last KillAt.
    static int Operations();
};

} // namespace furrow
