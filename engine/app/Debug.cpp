/*
 * Sends each message with its level to the current engine.
 */
#include "engine/app/Debug.hpp"

#include <iostream>

#include "engine/core/Engine.hpp"

namespace furrow {
namespace {
void Write(LogLevel level, std::string_view text) {
    if (Engine* e = Engine::Current()) {
        e->Log(level, text);
    } else {
        // With no engine current the text goes to the error stream, and its level is lost.
        std::cerr << text << '\n';
    }
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

}  // namespace furrow
