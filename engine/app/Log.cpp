/*
 * Routes messages of three levels through one Write to the current engine.
 */
#include "engine/app/Log.hpp"

#include <iostream>

#include "engine/core/Engine.hpp"

namespace furrow {
namespace {
void Write(LogLevel level, std::string_view text) {
    if (Engine* e = Engine::Current()) {
        e->WriteLog(level, text);
    } else {
        // Reached when no engine is current; the level is not printed here.
        std::cerr << text << '\n';
    }
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

}  // namespace furrow
