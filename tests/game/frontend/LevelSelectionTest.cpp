/*
 * Checks the level selection screen: which levels are open, how the page arrows behave, and how
 * the unlock video and back controls move between the panels. The open value is saved per crop, or
 * under a plain key when no crop is chosen, and holds the highest open level index counted from 0.
 * The helpers turn button and arrow states into short strings, so one comparison covers a whole
 * row.
 */
#include <string>

#include "FrontFixture.hpp"
#include "engine/ui/Button.hpp"
#include "kit/ads/AdsSimulator.hpp"

namespace furrow::fronttest {
namespace {

const std::string kL = "LevelsSelection/";
const std::string kDlg = "LevelsSelection/levelsDlg/";

class LevelSelectionTest : public FrontTest {
protected:
    std::string Level(int k) const { return kDlg + "Grid/Level" + std::to_string(k); }
    // Usable level buttons as a pattern, "UUU......" for levels 1 to 9.
    std::string Usable() const {
        // Character k - 1 stands for level k; an open value of 3 gives "UUUU.....", levels 1 to 4.
        std::string s;
        for (int k = 1; k <= 9; ++k) s += Comp<Button>(Level(k))->interactable ? 'U' : '.';
        return s;
    }
    bool AllLevelsShown() const {
        for (int k = 1; k <= 9; ++k)
            if (!Shown(Level(k))) return false;
        return true;
    }
    std::string Arrows() const {
        // Shows the arrows' own flags as "<" and ">", with "-" for a hidden one; "->" is the first
        // page and "<-" the last.
        return std::string(SelfActive(kDlg + "prevBtn") ? "<" : "-") + (SelfActive(kDlg + "nextBtn") ? ">" : "-");
    }
    bool UnlockUsable() const { return Comp<Button>(kDlg + "unLockLevelsBtn")->interactable; }
};

TEST_F(LevelSelectionTest, PageAndUsableLevelsByTheOpenValue) {
    struct Case {
        int n;  // -1: absent
        const char* arrows;
        const char* usable;
        bool unlockUsable;
    };
    // A value of n opens levels 1 to n + 1. The first page shows up to 3, the second from 4 to 7
    // and the third at 8; the unlock button goes dead once all nine are open.
    const Case cases[] = {
        {-1, "->", "U........", true},
        {0, "->", "U........", true},
        {3, "->", "UUUU.....", true},
        {4, "<>", "UUUUU....", true},
        {5, "<>", "UUUUUU...", true},
        {7, "<>", "UUUUUUUU.", true},
        {8, "<-", "UUUUUUUUU", false},
        {9, "->", "UUUUUUUUU", false},  // no page: the arrows stay as the scene has them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        KeyStore::DeleteAll();
        KeyStore::SetText("Crop", "Corn");
        // Wheat is fully open in each case, so a screen that read the wrong crop's key would show
        // nine usable levels.
        KeyStore::SetInt("UnlockLevelsWheat", 8);
        // A negative n leaves the key out, which must look the same as a saved 0.
        if (c.n >= 0) KeyStore::SetInt("UnlockLevelsCorn", c.n);
        Open("3.1LevelsSelection");
        EXPECT_EQ(Arrows(), c.arrows);
        EXPECT_EQ(Usable(), c.usable);
        EXPECT_EQ(UnlockUsable(), c.unlockUsable);
        EXPECT_TRUE(AllLevelsShown());
    }
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

TEST_F(LevelSelectionTest, ArrowsMoveBetweenPagesAndClickAtTheEnds) {
    KeyStore::SetInt("UnlockLevels", 8);  // no crop saved: the key without a crop
    Open("3.1LevelsSelection");
    EXPECT_EQ(Arrows(), "<-");
    Press(kDlg + "prevBtn");
    EXPECT_EQ(Arrows(), "<>");
    Press(kDlg + "prevBtn");
    EXPECT_EQ(Arrows(), "->");

    // The first page hides this arrow, so it is switched on by hand to press past the end.
    Find(kDlg + "prevBtn")->SetActive(true);
    Press(kDlg + "prevBtn");  // page 0: no page shown
    EXPECT_EQ(Arrows(), "<>");
    int clicks = Clicks();
    Press(kDlg + "prevBtn");  // stays at 0, still clicks
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Arrows(), "<>");
    // Three steps from page 0 pass pages 1 and 2 and reach page 3, the last.
    for (int i = 0; i < 3; ++i) Press(kDlg + "nextBtn");
    EXPECT_EQ(Arrows(), "<-");
    // With the hidden arrow switched on by hand, "<>" after the press shows that the page was not
    // drawn again.
    Find(kDlg + "nextBtn")->SetActive(true);
    clicks = Clicks();
    Press(kDlg + "nextBtn");  // page 3: nothing but the click
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Arrows(), "<>");
    EXPECT_TRUE(AllLevelsShown());
}

TEST_F(LevelSelectionTest, LevelButtonsWriteTheLevelIndexAndOpenTheControlScreen) {
    KeyStore::SetInt("UnlockLevels", 8);
    for (int k : {1, 5, 9}) {
        SCOPED_TRACE(k);
        Open("3.1LevelsSelection");
        const int clicks = Clicks();
        Press(Level(k));
        // Buttons count from 1 and the saved index from 0, so level 5 stores 4.
        EXPECT_EQ(KeyStore::GetInt("currentLevel"), k - 1);
        EXPECT_EQ(Clicks(), clicks + 1);
        engine->RunFrame();
        EXPECT_EQ(Scene(), "3.2controlSelection");
    }
}

TEST_F(LevelSelectionTest, UnlockAllVideoOpensTheChosenCropOnly) {
    KeyStore::SetText("Crop", "Wheat");
    KeyStore::SetInt("UnlockLevelsWheat", 2);
    // A second crop with its own progress shows that the video opens Wheat alone.
    KeyStore::SetInt("UnlockLevelsCorn", 1);
    Open("3.1LevelsSelection");
    Press(kDlg + "unLockLevelsBtn");
    EXPECT_TRUE(Shown(kL + "videoDlg"));
    WatchVideoThen(kL + "videoDlg/openWatchVideoDlg");
    // The video lifts the value from 2 to 8, the index of the ninth level.
    EXPECT_EQ(KeyStore::GetInt("UnlockLevelsWheat"), 8);
    EXPECT_EQ(KeyStore::GetInt("UnlockLevelsCorn"), 1);
    EXPECT_FALSE(KeyStore::Has("unLockCorn"));
    EXPECT_EQ(Usable(), "UUUUUUUUU");
    EXPECT_FALSE(UnlockUsable());
    // The level panel comes back only with the video dialog closing.
    EXPECT_FALSE(SelfActive(kL + "levelsDlg"));
    EXPECT_TRUE(Shown(kL + "videoDlg"));
    Press(kL + "videoDlg/watchVideoClose");
    EXPECT_TRUE(Shown(kL + "levelsDlg"));
    EXPECT_FALSE(Shown(kL + "videoDlg"));
}

TEST_F(LevelSelectionTest, NoVideoReadyStillHidesTheLevelPanel) {
    Open("3.1LevelsSelection");
    Press(kDlg + "unLockLevelsBtn");
    Press(kL + "videoDlg/openWatchVideoDlg");
    // Time enough for a late payout to show, had the press started one.
    engine->RunFor(3.0);
    EXPECT_FALSE(KeyStore::Has("UnlockLevels"));
    EXPECT_FALSE(SelfActive(kL + "levelsDlg"));
    // The level panel was hidden by the watch press, and closing the dialog is what brings it
    // back.
    Back();
    EXPECT_TRUE(Shown(kL + "levelsDlg"));
}

TEST_F(LevelSelectionTest, BackKeyClosesTheVideoDialogWithTwoClicksThenLeavesWithOne) {
    Open("3.1LevelsSelection");
    Press(kDlg + "unLockLevelsBtn");
    // Hidden by hand, so that seeing it again proves the back key restored it.
    Find(kL + "levelsDlg")->SetActive(false);
    int clicks = Clicks();
    Back();
    EXPECT_FALSE(Shown(kL + "videoDlg"));
    EXPECT_TRUE(Shown(kL + "levelsDlg"));
    EXPECT_EQ(Clicks(), clicks + 2);
    EXPECT_EQ(Scene(), "3.1LevelsSelection");
    clicks = Clicks();
    Back();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Scene(), "3.0CropSel");
}

TEST_F(LevelSelectionTest, BackButtonLeavesWithoutAClickOrClosesTheVideoDialog) {
    Open("3.1LevelsSelection");
    Press(kDlg + "unLockLevelsBtn");
    // Neither use of the on-screen button clicks, unlike the back key, so one reading serves both
    // presses.
    int clicks = Clicks();
    Press(kL + "backBtnFtn");
    EXPECT_FALSE(Shown(kL + "videoDlg"));
    EXPECT_EQ(Clicks(), clicks);
    Press(kL + "backBtnFtn");
    engine->RunFrame();
    EXPECT_EQ(Scene(), "3.0CropSel");
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(LevelSelectionTest, NoVideoNoteHidesTwoSecondsAfterTheFirstPress) {
    Open("3.1LevelsSelection");
    Press(kDlg + "unLockLevelsBtn");
    Press(kL + "videoDlg/noVideoFtn");
    engine->RunFor(1.0);
    // A second press one second in must not restart the countdown. The note is still up at 1.9 s
    // and gone at 2.1 s after the first press; a restart would keep it until 3 s.
    Press(kL + "videoDlg/noVideoFtn");
    engine->RunFor(0.9);
    EXPECT_TRUE(Shown(kL + "noVideoDlg"));
    engine->RunFor(0.2);
    EXPECT_FALSE(Shown(kL + "noVideoDlg"));
}

}  // namespace
}  // namespace furrow::fronttest
