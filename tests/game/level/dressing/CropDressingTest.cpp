/*
 * Opens level scenes with a chosen crop in the key store and checks which crop objects, buttons,
 * village objects and texts the scene then shows. The crop has to be stored before the scene
 * opens, because the dressing is decided while it starts. The texts that differ between visits
 * depend on keys that each opening flips, so those tests open the scene several times in a row and
 * the order of visits matters.
 */
#include "game/level/LevelFixture.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/dressing/CropManager.hpp"

namespace furrow::leveltest {
namespace {

class CropTest : public LevelTest {
protected:
    void OpenCrop(const std::string& crop, const std::string& scene = "FieldCrop") {
        KeyStore::SetText("Crop", crop);
        // The instance is static; cleared here, a later check on it speaks only of the scene about
        // to open.
        CropManager::instance.reset();
        Open(scene);
        engine->RunFrame();
    }
    bool Self(const std::string& path) const { return Find(path)->activeSelf(); }
};

TEST_F(CropTest, CropObjectsTexturesAndCornButtonsFollowTheSavedCrop) {
    struct Row {
        const char* crop;
        bool corn, wheat;  // objects and textures shown
        bool buttons;      // corn-only buttons still shown after 1 s
    };
    // The scene shows everything; a crop that is neither leaves it so.
    for (Row row : {Row{"Wheat", false, true, true}, Row{"Corn", true, false, false}, Row{"", true, true, true},
                    Row{"rice", true, true, true}}) {
        OpenCrop(row.crop);
        EXPECT_EQ(Self("cornField"), row.corn) << row.crop;
        EXPECT_EQ(Self("cornStalks"), row.corn) << row.crop;
        EXPECT_EQ(Self("wheatField"), row.wheat) << row.crop;
        EXPECT_EQ(Self("cornTex"), row.corn) << row.crop;
        EXPECT_EQ(Self("wheatTex"), row.wheat) << row.crop;
        EXPECT_TRUE(Self("EngineOnBtn")) << row.crop;
        // Under corn the buttons are still shown at first and go 1 s in; the extra 0.05 s keeps
        // the check clear of frame rounding.
        engine->RunFor(1.05);
        for (const char* b : {"EngineOnBtn", "EngineOffBtn", "up", "down", "cam", "changeControlBtn"})
            EXPECT_EQ(Self(b), row.buttons) << row.crop << " " << b;
        EXPECT_FALSE(CropManager::instance) << row.crop;
    }
}

TEST_F(CropTest, HarvesterLevelDressesWheatAtOnceAndLeavesCornToTheIntro) {
    OpenCrop("Wheat", "FieldHarvesterCrop");
    EXPECT_FALSE(Self("cornField"));
    EXPECT_FALSE(CropManager::instance);

    OpenCrop("Corn", "FieldHarvesterCrop");
    // With corn the scene stays as loaded and the manager stays reachable, so that the switch can
    // be made later by cropObjsSel, called here in place of the intro.
    EXPECT_TRUE(Self("wheatField"));
    ASSERT_TRUE(CropManager::instance);
    CropManager::instance->cropObjsSel();
    EXPECT_FALSE(Self("wheatField"));
    EXPECT_TRUE(Self("cornField"));

    OpenCrop("rice", "FieldHarvesterCrop");
    EXPECT_TRUE(Self("wheatField"));
    EXPECT_TRUE(Self("cornField"));
}

TEST_F(CropTest, VillageObjectsShowOnlyWithinTheirRange) {
    OpenCrop("Wheat");
    // Each object sits on its limit or 0.01 beyond it: 200 for the animals and the tractor, 250
    // for the houses. A distance equal to the limit still shows. The three axes are all used, so
    // height counts too.
    Find("animals")->transform()->SetPosition({0, 0, 200});
    Find("house1")->transform()->SetPosition({0, 0, 250.01f});
    Find("house2")->transform()->SetPosition({250, 0, 0});
    Find("tractor")->transform()->SetPosition({0, 200.01f, 0});
    engine->RunFor(1.9);
    EXPECT_TRUE(Self("house1"));  // first check at 2 s
    engine->RunFor(0.15);
    EXPECT_TRUE(Self("animals"));
    EXPECT_FALSE(Self("house1"));
    EXPECT_TRUE(Self("house2"));
    EXPECT_FALSE(Self("tractor"));
    // Every 5 s after that.
    Find("animals")->transform()->SetPosition({0, 0, 200.01f});
    Find("house1")->transform()->SetPosition({0, 0, 10});
    // The clock stands near 2.05 s, so this reaches about 6.85 s, just before the check at 7 s;
    // the next 0.2 s passes it.
    engine->RunFor(4.8);
    EXPECT_TRUE(Self("animals"));
    engine->RunFor(0.2);
    EXPECT_FALSE(Self("animals"));
    // A hidden object is still measured and comes back when it is in range again.
    EXPECT_TRUE(Self("house1"));
}

TEST_F(CropTest, VillageObjectsKeepTheirStateWithoutAPlayer) {
    OpenCrop("Wheat");
    Find("Player")->SetActive(false);
    Find("animals")->transform()->SetPosition({0, 0, 900});
    // Runs past the first check at 2 s; at 900 the animals would be hidden if there were a player
    // to measure from.
    engine->RunFor(2.1);
    EXPECT_TRUE(Self("animals"));
}

TEST_F(CropTest, LoadingTextAlternatesFromTheMainMenuReset) {
    // Only "true" brings the second wording. "nothing" gives the first and stores "true", the next
    // visit stores "false", and the third begins again.
    KeyStore::SetText("secondloadTex", "nothing");
    const char* expected[] = {"Now Go and Load the\nWheat in Your Trolly.", "Now go and Load\nthe remaining Wheat.",
                              "Now Go and Load the\nWheat in Your Trolly."};
    const char* keys[] = {"true", "false", "true"};
    for (int visit = 0; visit < 3; ++visit) {
        OpenCrop("Wheat");
        EXPECT_EQ(Comp<Text>("myText")->text, expected[visit]) << visit;
        EXPECT_EQ(KeyStore::GetText("secondloadTex"), keys[visit]) << visit;
    }
}

TEST_F(CropTest, LoadingTextForCornAndForAnUnknownCrop) {
    OpenCrop("Corn");
    EXPECT_EQ(Comp<Text>("myText")->text, "Now Go and Load the\nCorn in Your Trolly.");
    OpenCrop("Corn");
    EXPECT_EQ(Comp<Text>("myText")->text, "Now go and Load\nthe remaining Corn");
    OpenCrop("rice");
    EXPECT_EQ(Comp<Text>("myText")->text, "scene wording");
    // The key flips even for a crop without a wording: two corn visits leave it "false", and this
    // one turns it to "true" while the text stays as the scene has it.
    EXPECT_EQ(KeyStore::GetText("secondloadTex"), "true");
}

TEST_F(CropTest, VisitTextsToggleOverThreeStarts) {
    KeyStore::SetText("secondTex", "nothing");
    const bool first[] = {true, false, true};
    const char* keys[] = {"true", "false", "true"};
    for (int visit = 0; visit < 3; ++visit) {
        // An empty crop is enough, since these two texts follow their own key and not the crop.
        OpenCrop("");
        EXPECT_EQ(Self("myText1"), first[visit]) << visit;
        EXPECT_EQ(Self("mytext2"), !first[visit]) << visit;
        EXPECT_EQ(KeyStore::GetText("secondTex"), keys[visit]) << visit;
    }
}

}  // namespace
}  // namespace furrow::leveltest
