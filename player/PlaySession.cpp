/*
 * Builds and tears down everything one script needs: a store, an engine, a timeline on its trace
 * and a runner with its backends. The constructor goes in dependency order and the destructor
 * undoes it from the runner back. Lines of text are parsed here and passed to the same runner that
 * takes ready-made commands.
 */
#include "player/PlaySession.hpp"

#include <variant>

#include "engine/core/Engine.hpp"
#include "game/frontend/DeviceClock.hpp"
#include "player/Player.hpp"
#include "player/PlayerBackends.hpp"
#include "player/ScriptParser.hpp"

namespace furrow {

namespace {

EngineConfig ConfigFor(const PlayerOptions& o, const std::filesystem::path& store) {
    EngineConfig cfg;
    cfg.assetsDir = o.assetsDir.empty() ? PlayerOptions::DefaultAssetsDir() : o.assetsDir;
    cfg.extraAssetDirs = o.extraAssetDirs;
    cfg.savePath = store;
    cfg.durableSave = !o.savePath.empty();  // the per-script temporary store is thrown away
    cfg.platform = o.platform;
    cfg.seed = o.seed;
    // The frame time is in seconds: 50 fps gives 0.02. Zero or a negative rate falls back to 60,
    // which also avoids a division by zero.
    cfg.frameTime = 1.0 / static_cast<double>(o.fps > 0 ? o.fps : 60);
    return cfg;
}

}  // namespace

PlaySession::PlaySession(const PlayerOptions& options, std::ostream& out) : timeline_(options.timeline, out) {
    Player::RegisterTypes();
    // Must exist before the engine is built, because its path goes into the engine's
    // configuration.
    if (options.savePath.empty()) tempStore_.emplace("furrow-play");
    engine_ =
        std::make_unique<Engine>(ConfigFor(options, tempStore_ ? tempStore_->path() : options.savePath));
    if (options.fixedCalendar) {
        // The clock source keeps this plain pointer, so it is usable only while this session's
        // engine lives. The cast below drops fractions: 2.9 unscaled seconds move the calendar by
        // 2.
        Engine* e = engine_.get();
        DeviceClock::SetSource([e] {
            // 2027-01-01 00:00:00 UTC
            return DeviceClock::TimePoint(std::chrono::seconds(1798761600)) +
                   std::chrono::seconds(static_cast<long long>(e->unscaledNow()));
        });
        pinnedCalendar_ = true;
    }
    timeline_.Attach(engine_->trace());
    PlayerBackends backends = PlayerBackends::Defaults(*engine_);
    // Runs after the defaults are filled in and before the runner takes them, so a caller can
    // replace single functions and keep the rest.
    if (options.configureBackends) options.configureBackends(backends, *engine_);
    runner_ = std::make_unique<ScriptRunner>(*engine_, std::move(backends), timeline_, out);
    runner_->SetRealtime(options.realtime);
}

PlaySession::~PlaySession() {
    // The runner and timeline listen to the engine's trace; the store file goes after the engine closes it.
    runner_.reset();
    timeline_.Detach();
    engine_.reset();
    if (pinnedCalendar_) DeviceClock::SetSource({});
}

Outcome PlaySession::RunLine(std::string_view line, int lineNumber) {
    auto parsed = ScriptParser::ParseLine(line, lineNumber);
    // A parse error never reaches the runner; it becomes a bad-script outcome carrying the
    // parser's own line number.
    if (auto* err = std::get_if<ScriptError>(&parsed)) {
        Outcome o = Outcome::Bad(err->message);
        o.line = err->line;
        return o;
    }
    if (auto* cmd = std::get_if<Command>(&parsed)) return runner_->Run(*cmd);
    return Outcome::Ok();
}

}  // namespace furrow
