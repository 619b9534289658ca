#pragma once
#include <filesystem>
#include <string>

namespace furrow {

// Ad-network and store configuration of the game, read from the asset file config.json.
// Every value is a text; a missing file, bad JSON or a missing or non-text value leaves the
// value empty and logs one error line naming the file.
class GameConfig {
public:
    static constexpr const char* kFileName = "config.json";

    std::string adUnitId;        // interstitial ad unit of the ads plug-in
    std::string adBannerId;      // banner ad unit of the ads plug-in
    std::string adVideoId;       // rewarded-video ad unit of the ads plug-in
    std::string videoAdsGameId;  // game id given to the video-ads package
    std::string gameStorePage;   // this game's own store page
    std::string developerPagePrefix;
    std::string developerName;     // as the developer-page address writes it (blanks as '+')
    std::string appDetailsPrefix;  // a package id appended to it gives that app's store page

    std::string DeveloperPage() const { return developerPagePrefix + developerName; }

    // The configuration of the running engine's assets, read on first use (main thread).
    static const GameConfig& Current();
    // Reads one file.
    static GameConfig Load(const std::filesystem::path& file);
};

}  // namespace furrow
