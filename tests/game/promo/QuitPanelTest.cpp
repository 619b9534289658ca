/*
 * Presses the Android back key and the on-screen buttons, then checks when the quit panel shows,
 * which pages open and when the engine is asked to quit. A key change is only set on the input
 * here and takes effect in the frame that follows, so the helpers pair the two steps. The main
 * fixture requires a quit panel in its scene, and a second one covers scenes that have none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/promo/GameConfig.hpp"
#include "game/promo/QuitGameNormal.hpp"
#include "tests/game/promo/PromoFixture.hpp"

namespace furrow::promo_test {
namespace {

constexpr int kBack = 27;  // the Android back key

class QuitPanelTest : public PromoTest {
protected:
    void SetUp() override {
        Open("PromoQuit");
        engine->RunFrame();
        quit = QuitGameNormal::Instance.get();
        ASSERT_NE(quit, nullptr);
    }
    // Leaves the key held. A second call counts as a new press only after ReleaseBack.
    void PressBack() {
        engine->input().PressKey(kBack);
        engine->RunFrame();
    }
    void ReleaseBack() {
        engine->input().ReleaseKey(kBack);
        engine->RunFrame();
    }
    bool PanelShown() const { return quit->quitgameObj->activeSelf(); }
    QuitGameNormal* quit = nullptr;
};

TEST_F(QuitPanelTest, TheBackKeyShowsThePanelOnThePressAndNothingPauses) {
    int pauseEffects = 0;
    // Subscribed after set-up so that key writes made during start-up are not counted. The handler
    // refers to a local counter, so it is unsubscribed before the test ends.
    const int id = engine->trace().Subscribe([&](const TraceEvent& e) {
        if (e.kind == TraceKind::KeyWritten || e.kind == TraceKind::TimeScale || e.kind == TraceKind::Volume)
            ++pauseEffects;
    });
    engine->input().PressKey(kBack);
    engine->RunFrame();
    EXPECT_TRUE(PanelShown());
    // A further second catches a pause that would come late or build up over several frames.
    engine->RunFor(1);
    engine->trace().Unsubscribe(id);
    EXPECT_EQ(pauseEffects, 0);
    EXPECT_EQ(engine->timeScale(), 1.0f);
    EXPECT_EQ(engine->masterVolume(), 1.0f);
}

TEST_F(QuitPanelTest, PressingAgainLeavesThePanelUpUntilAButtonHidesIt) {
    PressBack();
    ReleaseBack();
    EXPECT_TRUE(PanelShown());
    PressBack();
    EXPECT_TRUE(PanelShown());  // no toggle
    engine->RunFrame();         // held, not pressed again
    EXPECT_TRUE(PanelShown());
    ASSERT_TRUE(Press("QuitGameNormal/quitgameObj/UnShowUI"));
    EXPECT_FALSE(PanelShown());
    ReleaseBack();
    EXPECT_FALSE(PanelShown());  // the release does nothing
}

TEST_F(QuitPanelTest, ThePanelsButtons) {
    PressBack();
    ASSERT_TRUE(Press("QuitGameNormal/quitgameObj/RateApp"));
    ASSERT_TRUE(Press("QuitGameNormal/quitgameObj/MoreGame"));
    ASSERT_TRUE(Press("RateMoreGame/RateUs"));
    ASSERT_TRUE(Press("RateMoreGame/OpenMoreGame"));
    const std::string rate = GameConfig::Current().appDetailsPrefix + engine->config().appIdentifier;
    const std::string more = GameConfig::Current().DeveloperPage();
    // The panel's two buttons and the two in RateMoreGame open the same pair of pages, so four
    // presses give rate, more, rate, more. None of them hides the panel or asks to quit.
    EXPECT_EQ(engine->openedUrls(), (std::vector<std::string>{rate, more, rate, more}));
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(engine->quitRequested());

    ASSERT_TRUE(Press("QuitGameNormal/quitgameObj/QuitGame"));
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(QuitPanelTest, ALaterCopyGoesAndTheFirstPanelShows) {
    Open("PromoQuitSecond");
    engine->RunFrame();
    // The pointer from the first scene must still be the instance after the second scene opens, so
    // the back key below acts on the original panel.
    EXPECT_EQ(QuitGameNormal::Instance.get(), quit);
    EXPECT_EQ(RootsNamed("QuitGameNormal"), 1u);
    PressBack();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(ErrorCount(), 0u);
}

// Built on the plain fixture because the set-up of QuitPanelTest fails when no quit panel exists.
class LonelyQuitTest : public PromoTest {};

TEST_F(LonelyQuitTest, WithoutGatewayOrQuitPanelTheBackKeyAndButtonsDoNothing) {
    Open("PromoQuitAlone");
    engine->input().PressKey(kBack);
    engine->RunFrame();
    // Press returning true means the button was found and pressed, so the empty URL list below is
    // not due to a missing button.
    EXPECT_TRUE(Press("RateMoreGame/RateUs"));
    EXPECT_TRUE(Press("RateMoreGame/OpenMoreGame"));
    EXPECT_TRUE(engine->openedUrls().empty());
    EXPECT_EQ(ErrorCount(), 0u);

    // A gateway but no quit panel: OnQuitGame finds none.
    Open("PromoGateway");
    engine->RunFrame();
    TavmoSdk::Instance->OnQuitGame();
    EXPECT_FALSE(QuitGameNormal::Instance);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace furrow::promo_test
