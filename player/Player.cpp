/*
 * Plays scripts from parsed form, text, a file or an input stream, each on a session of its own.
 * The file and text entry points feed into the one for parsed scripts, which stops at the first
 * problem. The stream version reports problems, carries on and remembers the worst exit code.
 */
#include "player/Player.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

#include "engine/core/Registry.hpp"
#include "game/GameTypes.hpp"
#include "kit/KitTypes.hpp"
#include "player/ArrivalProbe.hpp"
#include "player/PlaySession.hpp"
#include "player/ScriptParser.hpp"

namespace furrow {

namespace {

std::string Prefixed(const std::string& name, int line, const std::string& message) {
    return name + ":" + std::to_string(line) + ": " + message;
}

}  // namespace

std::filesystem::path PlayerOptions::DefaultAssetsDir() {
    return std::filesystem::path(FURROW_SOURCE_DIR) / "assets";
}

void Player::RegisterTypes() {
    // The initializer of a function-local static runs once, so every session can call this without
    // registering the classes again.
    static const bool done = [] {
        RegisterKitTypes(Registry::Global());
        RegisterGameTypes(Registry::Global());
        ArrivalProbe::Register(Registry::Global());
        return true;
    }();
    (void)done;
}

PlayResult Player::Play(const Script& script, const PlayerOptions& options, std::ostream& out) {
    PlaySession session(options, out);
    // Reads the game clock when called, so the session must still be alive at that point.
    auto result = [&](int code, std::string message) {
        return PlayResult{code, std::move(message), session.engine().now()};
    };
    for (const Command& c : script.commands) {
        const Outcome o = session.Run(c);
        // Tested before ok(), which is false for Quit as well; otherwise a script that asks to end
        // would return from here with a message and skip Finish.
        if (o.status == Outcome::Status::Quit) break;
        if (!o.ok()) return result(o.ExitCode(), Prefixed(script.name, o.line, o.message));
    }
    // Finish can still fail a script whose commands all passed.
    const Outcome end = session.Finish();
    if (!end.ok()) return result(end.ExitCode(), Prefixed(script.name, end.line, end.message));
    return result(0, {});
}

PlayResult Player::PlayText(const std::string& name, std::string_view text, const PlayerOptions& options,
                            std::ostream& out) {
    auto parsed = ScriptParser::Parse(text, name);
    // Returns before any session exists, so no engine starts and the game time stays 0.
    if (auto* err = std::get_if<ScriptError>(&parsed)) return {2, Prefixed(name, err->line, err->message)};
    return Play(std::get<Script>(parsed), options, out);
}

PlayResult Player::PlayFile(const std::filesystem::path& file, const std::string& name,
                            const PlayerOptions& options, std::ostream& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {2, name + ": cannot read the script"};
    std::stringstream text;
    text << in.rdbuf();
    return PlayText(name, text.str(), options, out);
}

int Player::Run(std::istream& in, const PlayerOptions& options, std::ostream& out, std::ostream& err) {
    PlaySession session(options, out);
    int worst = 0;
    // A line number in the outcome wins over the caller's. The exit code only rises: a bad script
    // followed by a failed expectation stays 2.
    auto report = [&](const Outcome& o, int line) {
        if (o.ok() || o.status == Outcome::Status::Quit) return;
        err << Prefixed("stdin", o.line != 0 ? o.line : line, o.message) << std::endl;
        worst = std::max(worst, o.ExitCode());
    };
    Command launch;
    launch.kind = Command::Kind::Launch;
    report(session.Run(launch), 0);
    std::string line;
    int number = 0;
    // The quit request is checked first, so a game that has ended does not wait for another line
    // of input.
    while (!session.engine().quitRequested() && std::getline(in, line)) {
        ++number;
        const Outcome o = session.RunLine(line, number);
        // Lets a program at the other end of the stream see this command's output before it sends
        // the next line.
        out.flush();
        if (o.status == Outcome::Status::Quit) break;
        report(o, number);
    }
    report(session.Finish(), number);
    return worst;
}

}  // namespace furrow
