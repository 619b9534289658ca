/*
 * Covers the crop screen: which card glows, which locks are shown, how locked crops open, and
 * where the buttons and the Back key lead. The saved crop and the unlock flags live in KeyStore,
 * so each test writes them first, then opens the scene and compares the active objects with the
 * store. Cards are spread over two pages, wheat and corn on the first, rice and cotton on the
 * second. Counting clicks before and after a press tells an answered press from an ignored one.
 */
#include <string>

#include "FrontFixture.hpp"
#include "engine/ui/Text.hpp"
#include "kit/ads/AdsSimulator.hpp"

namespace furrow::fronttest {
namespace {

const std::string kC = "CropSel/";
const std::string kCards = "CropSel/scrollview/";

class CropSelectionTest : public FrontTest {
protected:
    // Opens the screen and counts the clicks of its first frame.
    int OpenCounting() {
        // Loads the scene and runs its first frame as separate steps, so the count can be taken in
        // between and the result holds just the clicks of that frame.
        engine->LoadSceneNow("3.0CropSel");
        const int before = Clicks();
        engine->RunFrame();
        return Clicks() - before;
    }
    // Lists the cards whose glow is on, by the part before the slash and with a space after each:
    // "WheatCrop/WheatGlow" gives "WheatCrop ". Comparing the whole string also proves that no
    // other card glows.
    std::string Glows() const {
        std::string shown;
        for (const char* g : {"WheatCrop/WheatGlow", "CornCrop/CornGlow", "riceCrop/riceGlow", "cottonCrop/CottonGlow"})
            if (SelfActive(kCards + g)) shown += std::string(g).substr(0, std::string(g).find('/')) + " ";
        return shown;
    }
    // Requires both cards of the page, the absence of the other two and the right arrow. A
    // half-switched screen is therefore neither the first page nor the second, which is why the
    // tests can check both.
    bool FirstPage() const {
        return SelfActive(kCards + "WheatCrop") && SelfActive(kCards + "CornCrop") && !SelfActive(kCards + "riceCrop") &&
               !SelfActive(kCards + "cottonCrop") && SelfActive(kC + "rightNBtn") && !SelfActive(kC + "LeftNBtn");
    }
    bool SecondPage() const {
        return !SelfActive(kCards + "WheatCrop") && !SelfActive(kCards + "CornCrop") && SelfActive(kCards + "riceCrop") &&
               SelfActive(kCards + "cottonCrop") && !SelfActive(kC + "rightNBtn") && SelfActive(kC + "LeftNBtn");
    }
};

TEST_F(CropSelectionTest, StartBySavedCrop) {
    struct Case {
        const char* name;
        const char* crop;  // nullptr: absent
        const char* flag;  // set to "true" first, or nullptr
        const char* cropAfter;
        const char* glows;
        bool firstPage, secondPage;
        int clicks;
    };
    // An absent or unknown crop is replaced by Wheat, and "wheat" in lower case counts as unknown.
    // A known crop whose flag is missing stays saved, but nothing glows, nothing clicks and the
    // first page is shown.
    const Case cases[] = {
        {"absent", nullptr, nullptr, "Wheat", "WheatCrop ", true, false, 1},
        {"unknown text", "wheat", nullptr, "Wheat", "WheatCrop ", true, false, 1},
        {"wheat", "Wheat", nullptr, "Wheat", "WheatCrop ", true, false, 1},
        {"open corn", "Corn", "unLockCorn", "Corn", "CornCrop ", true, false, 1},
        {"corn without flag", "Corn", nullptr, "Corn", "", true, false, 0},
        {"open rice", "rice", "unLockrice", "rice", "riceCrop ", false, true, 1},
        {"rice without flag", "rice", nullptr, "rice", "", true, false, 0},
        {"open cotton", "cotton", "unLockCotton", "cotton", "cottonCrop ", false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flags of the case before, which would otherwise open crops that this one
        // expects to be locked.
        KeyStore::DeleteAll();
        if (c.crop) KeyStore::SetText("Crop", c.crop);
        if (c.flag) KeyStore::SetText(c.flag, "true");
        EXPECT_EQ(OpenCounting(), c.clicks);
        EXPECT_EQ(KeyStore::GetText("Crop"), c.cropAfter);
        EXPECT_EQ(Glows(), c.glows);
        EXPECT_EQ(FirstPage(), c.firstPage);
        EXPECT_EQ(SecondPage(), c.secondPage);
    }
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

TEST_F(CropSelectionTest, LocksHideByTheirFlags) {
    KeyStore::SetText("unLockCorn", "true");
    KeyStore::SetText("unLockCotton", "true");
    Open("3.0CropSel");
    EXPECT_FALSE(SelfActive(kCards + "CornCrop/CornLock"));
    // Rice is the one flag left out above, so its lock must stay while the other two go.
    EXPECT_TRUE(SelfActive(kCards + "riceCrop/riceLock"));
    EXPECT_FALSE(SelfActive(kCards + "cottonCrop/cottonLock"));
}

TEST_F(CropSelectionTest, CornVideoUnlocksWithoutChoosing) {
    Open("3.0CropSel");
    WatchVideoThen(kCards + "CornCrop");
    EXPECT_EQ(KeyStore::GetText("unLockCorn"), "true");
    EXPECT_EQ(KeyStore::GetText("Crop"), "Wheat");
    // The video has only set the flag. The lock picture stays until the card is pressed again, and
    // that second press also makes corn the saved crop.
    EXPECT_TRUE(SelfActive(kCards + "CornCrop/CornLock"));
    EXPECT_EQ(Glows(), "WheatCrop ");
    EXPECT_EQ(AdsSimulator::videoAdsShows().size(), 1u);

    const int clicks = Clicks();
    Press(kCards + "CornCrop");
    // Leaves time for another video to appear, so the count of 1 below shows that an unlocked card
    // asks for none.
    engine->RunFor(3.0);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(KeyStore::GetText("Crop"), "Corn");
    EXPECT_FALSE(SelfActive(kCards + "CornCrop/CornLock"));
    EXPECT_EQ(Glows(), "CornCrop ");
    EXPECT_EQ(AdsSimulator::videoAdsShows().size(), 1u);

    Press(kCards + "WheatCrop");
    EXPECT_EQ(KeyStore::GetText("Crop"), "Wheat");
    EXPECT_EQ(Glows(), "WheatCrop ");
}

TEST_F(CropSelectionTest, LockedCornWithoutAVideoStaysLockedAndClicks) {
    Open("3.0CropSel");
    const int clicks = Clicks();
    Press(kCards + "CornCrop");
    // Waits as long as in the test above, so the lock is not merely found closed because the
    // answer was still to come.
    engine->RunFor(3.0);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(KeyStore::Has("unLockCorn"));
    EXPECT_TRUE(SelfActive(kCards + "CornCrop/CornLock"));
}

TEST_F(CropSelectionTest, RiceAndCottonLocksAnswerOnlyWhenTheSavedCropsLevelsAreAllOpen) {
    struct Case {
        const char* crop;
        int wheatLevels, cornLevels;
        bool opens;
    };
    // The count of the saved crop decides, and 8 is enough. Wheat with 7 stays shut although corn
    // has 8, and wheat with 8 opens although corn has 0.
    const Case cases[] = {
        {"Wheat", 7, 8, false},
        {"Wheat", 8, 0, true},
        {"Corn", 8, 7, false},
        {"Corn", 0, 9, true},
    };
    for (const Case& c : cases) {
        for (const char* card : {"riceCrop/riceLock", "cottonCrop/cottonLock"}) {
            SCOPED_TRACE(std::string(c.crop) + " " + std::to_string(c.wheatLevels) + "/" +
                         std::to_string(c.cornLevels) + " " + card);
            KeyStore::DeleteAll();
            KeyStore::SetText("Crop", c.crop);
            // Needed for the cases that save Corn: without its flag the corn card would not glow,
            // and the last check of the loop would fail.
            KeyStore::SetText("unLockCorn", "true");
            KeyStore::SetInt("UnlockLevelsWheat", c.wheatLevels);
            KeyStore::SetInt("UnlockLevelsCorn", c.cornLevels);
            Open("3.0CropSel");
            // The rice and cotton cards are on the second page. The clicks are counted after this
            // press so that the arrow's own click stays out of the sum.
            Press(kC + "rightNBtn");
            const int clicks = Clicks();
            const std::string lock = kCards + card;
            // The press goes to the card, whose path is that of the lock without its last part:
            // "riceCrop/riceLock" becomes "riceCrop".
            Press(lock.substr(0, lock.find_last_of('/')));
            EXPECT_EQ(SelfActive(lock), !c.opens);
            EXPECT_EQ(Clicks(), clicks + (c.opens ? 1 : 0));
            // Opening the lock does not choose the crop: the saved one and its glow stay as they
            // were in all four cases.
            EXPECT_EQ(KeyStore::GetText("Crop"), c.crop);
            EXPECT_EQ(Glows(), std::string(c.crop) + "Crop ");
        }
    }
}

TEST_F(CropSelectionTest, ArrowsSwitchPages) {
    Open("3.0CropSel");
    Press(kC + "rightNBtn");
    EXPECT_TRUE(SecondPage());
    Press(kC + "LeftNBtn");
    EXPECT_TRUE(FirstPage());
}

TEST_F(CropSelectionTest, PurchaseMarkedDoneShowsTheAfterPaymentText) {
    KeyStore::SetText("cropPurchased", "yes");
    Open("3.0CropSel");
    EXPECT_FALSE(Comp<Text>(kC + "backBottom/unlockText")->enabled());
    EXPECT_TRUE(Comp<Text>(kC + "backBottom/afterPmtText")->enabled());
    EXPECT_FALSE(Shown(kC + "backBottom/inapBtn"));

    // Without the mark both texts and the button must be the other way round, which shows that
    // they follow the store and are not fixed in the scene.
    KeyStore::DeleteAll();
    Open("3.0CropSel");
    EXPECT_TRUE(Comp<Text>(kC + "backBottom/unlockText")->enabled());
    EXPECT_FALSE(Comp<Text>(kC + "backBottom/afterPmtText")->enabled());
    EXPECT_TRUE(Shown(kC + "backBottom/inapBtn"));
}

TEST_F(CropSelectionTest, BalanceShownEveryFrame) {
    Open("3.0CropSel");
    // Written after the screen is open, so the text can only be right if it is refreshed in a
    // later frame. A negative balance is shown with its sign.
    KeyStore::SetInt("v_Cash", -20);
    engine->RunFrame();
    EXPECT_EQ(Comp<Text>(kC + "CashBar/myCash")->text, "-20");
}

TEST_F(CropSelectionTest, BackKeyClosesTheVideoDialogThenTheShopThenGoesToTheGarage) {
    Open("3.0CropSel");
    Press(kC + "backBottom/openInappsDlg");
    // Switched on directly, on top of the shop opened above, so that two dialogs are open and the
    // order in which Back closes them can be seen.
    Find(kC + "videoDlg")->SetActive(true);
    Back();
    EXPECT_FALSE(Shown(kC + "videoDlg"));
    EXPECT_TRUE(Shown(kC + "inappDlg"));
    Back();
    EXPECT_FALSE(Shown(kC + "inappDlg"));
    EXPECT_TRUE(Shown(kC + "backBottom"));
    EXPECT_EQ(Scene(), "3.0CropSel");
    // With both dialogs closed, the third press is the first one to leave the screen.
    Back();
    EXPECT_EQ(Scene(), "2Garage");
}

TEST_F(CropSelectionTest, NextOpensTheLevelScreen) {
    Open("3.0CropSel");
    Press(kC + "backBottom/nextBtnFtn");
    // One more frame is run before the check, so the scene change asked for by the button can take
    // effect.
    engine->RunFrame();
    EXPECT_EQ(Scene(), "3.1LevelsSelection");
}

}  // namespace
}  // namespace furrow::fronttest
