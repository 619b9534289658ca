#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace furrow {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = FURROW_SOURCE_DIR "/assets";

nlohmann::json Read(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

// "5Level1Cultivate", "12Level8Harvester": a number, "Level", a number.
bool IsLevel(const std::string& scene) {
    const std::size_t at = scene.find_first_not_of("0123456789");
    return at != std::string::npos && at > 0 && scene.compare(at, 5, "Level") == 0 && at + 5 < scene.size() &&
           std::isdigit(scene[at + 5]) != 0;
}

// A fix to what every scene shares lands once: the shared parts are placed as instances of their
// templates, never written out again in a scene.
TEST(SharedParts, EveryBuildSceneTakesTheSharedPartsFromTheirTemplates) {
    const std::set<std::string> everyScene = {"ButtonClick", "TavmoSdk", "PurchaseHandler"};
    const std::set<std::string> everyLevel = {
        "ButtonClick", "TavmoSdk", "PurchaseHandler", "tractorSelection", "Fade", "LevelHud", "VehicleHud"};
    // The root names the templates give.
    const std::set<std::string> sharedRoots = {
        "ButtonClick", "TavmoSdk", "PurchaseHandler", "tractorSelection", "Fade", "HUD", "vehicleHud"};
    const nlohmann::json build = Read(kAssets / "build.json");
    for (const auto& entry : build["scenes"]) {
        const std::string scene = entry.get<std::string>();
        SCOPED_TRACE(scene);
        std::set<std::string> placed;
        const nlohmann::json file = Read(kAssets / "scenes" / (scene + ".json"));
        for (const auto& o : file["objects"]) {
            if (o.contains("instance"))
                placed.insert(o["instance"].get<std::string>());
            else
                EXPECT_EQ(sharedRoots.count(o["name"].get<std::string>()), 0u)
                    << o["name"] << " is written out";
        }
        for (const auto& t : IsLevel(scene) ? everyLevel : everyScene) EXPECT_EQ(placed.count(t), 1u) << t;
    }
}

}  // namespace
}  // namespace furrow
