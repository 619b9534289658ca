#pragma once
#include <array>
#include <string>
#include <string_view>

namespace furrow {

// Everything of the game that outlives a scene: the saved keys (with their types and the value
// a read of an absent key gives), their fixed text values, the scenes with their build indices
// and the words tested on scene names. Every component uses these constants; none writes the
// literals again. Keys are read at each use and never cached.
struct SavedState {
    enum class KeyType { Int, Text };

    // Saved keys.
    struct Key {
        static constexpr std::string_view vCash = "v_Cash";
        static constexpr std::string_view crop = "Crop";
        static constexpr std::string_view currentLevel = "currentLevel";
        static constexpr std::string_view unlockLevels = "UnlockLevels";  // followed by the crop
        static constexpr std::string_view unLockCorn = "unLockCorn";
        static constexpr std::string_view unLockrice = "unLockrice";
        static constexpr std::string_view unLockCotton = "unLockCotton";
        static constexpr std::string_view cropPurchased = "cropPurchased";
        static constexpr std::string_view tractor = "tractor";
        static constexpr std::string_view unLockGreen = "unLockGreen";
        static constexpr std::string_view unLockBlue = "unLockBlue";
        static constexpr std::string_view unLockOrange = "unLockOrange";
        static constexpr std::string_view controlMode = "ControlMode";
        static constexpr std::string_view sounds = "Sounds";
        static constexpr std::string_view pickerNum = "pickerNum";
        static constexpr std::string_view secondloadTex = "secondloadTex";
        static constexpr std::string_view secondTex = "secondTex";
        static constexpr std::string_view adsShow = "adsShow";
        static constexpr std::string_view nextBonusDate = "nextBonusDate";
        static constexpr std::string_view lastWatchTime = "LASTWATCHTIME";
        static constexpr std::string_view watchVideoTime = "watchVideoTime";
        static constexpr std::string_view url = "url_";  // followed by 0, 1 or 2
    };

    // Fixed text values stored in or compared with the keys (case matters).
    struct Value {
        static constexpr std::string_view flagTrue = "true";   // every unlock flag; visit toggles
        static constexpr std::string_view flagFalse = "false";  // only the visit toggles and "adsShow"
        static constexpr std::string_view cropPurchasedYes = "yes";
        static constexpr std::string_view toggleReset = "nothing";  // visit toggles reset by the main menu

        static constexpr std::string_view wheat = "Wheat";
        static constexpr std::string_view corn = "Corn";
        static constexpr std::string_view rice = "rice";
        static constexpr std::string_view cotton = "cotton";

        static constexpr std::string_view red = "red";
        static constexpr std::string_view green = "green";
        static constexpr std::string_view blue = "blue";
        static constexpr std::string_view orange = "orange";

        static constexpr std::string_view tilt = "Tilt";
        static constexpr std::string_view steering = "Steering";
        static constexpr std::string_view buttons = "Buttons";

        static constexpr std::string_view soundOn = "SoundOn";
        static constexpr std::string_view soundOff = "SoundOff";

        static constexpr std::string_view noBonusDate = "-";  // explicit default of "nextBonusDate"
    };

    // Numbers fixed by the saved-state contract.
    static constexpr int firstRunCash = 5000;  // written when "v_Cash" does not exist at app start
    static constexpr int lastLevelIndex = 8;   // level indices run 0..8 for each crop
    static constexpr int levelCount = 9;

    // What a read of an absent key gives. Text defaults marked "now" are computed by the reader
    // (current time as text); "ControlMode" reads "Tilt" only on the menus that pass it.
    struct KeyInfo {
        std::string_view key;
        KeyType type;
        std::string_view absent;
    };
    static constexpr std::array<KeyInfo, 22> keys{{
        {Key::vCash, KeyType::Int, "0"},
        {Key::crop, KeyType::Text, ""},
        {Key::currentLevel, KeyType::Int, "0"},
        {Key::unlockLevels, KeyType::Int, "0"},
        {Key::unLockCorn, KeyType::Text, ""},
        {Key::unLockrice, KeyType::Text, ""},
        {Key::unLockCotton, KeyType::Text, ""},
        {Key::cropPurchased, KeyType::Text, ""},
        {Key::tractor, KeyType::Text, ""},
        {Key::unLockGreen, KeyType::Text, ""},
        {Key::unLockBlue, KeyType::Text, ""},
        {Key::unLockOrange, KeyType::Text, ""},
        {Key::controlMode, KeyType::Text, ""},
        {Key::sounds, KeyType::Text, ""},
        {Key::pickerNum, KeyType::Int, "0"},
        {Key::secondloadTex, KeyType::Text, ""},
        {Key::secondTex, KeyType::Text, ""},
        {Key::adsShow, KeyType::Text, ""},
        {Key::nextBonusDate, KeyType::Text, Value::noBonusDate},
        {Key::lastWatchTime, KeyType::Text, "now"},
        {Key::watchVideoTime, KeyType::Text, "now"},
        {Key::url, KeyType::Int, "0"},
    }};

    // Scene names. The build list (assets/build.json) holds them at the indices below.
    struct Scene {
        static constexpr std::string_view boot = "0Boot";
        static constexpr std::string_view mainMenu = "1MainMenu";
        static constexpr std::string_view garage = "2Garage";
        static constexpr std::string_view cropSel = "3.0CropSel";
        static constexpr std::string_view levelsSelection = "3.1LevelsSelection";
        static constexpr std::string_view level1Cultivate = "5Level1Cultivate";
        static constexpr std::string_view level2SeedDrill = "6Level2SeedDrill";
        static constexpr std::string_view level3HorseCart = "7Level3HorseCart";
        static constexpr std::string_view level4water = "8Level4water";
        static constexpr std::string_view level5Sprayer = "9Level5Sprayer";
        static constexpr std::string_view level6HorseFeed = "10Level6HorseFeed";
        static constexpr std::string_view level7Fuel = "11Level7Fuel";
        static constexpr std::string_view level8Harvester = "12Level8Harvester";
        static constexpr std::string_view level8LoadWheat = "13Level8LoadWheat";
        static constexpr std::string_view level9Unload = "14Level9Unload";
        static constexpr std::string_view controlSelection = "3.2controlSelection";
    };

    struct SceneEntry {
        std::string_view name;
        int buildIndex;
    };
    static constexpr std::array<SceneEntry, 16> scenes{{
        {Scene::boot, 0},
        {Scene::mainMenu, 1},
        {Scene::garage, 2},
        {Scene::cropSel, 3},
        {Scene::levelsSelection, 4},
        {Scene::level1Cultivate, 5},
        {Scene::level2SeedDrill, 6},
        {Scene::level3HorseCart, 7},
        {Scene::level4water, 8},
        {Scene::level5Sprayer, 9},
        {Scene::level6HorseFeed, 10},
        {Scene::level7Fuel, 11},
        {Scene::level8Harvester, 12},
        {Scene::level8LoadWheat, 13},
        {Scene::level9Unload, 14},
        {Scene::controlSelection, 15},
    }};

    static constexpr int mainMenuBuildIndex = 1;  // the boot scene loads by index
    // Build index of the level scene for level indices 0..8; 13 (crop loading) is reached by name only.
    static constexpr std::array<int, 9> levelBuildIndices{5, 6, 7, 8, 9, 10, 11, 12, 14};

    // Words tested on the loaded scene's name (contained), and the two whole names of level index 7.
    struct Marker {
        static constexpr std::string_view horse = "Horse";
        static constexpr std::string_view harvester = "Harvester";
        static constexpr std::string_view water = "water";
        static constexpr std::string_view harvesterScene = Scene::level8Harvester;  // equality
        static constexpr std::string_view loadWheatScene = Scene::level8LoadWheat;  // equality
    };

    // "UnlockLevels" followed by the crop; with no crop the key is "UnlockLevels" alone.
    static std::string UnlockLevelsKey(std::string_view crop);
    // The same key for the crop saved right now.
    static std::string UnlockLevelsKey();
    // "url_" followed by the promo index.
    static std::string UrlKey(int index);

    // Level scene build index of a level index; -1 outside 0..8 (no level is loaded).
    static constexpr int LevelBuildIndex(int levelIndex) {
        if (levelIndex < 0 || levelIndex > lastLevelIndex) return -1;
        return levelBuildIndices[static_cast<std::size_t>(levelIndex)];
    }
    // Build index of a scene name; -1 when the name is not in the table.
    static constexpr int BuildIndexOf(std::string_view name) {
        for (const auto& s : scenes)
            if (s.name == name) return s.buildIndex;
        return -1;
    }
    static constexpr bool NameHas(std::string_view sceneName, std::string_view marker) {
        return sceneName.find(marker) != std::string_view::npos;
    }
    // The same test on the loaded scene's name, read at each call (no copy of the name, so it
    // can run per frame).
    static bool ActiveSceneHas(std::string_view marker);

    // Master volume for a "Sounds" value: 1 for "SoundOn", 0 for "SoundOff", negative for any
    // other value (callers leave the volume as it is).
    static constexpr float VolumeFor(std::string_view sounds) {
        if (sounds == Value::soundOn) return 1.0f;
        if (sounds == Value::soundOff) return 0.0f;
        return -1.0f;
    }
};

}  // namespace furrow
