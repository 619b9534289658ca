#pragma once
#include <string>

namespace furrow {

// How a command ended.
struct Outcome {
    enum class Status {
        Ok,
        Failed,     // an expectation did not hold (exit 1)
        BadScript,  // the command cannot run as written, or not in this build (exit 2)
        Quit,       // the script asked to end
    };

    Status status = Status::Ok;
    // "expected ..., got ..." or the bad-script message, without the "SCRIPT:LINE: " prefix.
    std::string message;
    // The script line it belongs to; 0 for the command that produced it.
    int line = 0;

    static Outcome Ok() { return {}; }
    static Outcome Failed(const std::string& expected, const std::string& got) {
        return {Status::Failed, "expected " + expected + ", got " + got, 0};
    }
    static Outcome Bad(std::string message) { return {Status::BadScript, std::move(message), 0}; }
    bool ok() const { return status == Status::Ok; }
    // 0 for Ok and Quit, 1 for Failed, 2 for BadScript.
    int ExitCode() const { return status == Status::Failed ? 1 : status == Status::BadScript ? 2 : 0; }
};

}  // namespace furrow
