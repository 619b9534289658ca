/*
 * Checks the shipped assets against the game types registered in code. The loading test opens each
 * scene of the build list and each template in a real engine and expects no error line. The
 * placement tests work on the JSON instead: Gather expands template instances, Placed::Walk
 * collects component types and button bindings, and the tests compare these with a Registry filled
 * by RegisterGameTypes. Exceptions are checked in both directions, so one that is no longer needed
 * fails too. The final test runs a level and follows the texture of its finish sign.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.hpp"
#include "engine/core/TemplateInstance.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "game/GameTypes.hpp"
#include "game/frontend/FrontFixture.hpp"

namespace furrow::fronttest {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = FURROW_SOURCE_DIR "/assets";

// Game classes that no scene or template places, each with its reason.
const std::map<std::string, std::string> kUnplaced = {};

// The handlers that only scene buttons call, by class.
const std::pair<const char*, const char*> kButtonHandlers[] = {
    {"ArrowGuide", "attachArrowsFtn fieldArrowsFtn parkArrowsFtn unAttachArrowsFtn"},
    {"AttachChecker", "gotitGotoLandBtnftn"},
    {"cameraSetterCorn", "changeCamera"},
    {"camSetting1Level", "gotitBtnFtn skippedFtn"},
    {"controlSelection", "BackBtnFtn ButtonsBtnFtn SteeringBtnFtn TiltBtnFtn nextBtnFtn"},
    {"cropSelection",
     "CornCropSelected CottonCropSelected PlayVideo WheatCornCrop WheatCropSelected backBtnFtn closeInappsDlg "
     "nextBtnFtn noVideoDlg openInappsDlg riceCottonCrop riceCropSelected watchVideoClose"},
    {"CultTextChange", "ChangeTexture"},
    {"CultvtrMove", "moveCultvtr"},
    {"detachChecker", "detachingBtnFtn detachingBtnOtherAll detachingCartFtn gotItGarageBtnFtn"},
    {"fillWaterTrig", "GotItWaterFill activeTrigWater"},
    {"FuelingTractor", "BuyFuelFtn WatchToBuyFuel backnewBtnFtn gotitToComeBack noCash noCashDlg"},
    {"gameInapps", "buyBundleOne buyBundleThree buyBundleTwo noVideoFtn watchVideoCash"},
    {"GamePlayUI",
     "AddCash ChangeControlFtn ChangeHorseControlFtn EngineOff EngineOn MenuFtn NextFtn PauseFtn RateUsFtn "
     "RestartFtn ResumeFtn brakeTractor closeInappsDlg detachBtnFtn headLightHighBeamFtn headLightOffFtn "
     "headLightOnFtn openInappsDlg soundOffFtn soundOnFtn"},
    {"H_headMove", "moveReeler"},
    {"harvestArrowGuide", "harvesthArrowsFtn parkArrowsFtn"},
    {"homeButton", "CloseThis"},
    {"horseArrowGuide", "attachArrowsFtn parkArrowsFtn toGarageArrowsFtn toStoreArrowsFtn unAttachArrowsFtn"},
    {"LandChecker", "WatchToPurSeed comeBackGotItBtnFtn noCash purSeedFtn noCashDlg backnewBtnFtn"},
    {"LevelComplete", "LoadharvesterLevel"},
    {"LevelSelection",
     "backBtnFtn loadLevel1 loadLevel2 loadLevel3 loadLevel4 loadLevel5 loadLevel6 loadLevel7 loadLevel8 "
     "loadLevel9 nextBtnFtn noVideoFtn openWatchVideoDlg prevBtnFtn unlockAllLevels unlockNextLevel "
     "watchVideoClose"},
    {"LevelsTimer", "noVideoDlgFtn rewardedVideoClose timeReward"},
    {"LoadWheatGuide", "attachArrowsFtn parkArrowsFtn toLandArrowsFtn toStoreArrowsFtn unAttachArrowsFtn"},
    {"MainMenu",
     "ButtonsBtnFtn SettingButton SteeringBtnFtn TiltBtnFtn XButton closeQuitDlgFtn garageFtn moreDlgCloseFtn "
     "moreDlgOpenFtn moreLinkFtn playbtnFtn quitNoFtn quitYesFtn rateUsFtn removeAdsFtn showQuitDlgFtn "
     "soundOffFtn soundOnFtn"},
    {"MoreGames", "CloseQuitGame ShowLocalAd"},
    {"patrolArrowGuide", "fillFuelArrowsFtn gotGarageArrowsFtn"},
    {"PickerManager", "purchasePicker watchVideo"},
    {"QuitGameNormal", "MoreGame QuitGame RateApp UnShowUI"},
    {"RateMoreGame", "OpenMoreGame RateUs"},
    {"removeBags", "gotItButtonFtn"},
    {"sellwheatGuide", "attachArrowsFtn parkArrowsFtn toShopArrowsFtn toStoreArrowsFtn unAttachArrowsFtn"},
    {"tractorGarage",
     "BlueTractorSelected OrangeTractorSelected PlayVideo PreButton RedTractorSelected backBtnFtn "
     "blueOrangeTractor closeInappsDlg freeGolds greenTractorSelected nextBtnFtn nextButton noVideoDlg "
     "openInappsDlg redGreenTractor watchVideoClose"},
    {"UISdkInterstitial", "OnBtnCloseClick OpenBigURL QuitGame_BtnMoreGame QuitGame_BtnNo QuitGame_BtnYes"},
    {"UISdkMoreGame", "ClickBannerURL ClickIconURL OnBtnCloseClick"},
    {"waterEffect", "tankWaterDeactive"},
    {"waterSprayTexChange", "ChangeWaterTex removeSprayTex"},
};

// Button handlers that no scene binds, each with its reason.
const std::map<std::pair<std::string, std::string>, std::string> kUnbound = {
    {{"sellwheatGuide", "toShopArrowsFtn"}, "the ninth level goes from the trolley straight to the store"},
    {{"waterSprayTexChange", "removeSprayTex"}, "the sprayed field is replaced by its whole texture instead"},
};

// A missing or malformed file makes the parser throw, so the test that asked for it fails instead
// of going on with empty data.
nlohmann::json Read(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

// Gives the scene names in the order of build.json. An entry that is not a string makes get throw.
std::vector<std::string> BuildList() {
    const nlohmann::json build = Read(kAssets / "build.json");
    std::vector<std::string> out;
    for (const auto& s : build["scenes"]) out.push_back(s.get<std::string>());
    return out;
}

// Looks at the folder itself, not at subfolders, and returns the files in no particular order, so
// callers must not depend on one.
std::vector<fs::path> Files(const char* folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(kAssets / folder))
        if (e.path().extension() == ".json") out.push_back(e.path());
    return out;
}

// What the scene and template files place: component types, and bound (type, method) pairs.
struct Placed {
    // Sets, because the same type or binding turns up in many places and the tests only ask
    // whether it occurs at all.
    std::set<std::string> types;
    std::set<std::pair<std::string, std::string>> bound;

    // Visits an object and then its children, depth first. Missing "components", "onClick" and
    // "children" count as empty lists, but a component must have a "type" and a call its "target"
    // and "method". Results add up over calls, so one Placed can gather many files.
    void Walk(const nlohmann::json& o) {
        for (const auto& c : o.value("components", nlohmann::json::array())) {
            types.insert(c["type"].get<std::string>());
            for (const auto& call : c.value("onClick", nlohmann::json::array())) {
                const std::string target = call["target"].get<std::string>();
                // The class name follows the last colon. A target ending in ":MainMenu" with the
                // method "playbtnFtn" records the pair MainMenu, playbtnFtn; a target without a
                // colon names no class and is passed over.
                const auto colon = target.rfind(':');
                if (colon != std::string::npos)
                    bound.insert({target.substr(colon + 1), call["method"].get<std::string>()});
            }
        }
        for (const auto& child : o.value("children", nlohmann::json::array())) Walk(child);
    }
};

// A scene's or template's objects as the engine builds them: instances of templates expanded.
nlohmann::json Expanded(const fs::path& file, const char* key) {
    nlohmann::json j = Read(file);
    // Supplies the JSON of a template whenever an instance names it. It has no error to return,
    // since a template that cannot be read already throws in Read.
    TemplateInstance instances([](const std::string& name, nlohmann::json& out) -> std::optional<LoadError> {
        out = Read(kAssets / "templates" / (name + ".json"));
        return std::nullopt;
    });
    // A scene keeps a list under "objects" and a template a single object under "object", so the
    // key also picks the kind of expansion. Both work in place on the parsed file, and the
    // expanded part is then returned.
    if (std::string(key) == "objects") instances.ExpandList(j[key], key);
    else instances.ExpandObject(j[key], key);
    return j[key];
}

// Templates are walked on their own as well as inside the scenes, so a class or binding in a
// template counts even if no scene places that template.
Placed Gather() {
    Placed p;
    for (const auto& f : Files("scenes")) {
        for (const auto& o : Expanded(f, "objects")) p.Walk(o);
    }
    for (const auto& f : Files("templates")) p.Walk(Expanded(f, "object"));
    return p;
}

class AssetsWholeTest : public FrontTest {};

TEST_F(AssetsWholeTest, EveryBuildSceneAndTemplateLoadsWithoutAnErrorLine) {
    for (const std::string& scene : BuildList()) {
        SCOPED_TRACE(scene);
        Open(scene);
        // Runs for a second after loading, so that errors logged by the first updates are caught
        // and not just those of the load.
        engine->RunFor(1);
    }
    for (const auto& f : Files("templates")) {
        std::optional<LoadError> err;
        // The template's name is its file name without the extension, hence the stem.
        EXPECT_NE(engine->Template(f.stem().string(), &err), nullptr) << f;
        // The message is only evaluated when the expectation fails, which is exactly when err
        // holds a value to dereference.
        EXPECT_FALSE(err.has_value()) << err->message;
    }
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F in the same suite.
// It needs no running engine, just the registry and the files.
TEST(AssetsPlacement, EveryGameClassIsPlacedInAScene) {
    Registry game;
    RegisterGameTypes(game);
    const Placed placed = Gather();
    for (const auto& type : game.types()) {
        const bool inScene = placed.types.count(type->name) > 0;
        const bool excepted = kUnplaced.count(type->name) > 0;
        // The two checks together allow exactly one state: either the class is placed or it has an
        // exception. Having neither fails here, and having both fails on the next line.
        EXPECT_TRUE(inScene || excepted) << type->name << " is placed in no scene or template";
        EXPECT_FALSE(inScene && excepted) << type->name << " is placed now; drop its exception";
    }
}

TEST(AssetsPlacement, EveryButtonHandlerIsBoundAtLeastOnce) {
    Registry game;
    RegisterGameTypes(game);
    const Placed placed = Gather();
    for (const auto& [type, names] : kButtonHandlers) {
        const TypeInfo* info = game.Find(type);
        // Stops the test at an unknown class, because info is dereferenced for each of its
        // methods.
        ASSERT_NE(info, nullptr) << type;
        // Names are split at white space. A list that runs over several literals in the table
        // therefore needs the space at the end of each piece, or the last name of one would fuse
        // with the first of the next.
        std::istringstream words(names);
        for (std::string method; words >> method;) {
            // Guards the table itself: a handler renamed in code but not in the list is reported
            // as unregistered, apart from whether a button binds it.
            EXPECT_NE(info->FindMethod(method), nullptr) << type << "." << method << " is not registered";
            const bool bound = placed.bound.count({type, method}) > 0;
            const bool excepted = kUnbound.count({type, method}) > 0;
            EXPECT_TRUE(bound || excepted) << type << "." << method << " is bound by no button";
            EXPECT_FALSE(bound && excepted) << type << "." << method << " is bound now; drop its exception";
        }
    }
}

TEST_F(AssetsWholeTest, FinishSignFlashesOnceTheFinishIsLive) {
    // Stored before the scene opens, so the crop is already there when the level's objects start.
    KeyStore::SetText("Crop", "Wheat");
    Open("5Level1Cultivate");
    // The sign is a child of this trigger, so it can only run once the trigger is active. The
    // single frame that follows lets it start before the timing begins.
    Find("levelCompTrig")->SetActive(true);
    engine->RunFrame();
    // Looks the renderer up anew on each call and reads a missing texture as "", which is what the
    // sign must show before its first flash.
    auto shown = [&] {
        const Texture* t = Comp<Renderer>("levelCompTrig/finishSign")->material()->mainTexture.get();
        return t == nullptr ? std::string() : t->name;
    };
    EXPECT_EQ(shown(), "");
    // The samples fall about 0.27, 0.52 and 0.77 seconds after the first frame. Each lies a little
    // past a quarter second, so the length of a frame does not decide which texture is seen.
    engine->RunFor(0.27);
    EXPECT_EQ(shown(), "finishSignA");
    engine->RunFor(0.25);
    EXPECT_EQ(shown(), "finishSignB");
    engine->RunFor(0.25);
    EXPECT_EQ(shown(), "finishSignC");
}

}  // namespace
}  // namespace furrow::fronttest
