/*
 * Loads the ad and store settings from a JSON file and caches them for the running engine. Current
 * looks up the asset file and calls Load when the path differs from the last one. Load reports
 * problems through Complain and still returns a config, with empty texts for the values it could
 * not read.
 */
#include "game/promo/GameConfig.hpp"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Log.hpp"
#include "engine/core/Engine.hpp"

namespace furrow {

namespace {

void Complain(const std::filesystem::path& file, const std::string& why) {
    Log::Error(file.string() + ": " + why);
}

}  // namespace

GameConfig GameConfig::Load(const std::filesystem::path& file) {
    GameConfig cfg;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Complain(file.empty() ? std::filesystem::path(kFileName) : file, "cannot be read");
        return cfg;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, malformed text gives a discarded value, which the next check catches
    // along with valid JSON of another kind, such as an array.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        Complain(file, "is not a JSON object");
        return cfg;
    }
    std::string missing;
    // Failing keys are collected, not logged one by one: without adUnitId and adVideoId, one line
    // names both, separated by a comma.
    const auto read = [&](const char* key, std::string& into) {
        const auto it = doc.find(key);
        if (it == doc.end() || !it->is_string()) {
            missing += missing.empty() ? "" : ", ";
            missing += std::string("\"") + key + "\"";
            return;
        }
        into = it->get<std::string>();
    };
    read("adUnitId", cfg.adUnitId);
    read("adBannerId", cfg.adBannerId);
    read("adVideoId", cfg.adVideoId);
    read("videoAdsGameId", cfg.videoAdsGameId);
    read("gameStorePage", cfg.gameStorePage);
    read("developerPagePrefix", cfg.developerPagePrefix);
    read("developerName", cfg.developerName);
    read("appDetailsPrefix", cfg.appDetailsPrefix);
    if (!missing.empty()) Complain(file, "needs the text value(s) " + missing);
    return cfg;
}

const GameConfig& GameConfig::Current() {
    // Keyed by the file found, so a host that runs engines on other asset folders reads theirs.
    static std::optional<std::filesystem::path> loadedFrom;
    static GameConfig current;
    Engine* engine = Engine::Current();
    const std::filesystem::path file =
        engine != nullptr ? engine->FindAssetFile(kFileName) : std::filesystem::path();
    // An empty path is remembered too, so a file that is not found is reported once and not on
    // every call.
    if (!loadedFrom || *loadedFrom != file) {
        loadedFrom = file;
        current = Load(file);
    }
    return current;
}

}  // namespace furrow
