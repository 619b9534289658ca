// furrow: plays the game headless on the simulated clock, from scripts of player input or from commands
// typed on standard input, and prints what the player would have seen and heard.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/store/Store.hpp"
#include "player/JUnitReport.hpp"
#include "player/Player.hpp"
#include "player/ScriptBatch.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FURROW_HAS_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef FURROW_HAS_ADDRESS_SANITIZER
#define FURROW_HAS_ADDRESS_SANITIZER 0
#endif

namespace {

struct Settings {
    std::vector<std::string> scripts;
    std::string save;
    std::string platform = "android";
    std::uint32_t seed = 1;
    int fps = 60;
    std::string timeline;
    std::string junit;
    bool realtime = false;
    std::string assets;
    std::vector<std::string> extraAssets;
};

void AddCommon(CLI::App* cmd, Settings& s, const char* timelineDefault) {
    cmd->add_option("--save", s.save, "the saved store file")->type_name("PATH");
    cmd->add_option("--platform", s.platform, "the platform the game believes it runs on (default android)")
        ->check(CLI::IsMember({"android", "desktop"}));
    cmd->add_option("--seed", s.seed, "the random seed (default 1)")->type_name("N");
    cmd->add_option("--fps", s.fps, "frames per second of the simulated clock (default 60)")
        ->check(CLI::Range(1, 1000))
        ->type_name("N");
    cmd->add_option("--timeline", s.timeline,
                    std::string("what to print: full, brief or none (default ") + timelineDefault + ")")
        ->check(CLI::IsMember({"full", "brief", "none"}));
    cmd->add_flag("--realtime", s.realtime, "pace frames at wall-clock speed");
    cmd->add_option("--assets", s.assets, "the assets folder (default: the project's)")->type_name("DIR");
    // One folder per flag (repeat it for more), so a script named after it is not taken for a folder.
    cmd->add_option("--extra-assets", s.extraAssets, "a further folder of scenes and templates (repeatable)")
        ->type_name("DIR")
        ->allow_extra_args(false);
}

furrow::PlayerOptions OptionsFrom(const Settings& s, furrow::Timeline::Mode defaultMode) {
    furrow::PlayerOptions o;
    o.assetsDir = s.assets;
    for (const auto& d : s.extraAssets) o.extraAssetDirs.emplace_back(d);
    o.savePath = s.save;
    o.platform =
        s.platform == "desktop" ? furrow::Platform::Desktop : furrow::Platform::Android;
    o.seed = s.seed;
    o.fps = s.fps;
    o.timeline = s.timeline.empty() ? defaultMode : *furrow::Timeline::ParseMode(s.timeline);
    o.realtime = s.realtime;
    return o;
}

int Play(const Settings& s) {
    furrow::PlayerOptions o = OptionsFrom(s, furrow::Timeline::Mode::None);
    std::vector<std::string> scripts = s.scripts;
    if (scripts.empty()) {
        const auto assets = o.assetsDir.empty() ? furrow::PlayerOptions::DefaultAssetsDir() : o.assetsDir;
        scripts.push_back((assets / "scripts" / "demo.play").string());
    }
    furrow::JUnitReport junit;
    int worst = 0;
    auto note = [&](const std::string& script, const furrow::PlayResult& r, double seconds) {
        if (!r.message.empty()) std::cerr << r.message << std::endl;
        junit.Add(script, r, seconds);
        worst = std::max(worst, r.exitCode);
    };
    auto play = [&](const std::string& script) {
        furrow::PlayResult r = furrow::Player::PlayFile(script, script, o, std::cout);
        std::cout.flush();
        return r;
    };
    if (scripts.size() == 1) {
        const auto start = std::chrono::steady_clock::now();
        const furrow::PlayResult r = play(scripts.front());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        note(scripts.front(), r, took.count());
    } else {
        // Each script in its own process, so no static of engine, kits or game carries over.
        auto header = [&](const std::string& script) {
            if (o.timeline != furrow::Timeline::Mode::None) std::cout << "# " << script << "\n";
        };
        furrow::ScriptBatch::Run(scripts, play, header, [&](const furrow::ScriptBatch::Entry& e) {
            note(e.script, e.result, e.seconds);
        });
    }
    if (!s.junit.empty() && !junit.Write(s.junit)) {
        std::cerr << "furrow: cannot write " << s.junit << std::endl;
        worst = std::max(worst, 2);
    }
    return worst;
}

int Run(const Settings& s) {
    furrow::PlayerOptions o = OptionsFrom(s, furrow::Timeline::Mode::Brief);
    o.fixedCalendar = false;
    if (o.savePath.empty()) o.savePath = furrow::Store::DefaultPath();
    return furrow::Player::Run(std::cin, o, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"furrow: plays the farming game headless and prints what the player sees and hears"};
    app.require_subcommand(1);
    Settings s;
    CLI::App* play =
        app.add_subcommand("play", "run scripts, each on a fresh engine (default: the demo playthrough)");
    AddCommon(play, s, "none");
    play->add_option("SCRIPT", s.scripts, "script files (*.play)");
    play->add_option("--junit", s.junit, "write a JUnit report, one test case per script")->type_name("FILE");
    CLI::App* run = app.add_subcommand("run", "launch the game and take commands from standard input");
    AddCommon(run, s, "brief");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help exits 0; any other command-line problem is a bad command line.
        return app.exit(e) == 0 ? 0 : 2;
    }
    const int code = play->parsed() ? Play(s) : Run(s);
#if !defined(__SANITIZE_ADDRESS__) && !FURROW_HAS_ADDRESS_SANITIZER
    // Each session has closed its store and removed its files by now; what the statics hold is memory,
    // which the system takes back faster than their destructors would (the leak check needs them run).
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
#else
    return code;
#endif
}
