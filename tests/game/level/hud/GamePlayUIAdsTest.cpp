/*
 * Runs the HUD's pause, complete, shop, fail and resume handlers in an opened level and checks
 * when an interstitial is requested. The fixture reads two sources: the runtime's load and show
 * counters, and an ordered event list filled by a trace subscription, which tells whether the ad
 * came before the panel. A first request starts a load and shows nothing, so a test that expects a
 * show must first pause, resume and let frames pass.
 */
#include <string>
#include <vector>

#include "game/level/LevelFixture.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "kit/ads/AdsRuntime.hpp"

namespace furrow::leveltest {
namespace {

constexpr int kInterstitial = static_cast<int>(AdFormat::Interstitial);

class HudAdsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Open("LevelFrame");
        engine->RunFrame();  // the gateway starts
        hud = GamePlayUI::instance.get();
        ASSERT_NE(hud, nullptr);
        id = engine->trace().Subscribe([this](const TraceEvent& e) {
            if (e.kind == TraceKind::Note && e.subject == "ads") events.push_back(std::string(e.detail));
            if (e.kind == TraceKind::Shown) events.push_back("shown " + std::string(e.subject));
        });
    }
    void TearDown() override {
        // The trace callback captures this and appends to events, so it is removed before the
        // fixture and its engine are torn down.
        engine->trace().Unsubscribe(id);
        LevelTest::TearDown();
    }
    int Loads() const { return AdsRuntime::Get().counters.loads[kInterstitial]; }
    int Shows() const { return AdsRuntime::Get().counters.shows[kInterstitial]; }
    // Lets the load started by a request complete (loads take 1 s of real time).
    void LetLoad() { engine->RunFrames(90); }

    GamePlayUI* hud = nullptr;
    int id = 0;
    std::vector<std::string> events;
};

TEST_F(HudAdsTest, FirstPauseOnlyLoadsTheInterstitialTheNextShowsItBeforeThePanel) {
    Press("HUD/GamePlayGUI/PauseFtn");
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(Shows(), 0);
    Press("HUD/PausePanel/ResumeFtn");
    LetLoad();
    // Drops what the first pause recorded, so that events[0] and events[1] belong to the second
    // one.
    events.clear();
    Press("HUD/GamePlayGUI/PauseFtn");
    EXPECT_EQ(Shows(), 1);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "interstitial shown");
    EXPECT_EQ(events[1], "shown HUD/PausePanel");
}

TEST_F(HudAdsTest, LevelCompleteAsksForAnInterstitialFirst) {
    Press("HUD/GamePlayGUI/PauseFtn");
    Press("HUD/PausePanel/ResumeFtn");
    LetLoad();
    events.clear();
    hud->LevelCompleteFtn();
    EXPECT_EQ(Shows(), 1);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "interstitial shown");
    EXPECT_EQ(events[1], "shown HUD/CompletePanel");
}

TEST_F(HudAdsTest, ShopDialogFailAndResumeAskForNone) {
    Press("HUD/GamePlayGUI/backBottom/openInappsDlg");
    Press("HUD/inappDlg/closeInappsDlg");
    hud->LevelFailFtn();
    // Zero loads rules out a request as well as a show, because even a first request would raise
    // the load counter.
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(LevelTest, WithoutAGatewayPauseAndCompleteSkipTheRequest) {
    Open("LevelFrameBare");
    engine->RunFrame();
    Press("HUD/GamePlayGUI/PauseFtn");
    EXPECT_TRUE(Shown("HUD/PausePanel"));
    GamePlayUI::instance->LevelCompleteFtn();
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace furrow::leveltest
