/*
 * Hands raw fuzzer bytes to the game's readers, with one function for each target and a table that
 * pairs it with a name. Readers that take a file get the bytes through Put, which writes them into
 * a temporary folder of this process; the script and catalogue targets use them in memory. Scene,
 * Template, Config and Catalogue call Shared first so that an engine exists, while BuildList
 * constructs its own. Results and errors are dropped and 0 is returned, because refusing an input
 * is a valid outcome.
 */
#include "FuzzTargets.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneLoader.hpp"
#include "game/promo/GameConfig.hpp"
#include "game/promo/MoreGames.hpp"
#include "kit/locale/LocaleTable.hpp"
#include "player/Player.hpp"
#include "player/ScriptParser.hpp"

namespace furrow::fuzz {
namespace {

namespace fs = std::filesystem;

// Each input is written where the game would find such a file.
const fs::path& Folder() {
    // The process id in the name keeps fuzzers that run side by side from overwriting each other's
    // input. The static initialiser runs once, so the subfolders exist before the first write.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("furrow-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d / "scenes");
        fs::create_directories(d / "templates");
        return d;
    }();
    return dir;
}

fs::path Put(const fs::path& relative, const std::uint8_t* data, std::size_t size) {
    const fs::path file = Folder() / relative;
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a reader opens it. Truncation drops the tail of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return file;
}

// One engine over the game's assets for the parsers that need one, made afresh now and then so that
// its log does not grow without end. Never destroyed at exit: the engine's own statics may be gone by then.
Engine& Shared() {
    static Engine* engine = nullptr;
    static int runs = 0;
    // The short circuit leaves the counter at 0 on the first call, so the engine is rebuilt on
    // call 5001, when the counter reaches 5000.
    if (engine == nullptr || ++runs % 5000 == 0) {
        Player::RegisterTypes();
        // The old engine goes before the new one is built, so the two never exist together. On the
        // first call this deletes null, which does nothing.
        delete engine;
        EngineConfig cfg;
        cfg.assetsDir = fs::path(FURROW_SOURCE_DIR) / "assets";
        cfg.extraAssetDirs = {Folder()};
        engine = new Engine(cfg);
    }
    return *engine;
}

}  // namespace

int Scene(const std::uint8_t* data, std::size_t size) {
    Engine& e = Shared();
    const fs::path file = Put("scenes/Fuzz.json", data, size);
    std::unique_ptr<furrow::Scene> scene;
    (void)SceneLoader::LoadScene(e, file, "scenes/Fuzz.json", scene);
    return 0;
}

int Template(const std::uint8_t* data, std::size_t size) {
    Engine& e = Shared();
    const fs::path file = Put("templates/Fuzz.json", data, size);
    std::unique_ptr<furrow::Scene> scene;
    (void)SceneLoader::LoadTemplate(e, file, "templates/Fuzz.json", scene);
    return 0;
}

int BuildList(const std::uint8_t* data, std::size_t size) {
    Player::RegisterTypes();
    Put("build.json", data, size);
    EngineConfig cfg;
    // The fuzz folder is the whole assets directory here, so the build.json just written is the
    // one this engine finds. The engine ends with the function, so each input goes through a full
    // start and teardown.
    cfg.assetsDir = Folder();
    Engine e(cfg);
    return 0;
}

int Config(const std::uint8_t* data, std::size_t size) {
    Shared();
    (void)GameConfig::Load(Put("config.json", data, size));
    return 0;
}

int LocaleTable(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> errors;
    (void)furrow::LocaleTable::Load(Put("locale.json", data, size), errors);
    return 0;
}

int Catalogue(const std::uint8_t* data, std::size_t size) {
    Shared();
    // Declared before the MoreGames object so that it outlives the one holding a pointer to it.
    TextAsset asset;
    asset.name = "fuzz";
    asset.text.assign(reinterpret_cast<const char*>(data), size);
    MoreGames games;
    games.gameInfo = &asset;
    games.SetContents();
    return 0;
}

int Script(const std::uint8_t* data, std::size_t size) {
    (void)ScriptParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.play");
    return 0;
}

const std::vector<Target>& Targets() {
    static const std::vector<Target> all = {
        {"scene", Scene},         {"template", Template},   {"buildlist", BuildList}, {"config", Config},
        {"locale", LocaleTable},  {"catalogue", Catalogue}, {"script", Script},
    };
    return all;
}

}  // namespace furrow::fuzz
