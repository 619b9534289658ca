/*
 * Checks the garage scene, where tractor colours are bought, chosen and browsed and coins are
 * earned from videos. A test writes the saved keys, opens the scene, presses objects by path and
 * compares the store with what the scene shows. The glow marks the chosen colour and the turntable
 * model the one on display; the two can differ, so they are read apart. Keys meant for the start
 * must be set before Open, because Open already runs the first frame.
 */
#include <chrono>
#include <limits>
#include <string>

#include "FrontFixture.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/DeviceClock.hpp"

namespace furrow::fronttest {
namespace {

const std::string kG = "Garage/";
const std::string kCards = "Garage/scrollview/";

struct Colour {
    const char* name;
    const char* handler;
    const char* glow;
    const char* lock;  // empty for red
    const char* flag;
    const char* model;
    int price;
};
// Index 0 is the free red, with no lock, flag or price; loops from 1 to 3 take just the paid
// colours. The order is also the browsing order.
const Colour kColours[] = {
    {"red", "RedTractorSelected", "redGlow", "", "", "redTractor", 0},
    {"green", "greenTractorSelected", "GreenGlow", "greenLock", "unLockGreen", "greenTractor", 6000},
    {"blue", "BlueTractorSelected", "BlueGlow", "blueLock", "unLockBlue", "blueTractor", 10000},
    {"orange", "OrangeTractorSelected", "OrangeGlow", "orangeLock", "unLockOrange", "orangeTractor", 15000},
};

class GarageTest : public FrontTest {
protected:
    // The handler name doubles as the name of the card object in the scroll view.
    std::string Card(const Colour& c) const { return kCards + c.handler; }
    bool Glow(const Colour& c) const { return SelfActive(Card(c) + "/" + c.glow); }
    // Ask this for paid colours only, since red has no lock object to look up.
    bool Lock(const Colour& c) const { return SelfActive(Card(c) + "/" + c.lock); }
    // The one glow shown, by colour name; "" when none or several.
    std::string ChosenGlow() const {
        std::string chosen;
        int shown = 0;
        for (const Colour& c : kColours)
            if (Glow(c)) {
                chosen = c.name;
                ++shown;
            }
        return shown == 1 ? chosen : "";
    }
    // Joins the names of all models shown, so red and green together give "redgreen" and fail a
    // comparison with a single colour.
    std::string ModelShown() const {
        std::string model;
        for (const Colour& c : kColours)
            if (SelfActive("Turntable/" + std::string(c.model))) model += c.name;
        return model;
    }
    std::string Cash() const { return Comp<Text>(kG + "CashBar/myCash")->text; }
};

TEST_F(GarageTest, FirstStartChoosesRed) {
    Open("2Garage");
    EXPECT_EQ(KeyStore::GetText("tractor"), "red");
    EXPECT_EQ(ChosenGlow(), "red");
    EXPECT_EQ(ModelShown(), "red");
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Lock(kColours[i])) << kColours[i].name;
    EXPECT_FALSE(Shown(kG + "btn/time_free"));
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

TEST_F(GarageTest, StartShowsTheSavedOpenColourAndHidesBoughtLocks) {
    KeyStore::SetText("tractor", "blue");
    KeyStore::SetText("unLockBlue", "true");
    KeyStore::SetText("unLockOrange", "true");
    Open("2Garage");
    EXPECT_EQ(ChosenGlow(), "blue");
    EXPECT_EQ(ModelShown(), "blue");
    // Green has no saved flag, so its lock stays while the blue and orange ones go.
    EXPECT_TRUE(Lock(kColours[1]));
    EXPECT_FALSE(Lock(kColours[2]));
    EXPECT_FALSE(Lock(kColours[3]));
}

TEST_F(GarageTest, SavedPaidColourWithoutItsFlagKeepsTheScenesMarks) {
    KeyStore::SetText("tractor", "orange");
    Open("2Garage");
    // The model follows the saved colour even without its flag; the glow does not.
    EXPECT_EQ(ModelShown(), "orange");
    EXPECT_EQ(ChosenGlow(), "");  // the scene starts with no glow
    EXPECT_TRUE(Lock(kColours[3]));
    EXPECT_EQ(KeyStore::GetText("tractor"), "orange");
}

TEST_F(GarageTest, PurchaseTableWithExactBalancesAndOneCoinShort) {
    for (int i = 1; i < 4; ++i) {
        const Colour& c = kColours[i];
        SCOPED_TRACE(c.name);
        // Clearing the store makes each round a first start, with red chosen and the colour
        // unbought.
        KeyStore::DeleteAll();
        // One coin short, 5999 for green, must leave the balance, the flag and the choice as they
        // were.
        KeyStore::SetInt("v_Cash", c.price - 1);
        Open("2Garage");
        int clicks = Clicks();
        Press(Card(c));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_TRUE(Shown(kG + "noCashNew"));
        EXPECT_EQ(KeyStore::GetInt("v_Cash"), c.price - 1);
        EXPECT_FALSE(KeyStore::Has(c.flag));
        EXPECT_EQ(KeyStore::GetText("tractor"), "red");
        EXPECT_TRUE(Lock(c));
        // The note is still up 0.9 s after the press and gone at 1.1 s, which puts its hiding at
        // about one second.
        engine->RunFor(0.9);
        EXPECT_TRUE(Shown(kG + "noCashNew"));
        engine->RunFor(0.2);
        EXPECT_FALSE(Shown(kG + "noCashNew"));

        // The balance changes under the open scene, so the second press has to work from the
        // store's current value.
        KeyStore::SetInt("v_Cash", c.price);
        clicks = Clicks();
        Press(Card(c));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(KeyStore::GetInt("v_Cash"), 0);
        EXPECT_EQ(KeyStore::GetText(c.flag), "true");
        EXPECT_EQ(KeyStore::GetText("tractor"), c.name);
        EXPECT_EQ(ChosenGlow(), c.name);
        EXPECT_FALSE(Lock(c));
        EXPECT_FALSE(Shown(kG + "noCashNew"));
        // The store changes at the press, but the cash text is read only after a further frame.
        engine->RunFrame();
        EXPECT_EQ(Cash(), "0");
    }
}

TEST_F(GarageTest, ABoughtColourIsChosenAgainWithoutCharge) {
    KeyStore::SetText("unLockGreen", "true");
    // A balance of 100 is far below green's 6000, so the choice can only succeed if the saved flag
    // spares the charge.
    KeyStore::SetInt("v_Cash", 100);
    Open("2Garage");
    Press(Card(kColours[1]));
    EXPECT_EQ(KeyStore::GetText("tractor"), "green");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 100);
    Press(Card(kColours[0]));
    EXPECT_EQ(KeyStore::GetText("tractor"), "red");
    EXPECT_EQ(ChosenGlow(), "red");
    Press(Card(kColours[1]));
    EXPECT_EQ(ChosenGlow(), "green");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 100);
}

TEST_F(GarageTest, BrowsingWrapsAndNeverChangesTheChoice) {
    Open("2Garage");
    // Five steps from red pass orange, wrap to red and end on green.
    const char* forward[] = {"green", "blue", "orange", "red", "green"};
    for (const char* expected : forward) {
        Press(kG + "nextButton");
        engine->RunFrame();
        EXPECT_EQ(ModelShown(), expected);
        EXPECT_EQ(KeyStore::GetText("tractor"), "red");
        EXPECT_EQ(ChosenGlow(), "red");
    }
    // From green, two steps back go over red to orange, which covers the wrap in the other
    // direction.
    Press(kG + "PreButton");
    Press(kG + "PreButton");
    engine->RunFrame();
    EXPECT_EQ(ModelShown(), "orange");  // red's previous is orange
    EXPECT_EQ(KeyStore::GetText("tractor"), "red");
}

TEST_F(GarageTest, BuyingGreenWhileOrangeIsOnDisplayKeepsOrangeShown) {
    KeyStore::SetInt("v_Cash", 7000);
    Open("2Garage");
    // One step back from red puts orange on the turntable before green is bought.
    Press(kG + "PreButton");
    Press(Card(kColours[1]));
    engine->RunFrame();
    EXPECT_EQ(KeyStore::GetText("tractor"), "green");
    EXPECT_EQ(ChosenGlow(), "green");
    EXPECT_EQ(ModelShown(), "orange");
    // 7000 less green's price of 6000 leaves 1000.
    EXPECT_EQ(Cash(), "1000");
}

TEST_F(GarageTest, FreeCoinsPayForEachWatchedVideoAndStampTheNextBonus) {
    using namespace std::chrono;
    DeviceClock::TimePoint now = sys_days{year{2026} / 5 / 1} + hours{10};
    // Capturing by reference lets the later change to now move the clock the game reads.
    DeviceClock::SetSource([&now] { return now; });
    Open("2Garage");
    WatchVideoThen(kG + "btn");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 5000);
    // The stamp is the clock's reading plus two minutes. RunFor does not move this clock, so 10:00
    // gives exactly 10:02:00, and 10:05 later gives 10:07:00.
    EXPECT_EQ(KeyStore::GetText("nextBonusDate"), "2026-05-01 10:02:00");
    now += minutes{5};
    WatchVideoThen(kG + "btn");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 10000);
    EXPECT_EQ(KeyStore::GetText("nextBonusDate"), "2026-05-01 10:07:00");
    EXPECT_EQ(Cash(), "10000");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"You Get 5000 coins !", "You Get 5000 coins !"}));
}

TEST_F(GarageTest, FreeCoinsStopAtTheLargestBalance) {
    // Only 10 below the largest int, so the 5000 coins have to stop at the limit instead of
    // overflowing.
    KeyStore::SetInt("v_Cash", std::numeric_limits<int>::max() - 10);
    Open("2Garage");
    WatchVideoThen(kG + "btn");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), std::numeric_limits<int>::max());
}

TEST_F(GarageTest, NoVideoReadyPaysNothing) {
    Open("2Garage");
    // The simulator is not told that a video is ready, so the press must neither pay nor stamp a
    // date.
    Press(kG + "btn");
    engine->RunFor(3.0);
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 0);
    EXPECT_FALSE(KeyStore::Has("nextBonusDate"));
}

TEST_F(GarageTest, BackKeyClosesTheVideoDialogThenTheShopThenLeaves) {
    Open("2Garage");
    Press(kG + "backBottom/openInappsDlg");
    // Switched on by hand so that the video dialog and the shop are open together and the closing
    // order shows.
    Find(kG + "videoDlg")->SetActive(true);
    EXPECT_FALSE(Shown(kG + "backBottom"));
    int clicks = Clicks();
    Back();
    EXPECT_FALSE(Shown(kG + "videoDlg"));
    EXPECT_TRUE(Shown(kG + "inappDlg"));
    EXPECT_EQ(Clicks(), clicks + 1);
    Back();
    EXPECT_FALSE(Shown(kG + "inappDlg"));
    EXPECT_TRUE(Shown(kG + "backBottom"));
    EXPECT_EQ(Scene(), "2Garage");
    // With both dialogs closed, the third key press leaves for the main menu.
    Back();
    EXPECT_EQ(Scene(), "1MainMenu");
}

TEST_F(GarageTest, NextGoesToTheCropScreenWithoutAClick) {
    Open("2Garage");
    // Taken after Open, so a click from the scene's start would not count against the button.
    const int clicks = Clicks();
    Press(kG + "backBottom/nextBtnFtn");
    engine->RunFrame();
    EXPECT_EQ(Scene(), "3.0CropSel");
    EXPECT_EQ(Clicks(), clicks);
}

}  // namespace
}  // namespace furrow::fronttest
