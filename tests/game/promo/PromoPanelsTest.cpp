/*
 * Runs the promo panels in the PromoPanels scene: the pop-up carousel, a second carousel with
 * smoothed motion, the grid of game tiles and the backdrop behind the panels. Both carousels slide
 * a content object along x and write the shared UISdkInterstitial::_index, so they are tested one
 * at a time. Timing is checked by running the engine for chosen spans and changing its time scale,
 * which separates what follows game time from what follows unscaled time. Clicks are judged by the
 * opened addresses and the keys in KeyStore.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Text.hpp"
#include "game/promo/GameConfig.hpp"
#include "game/promo/MoreGames.hpp"
#include "game/promo/ScrollViewController.hpp"
#include "game/promo/UISdkInterstitial.hpp"
#include "game/promo/UISdkMoreGame.hpp"
#include "tests/game/promo/PromoFixture.hpp"

namespace furrow::promo_test {
namespace {

// The distance between two pages. Content x is 892 for page 0, 0 for page 1 and -892 for page 2.
constexpr float kPage = 892;

// "(" a digit 1..4 "," one to three digits ")".
bool IsReviewCount(const std::string& t) {
    // The length is tested first, which keeps the fixed positions 1 and 2 inside the string. The
    // shortest valid text, "(1,5)", has 5 characters and the longest, "(4,999)", has 7.
    if (t.size() < 5 || t.size() > 7 || t.front() != '(' || t.back() != ')' || t[2] != ',') return false;
    if (t[1] < '1' || t[1] > '4') return false;
    // Starts behind the comma and stops before the closing bracket, so "(4,999)" has its
    // characters 3 to 5 checked.
    for (std::size_t i = 3; i + 1 < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

class PromoPanelsTest : public PromoTest {
protected:
    void SetUp() override {
        Open("PromoPanels");
        engine->RunFrame();  // MoreGames hides its three panels
        games = MoreGames::Instance().get();
        popup = Find("MoreGames/popAdObj")->GetComponent<UISdkInterstitial>();
        ASSERT_NE(games, nullptr);
        ASSERT_NE(popup, nullptr);
    }
    SceneObject* Find(const std::string& path) const { return engine->FindByPath(path); }
    template <class T>
    T* At(const std::string& path) const {
        // Null stands for a missing object as well as a missing component. Most callers
        // dereference the result directly, so a wrong path crashes the test instead of failing a
        // check.
        SceneObject* g = Find(path);
        return g == nullptr ? nullptr : g->GetComponent<T>();
    }
    // Shows the pop-up and runs until its opening routine has set page 0.
    void OpenPopUp() {
        games->ShowLocalAd();
        // 0.15 s is a little more than the tenth of a second that the opening routine waits.
        engine->RunFor(0.15);
    }
    float ContentX() const { return popup->content->localPosition.x; }
    std::vector<Color> Dots(const std::string& owner) const {
        return {At<Image>(owner + "/dot1")->color, At<Image>(owner + "/dot2")->color,
                At<Image>(owner + "/dot3")->color};
    }
    MoreGames* games = nullptr;
    UISdkInterstitial* popup = nullptr;
};

// --- pop-up carousel --------------------------------------------------------------------------

TEST_F(PromoPanelsTest, TheOpeningRoutineSetsPageZeroAfterATenthOfASecond) {
    games->ShowLocalAd();
    engine->RunFrame();
    EXPECT_EQ(ContentX(), 500);  // the scene's distance until the routine runs
    engine->RunFor(0.15);
    EXPECT_EQ(popup->distance, kPage);
    EXPECT_EQ(ContentX(), kPage);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    // Gray marks the current page in this carousel. The second one uses black.
    EXPECT_EQ(Dots("MoreGames/popAdObj"),
              (std::vector<Color>{Color::gray(), Color::white(), Color::white()}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(At<RawImage>("MoreGames/popAdObj/content/page" + std::to_string(i))->texture->name,
                  "big" + std::to_string(i));
    EXPECT_EQ(At<Text>("MoreGames/popAdObj/pop_name")->text, games->titles()[0]);
    EXPECT_EQ(At<RawImage>("MoreGames/popAdObj/pop_icon")->texture->name, "icon0");
}

TEST_F(PromoPanelsTest, NothingMovesAtExactlyThreeSecondsTheSlideStartsAfter) {
    OpenPopUp();
    // With a scale of 0 the next frame adds nothing to the timer, so it sees exactly 3. This pins
    // the comparison as strictly greater than 3.
    engine->SetScale(0);
    popup->time = 3;
    engine->RunFrame();
    EXPECT_EQ(popup->distance, kPage);
    EXPECT_EQ(UISdkInterstitial::_index, 0);

    engine->SetScale(1);
    engine->RunFrame();
    EXPECT_EQ(UISdkInterstitial::_index, 1);  // from the first frame of the slide
    // The slide covers 3000 units per second. A frame of 1/60 s, for example, would move it 50
    // units, from 892 to 842.
    EXPECT_FLOAT_EQ(popup->distance, kPage - static_cast<float>(engine->config().frameTime) * 3000);
    EXPECT_EQ(Dots("MoreGames/popAdObj"),
              (std::vector<Color>{Color::white(), Color::gray(), Color::white()}));
    EXPECT_EQ(At<Text>("MoreGames/popAdObj/pop_name")->text, games->titles()[1]);
}

// A slide of 892 units takes about 0.3 s, so the pages have settled at 4.0 and 7.5 s after the
// slides that begin past 3 and 6 s. The return past 9 s is a jump: at 9.2 s a slide over 1784
// units would still need some 0.4 s more.
TEST_F(PromoPanelsTest, ACycleShowsThreePagesAndJumpsBack) {
    OpenPopUp();
    struct Row {
        double at;  // game seconds since the pop-up opened
        float distance;
        int index;
    };
    double now = 0.15;
    for (const Row& r : {Row{2.9, kPage, 0}, Row{4.0, 0, 1}, Row{5.9, 0, 1}, Row{7.5, -kPage, 2},
                         Row{8.9, -kPage, 2}, Row{9.2, kPage, 0}}) {
        // Rows give absolute times, so just the difference is run: 2.9 - 0.15 = 2.75 s for the
        // first one.
        engine->RunFor(r.at - now);
        now = r.at;
        EXPECT_EQ(popup->distance, r.distance) << r.at;
        EXPECT_EQ(UISdkInterstitial::_index, r.index) << r.at;
        EXPECT_EQ(ContentX(), r.distance) << r.at;
    }
}

// The wait between slides counts game time, but the motion itself uses unscaled time. Pausing
// therefore holds back the next slide without leaving one stuck between two pages.
TEST_F(PromoPanelsTest, WhilePausedNoNewSlideStartsButOneUnderWayFinishes) {
    OpenPopUp();
    engine->RunFor(2.7);  // 2.85 s since opening
    engine->SetScale(0.000001f);
    engine->RunFrames(120);
    EXPECT_EQ(popup->distance, kPage);  // game time stands still

    engine->SetScale(1);
    engine->RunFor(0.2);  // past 3 s: the slide is under way
    // About 0.05 s into the slide some 150 of the 892 units are done. If the slide had already
    // ended, the paused part below would prove nothing.
    ASSERT_GT(popup->distance, 0);
    engine->SetScale(0.000001f);
    engine->RunFrames(30);  // 892 / 3000 s of unscaled time is under 18 frames
    EXPECT_EQ(popup->distance, 0);
}

TEST_F(PromoPanelsTest, ReviewCountsAreDrawnOnEachOpening) {
    // The number is split into thousands and remainder, and the remainder gets no leading zeros:
    // 1005 gives 1 and 5, and 2050 gives 2 and 50.
    EXPECT_EQ(UISdkInterstitial::PinglunText(1005), "(1,5)");
    EXPECT_EQ(UISdkInterstitial::PinglunText(4999), "(4,999)");
    EXPECT_EQ(UISdkInterstitial::PinglunText(1000), "(1,0)");
    EXPECT_EQ(UISdkInterstitial::PinglunText(2050), "(2,50)");

    std::vector<std::string> seen;
    for (int opening = 0; opening < 4; ++opening) {
        OpenPopUp();
        const std::string text = At<Text>("MoreGames/popAdObj/pop_pinglun")->text;
        EXPECT_TRUE(IsReviewCount(text)) << text;
        seen.push_back(text);
        ASSERT_TRUE(Press("MoreGames/popAdObj/QuitGame_BtnNo"));
        EXPECT_FALSE(Find("MoreGames/popAdObj")->activeSelf());
        // Closing with this button puts the page number and the timer back to 0, so the next
        // opening starts its wait from the beginning.
        EXPECT_EQ(UISdkInterstitial::_index, 0);
        EXPECT_EQ(popup->time, 0);
    }
    // Each text starts with "(" and ends with ")", so the two joined strings can match only if all
    // four texts are the same. Single repeats between openings are allowed.
    EXPECT_NE(seen[0] + seen[1] + seen[2], seen[1] + seen[2] + seen[3]);
}

TEST_F(PromoPanelsTest, ThePopUpsButtons) {
    OpenPopUp();
    // This is 4.15 s after opening, so the first slide is over and the big picture's button refers
    // to entry 1. Its key url_1 then holds 1 + 1 = 2.
    engine->RunFor(4);  // page 1
    ASSERT_TRUE(Press("MoreGames/popAdObj/OpenBigURL"));
    ASSERT_TRUE(Press("MoreGames/popAdObj/QuitGame_BtnMoreGame"));
    const auto& cfg = GameConfig::Current();
    EXPECT_EQ(engine->openedUrls(),
              (std::vector<std::string>{cfg.appDetailsPrefix + games->packageIds()[1], cfg.DeveloperPage()}));
    EXPECT_EQ(KeyStore::GetInt("url_1"), 2);
    ASSERT_TRUE(Press("MoreGames/popAdObj/OnBtnCloseClick"));
    EXPECT_FALSE(Find("MoreGames/popAdObj")->activeSelf());
    // Page 1 rests at 0 and the value survives the closing. The opening routine is what moves the
    // content back to page 0.
    EXPECT_EQ(popup->distance, 0);  // not reset by closing
    OpenPopUp();
    ASSERT_TRUE(Press("MoreGames/popAdObj/QuitGame_BtnYes"));
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_EQ(ErrorCount(), 0u);
}

// --- second carousel --------------------------------------------------------------------------

TEST_F(PromoPanelsTest, TheSecondCarouselStartsAtTheScenesTimeAndSmoothsItsMotion) {
    // Kept off in the scene: both carousels write the one current-page number.
    Find("ScrollViewController")->SetActive(true);
    engine->RunFrame();
    auto* scroller = At<ScrollViewController>("ScrollViewController");
    // Started in its first frame at the scene time of 4 s: already moving toward page 1.
    EXPECT_LT(scroller->distance, kPage);
    EXPECT_GT(scroller->distance, 0);
    EXPECT_EQ(Dots("ScrollViewController"),
              (std::vector<Color>{Color::white(), Color::black(), Color::white()}));
    // The timer began at 4 s, so it now stands near 5.5 s.
    engine->RunFor(1.5);  // past 5 s
    EXPECT_LT(scroller->distance, 0);
    EXPECT_EQ(UISdkInterstitial::_index, 2);
    // 5.5 + 4.55 s brings the timer just past 10 s. The exact match with 892 right afterwards
    // shows that this step is not smoothed.
    engine->RunFor(4.55);  // past 10 s: back to page 0 at once
    EXPECT_EQ(scroller->distance, kPage);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    EXPECT_EQ(Dots("ScrollViewController"),
              (std::vector<Color>{Color::black(), Color::white(), Color::white()}));
    engine->RunFor(1);  // page 1 again after 1 s
    EXPECT_EQ(Dots("ScrollViewController"),
              (std::vector<Color>{Color::white(), Color::black(), Color::white()}));
    // The dots change as soon as the move begins, while the smoothed content is still on its way,
    // so the distance gets a range and not a fixed value.
    EXPECT_GT(scroller->distance, 0);
    EXPECT_LE(scroller->distance, kPage);
    EXPECT_EQ(scroller->content->localPosition.x, scroller->distance);
}

// --- grid and backdrop ------------------------------------------------------------------------

TEST_F(PromoPanelsTest, TheGridFillsATilePerEntryAndHidesTheRest) {
    const std::string grid = "MoreGames/moreGameObj";
    // The grid is filled once it becomes active, so a frame has to run before its tiles are read.
    Find(grid)->SetActive(true);
    engine->RunFrame();
    ASSERT_EQ(MoreGames::count, 4);
    // The grid has nine tiles and the catalogue four entries: tiles 0 to 3 are filled and 4 to 8
    // are switched off.
    for (int i = 0; i < 9; ++i) {
        const std::string tile = grid + "/tile" + std::to_string(i);
        EXPECT_EQ(Find(tile)->activeSelf(), i < 4) << tile;
        if (i >= 4) continue;
        EXPECT_EQ(At<RawImage>(tile + "/Icon")->texture->name, "icon" + std::to_string(i));
        EXPECT_EQ(At<Text>(tile + "/Title")->text, games->titles()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(At<Text>(tile + "/Des")->text, games->descriptions()[static_cast<std::size_t>(i)]);
    }
    ASSERT_TRUE(Press(grid + "/tile3"));
    ASSERT_TRUE(Press(grid + "/banner2"));
    // The press itself succeeds because the button exists, but without a number in the name there
    // is no entry to open. The list of addresses below holds two items for three presses.
    ASSERT_TRUE(Press(grid + "/tileX"));  // no index in its name
    const auto& prefix = GameConfig::Current().appDetailsPrefix;
    EXPECT_EQ(engine->openedUrls(),
              (std::vector<std::string>{prefix + games->packageIds()[3], prefix + games->packageIds()[2]}));
    EXPECT_FALSE(KeyStore::Has("url_3"));
    // A banner click on one of the first three entries is noted like a click in the pop-up: entry
    // 2 stores 3.
    EXPECT_EQ(KeyStore::GetInt("url_2"), 3);
    ASSERT_TRUE(Press(grid + "/OnBtnCloseClick"));
    EXPECT_TRUE(Find(grid)->activeSelf());  // closing the grid has an empty body
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(PromoPanelsTest, ATileNamedWithALargeIndexOpensThatEntryAndRecordsNothing) {
    std::string text;
    // Thirteen entries make index 12 valid. The two digits matter: reading just the last one would
    // open g2 instead of g12.
    for (int i = 0; i < 13; ++i)
        text += "T" + std::to_string(i) + "\ncom.example.g" + std::to_string(i) + "\nD\n";
    TextAsset asset;
    asset.text = text;
    games->gameInfo = &asset;
    games->SetContents();
    SceneObject* tile12 = engine->CreateObject("tile12");
    // The handler takes the index from the object's name, so a bare object outside the grid serves
    // as the tile.
    At<UISdkMoreGame>("MoreGames/moreGameObj")->ClickIconURL(tile12);
    EXPECT_EQ(engine->openedUrls(),
              (std::vector<std::string>{GameConfig::Current().appDetailsPrefix + "com.example.g12"}));
    EXPECT_FALSE(KeyStore::Has("url_12"));
}

TEST_F(PromoPanelsTest, TheBackdropFollowsThePanelsOwnFlags) {
    SceneObject* mask = Find("PanelMask/mask");
    engine->RunFrame();
    EXPECT_FALSE(mask->activeSelf());
    // Each panel is switched off again before the next one, so the backdrop is shown to react to
    // every one of the three by itself.
    for (const char* panel : {"popAdObj", "moreGameObj", "quitGameObj"}) {
        Find(std::string("MoreGames/") + panel)->SetActive(true);
        engine->RunFrame();
        EXPECT_TRUE(mask->activeSelf()) << panel;
        Find(std::string("MoreGames/") + panel)->SetActive(false);
        engine->RunFrame();
        EXPECT_FALSE(mask->activeSelf()) << panel;
    }
    // The grid's own flag counts even while a parent hides it.
    Find("MoreGames/moreGameObj")->SetActive(true);
    // activeSelf is an object's own flag and does not change when its parent is switched off. The
    // grid is no longer visible here, yet the backdrop stays on.
    Find("MoreGames")->SetActive(false);
    engine->RunFrame();
    EXPECT_TRUE(mask->activeSelf());
}

}  // namespace
}  // namespace furrow::promo_test
