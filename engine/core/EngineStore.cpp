// The engine's side of the saved store: where its messages go.
#include <cstdio>

#include "engine/core/Engine.hpp"
#include "engine/store/Store.hpp"

namespace furrow {

std::unique_ptr<Store> Engine::OpenStore(const std::filesystem::path& file) {
    // What the store says reaches the game's log (and so the player's timeline) and stderr, so that a save
    // that cannot be used is never kept from the player.
    auto said = [this](StoreSeverity s, const std::string& m) {
        WriteLog(s == StoreSeverity::Error     ? LogLevel::Error
                 : s == StoreSeverity::Warning ? LogLevel::Warning
                                               : LogLevel::Info,
                 m);
        std::fprintf(stderr, "furrow: %s\n", m.c_str());
    };
    const bool durable = tempStore_.empty() && config_.durableSave;
    return std::make_unique<Store>(file, said, durable ? Durability::Full : Durability::Throwaway);
}

void Engine::ReplayEarlyLog() {
    static constexpr std::string_view names[] = {"info", "warning", "error"};
    for (std::size_t i = 0; i < earlyLog_ && trace_.Listening(); ++i)
        trace_.Emit(TraceEvent{TraceKind::Log, log_[i].time, names[static_cast<int>(log_[i].level)], log_[i].text, 0,
                               true, nullptr});
    earlyLog_ = 0;
}

}  // namespace furrow
