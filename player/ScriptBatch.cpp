/*
 * Plays each script in a forked child process, one after another, so a crash ends only that script
 * and changes to process-wide state do not reach the next. The child sends its timings and message
 * through a pipe and its result as the exit code; the parent puts these together into one entry
 * per script. Forking is refused when the process already has more than one thread.
 */
#include "player/ScriptBatch.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace furrow {

namespace {

// What a child tells besides its message, ahead of it on the pipe.
struct ChildReport {
    // Sent as raw bytes, which works because both ends are the same program with the same layout.
    double gameSeconds;
    double playSeconds;
};

// A single write may take only part of the data, so this loops over the rest and retries when a
// signal interrupts it. On other errors it gives up, and the reader sees a shorter stream.
void WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The child's report and message cross a pipe; its exit code is the child's own.
PlayResult PlayInChild(const std::string& script, const ScriptBatch::PlayOne& play, double& playSeconds) {
    int fds[2];
    if (pipe(fds) != 0)
        return {2, script + ": cannot start a process for the script: " + std::strerror(errno)};
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {2, script + ": cannot start a process for the script: " + std::strerror(errno)};
    }
    if (pid == 0) {
        close(fds[0]);
        const auto start = std::chrono::steady_clock::now();
        PlayResult r = play(script);
        const ChildReport report{r.gameSeconds,
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        WriteAll(fds[1], &report, sizeof report);
        WriteAll(fds[1], r.message.data(), r.message.size());
        close(fds[1]);
        // No static destructors or exit handlers of the parent's copy (a test runner's, for one).
        _exit(r.exitCode);
    }
    // The parent must close its copy of the write end, or the read loop below would never see the
    // end of the stream.
    close(fds[1]);
    PlayResult r;
    char buf[4096];
    // Drained before waiting for the child: a message larger than the pipe's buffer would
    // otherwise block the child in write while the parent waits for it to exit.
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n > 0) {
            r.message.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fds[0]);
    // Fewer bytes than a report mean the child ended before sending it. The times then keep their
    // initial zeros and the fragment is dropped.
    if (r.message.size() >= sizeof(ChildReport)) {
        ChildReport report{};
        std::memcpy(&report, r.message.data(), sizeof report);
        r.message.erase(0, sizeof report);
        r.gameSeconds = report.gameSeconds;
        playSeconds = report.playSeconds;
    } else {
        r.message.clear();
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        r.exitCode = WEXITSTATUS(status);
    } else {
        // A crash is a failed script, never a passing one.
        r.exitCode = 1;
        // Replaces whatever message arrived; a segmentation fault on Linux reads "signal 11".
        r.message = script + ": the game stopped on signal " +
                    std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    }
    return r;
}

}  // namespace

int ScriptBatch::ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The count follows the eight characters of the label, and stoi skips the whitespace
        // between them. If the file cannot be read, the answer is 1.
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    }
    return 1;
}

std::vector<ScriptBatch::Entry> ScriptBatch::Run(const std::vector<std::string>& scripts, const PlayOne& play,
                                                 const std::function<void(const std::string&)>& before,
                                                 const std::function<void(const Entry&)>& after) {
    std::vector<Entry> entries;
    // A fork copies only the calling thread, so a lock held by another one would stay locked in
    // the child.
    const bool alone = ThreadCount() == 1;
    for (const std::string& script : scripts) {
        if (!alone) {
            entries.push_back({script, {2, script + ": scripts must be started before any thread"}, 0, 0});
            if (after) after(entries.back());
            continue;
        }
        if (before) before(script);
        // This time also covers the fork, the pipe and the child's exit; playSeconds covers the
        // play call alone.
        const auto start = std::chrono::steady_clock::now();
        double playSeconds = 0;
        PlayResult r = PlayInChild(script, play, playSeconds);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        entries.push_back({script, std::move(r), took.count(), playSeconds});
        if (after) after(entries.back());
    }
    return entries;
}

}  // namespace furrow
