/*
 * Checks four small feedback helpers: the click player, the screen fade, the sound mute tied to a
 * panel, and the flashing texture. The click player and the fade are reached through static
 * instances that exist only after a scene has been opened, while the mute and the flashing are
 * built on bare objects. Three of the helpers meet in the master volume, which the fade and the
 * mute set and the click follows. The fade advances by frames and the flashing by scaled time, so
 * a pause stops only the flashing.
 */
#include <cmath>

#include "game/level/LevelFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/feedback/blink.hpp"
#include "game/level/feedback/fadeInOut.hpp"
#include "game/level/feedback/setSound.hpp"

namespace furrow::leveltest {
namespace {

class FeedbackTest : public LevelTest {};

// --- ButtonClick -------------------------------------------------------------

TEST_F(FeedbackTest, FirstClickPlayerSurvivesLoadsAndLaterCopyRemovesItself) {
    Open("LevelFrame");
    engine->RunFrame();
    ButtonClick* first = ButtonClick::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject()->scene(), engine->persistentScene());

    Open("LevelFrame");  // brings its own click player
    engine->RunFrame();
    EXPECT_EQ(ButtonClick::instance.get(), first);
    // The instance alone would not reveal a second player left in the new scene, so the objects
    // themselves are counted.
    int copies = 0;
    for (SceneObject* root : engine->Roots())
        if (root->GetComponent<ButtonClick>() != nullptr) ++copies;
    EXPECT_EQ(copies, 1);
}

TEST_F(FeedbackTest, ClickPlaysOneShotsThatOverlapAndFollowTheMasterVolume) {
    Open("LevelFrame");
    engine->RunFrame();
    std::vector<double> volumes;
    engine->trace().Subscribe([&](const TraceEvent& e) {
        if (e.kind == TraceKind::Audio && e.subject == "click") volumes.push_back(e.number);
    });
    ButtonClick::instance->musicVoume(1);
    ButtonClick::instance->ClickSoundPlay();
    ButtonClick::instance->ClickSoundPlay();
    // A muted click is still played and traced, with volume 0, so the third entry is expected
    // rather than missing.
    Audio::SetMasterVolume(0);
    ButtonClick::instance->ClickSoundPlay();
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_DOUBLE_EQ(volumes[0], 1);
    EXPECT_DOUBLE_EQ(volumes[1], 1);
    EXPECT_DOUBLE_EQ(volumes[2], 0);
}

TEST_F(FeedbackTest, DeletePrefsIsClearedAtStartAndErasesEverythingWhileOn) {
    KeyStore::SetInt("v_Cash", 700);
    Open("LevelFrame");
    Find("ButtonClick")->GetComponent<ButtonClick>()->deletePrefs = true;  // as a scene might set it
    // The first frame runs the start code, which clears the switch before it can act, so the cash
    // is still there after the second.
    engine->RunFrames(2);
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 700);
    // Set after the start, the switch is no longer cleared beforehand, and the next frame erases
    // the store.
    ButtonClick::instance->deletePrefs = true;
    engine->RunFrame();
    EXPECT_FALSE(KeyStore::Has("v_Cash"));
}

TEST_F(FeedbackTest, NoClickPlayerMeansNoClick) {
    EXPECT_FALSE(ButtonClick::instance);
    // The static call has to cope with no instance, as when no scene with a click player has been
    // opened.
    ButtonClick::PlayClick();
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(ErrorLines(), 0);
}

// --- fadeInOut ---------------------------------------------------------------

class FadeTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Open("LevelFrame");
        engine->RunFrame();
        fade = fadeInOut::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use fade
        // without checking it again.
        ASSERT_NE(fade, nullptr);
        image = fade->FadeImage.get();
    }
    float alpha() const { return image->color.a; }
    // Frames until the alpha stops changing.
    int FramesToSettle() {
        int frames = 0;
        for (float last = alpha();; last = alpha()) {
            engine->RunFrame();
            if (alpha() == last) return frames;
            ++frames;
        }
    }
    fadeInOut* fade = nullptr;
    Image* image = nullptr;
};

TEST_F(FadeTest, FadeOutTakesTenOrElevenFramesStopsJustPastOneAndMutesAtOnce) {
    image->color = Color(0.2f, 0.3f, 0.4f, 0);
    fade->FadeOut();
    EXPECT_EQ(Audio::MasterVolume(), 0);
    const int frames = FramesToSettle();
    // Alpha grows by 0.1 a frame and stops once it is past 1. Ten float steps may land just above
    // 1 or not quite past it; in the second case an eleventh takes it to about 1.1.
    EXPECT_TRUE(frames == 10 || frames == 11) << frames;
    EXPECT_GT(alpha(), 1);
    EXPECT_LT(alpha(), 1.1f + 1e-5f);
    EXPECT_EQ(image->color.r, 0.2f);
    EXPECT_EQ(image->color.g, 0.3f);
    EXPECT_EQ(image->color.b, 0.4f);
}

TEST_F(FadeTest, FadeInTakesTenOrElevenFramesAndStopsJustBelowZero) {
    // FadeIn gives the volume back only when this key says SoundOn, so it is set before the call.
    KeyStore::SetText("Sounds", "SoundOn");
    image->color = Color(0, 0, 0, 1);
    Audio::SetMasterVolume(0);
    fade->FadeIn();
    EXPECT_EQ(Audio::MasterVolume(), 1);
    const int frames = FramesToSettle();
    EXPECT_TRUE(frames == 10 || frames == 11) << frames;
    EXPECT_LT(alpha(), 0);
    EXPECT_GT(alpha(), -0.1f - 1e-5f);
}

TEST_F(FadeTest, FadeInLeavesVolumeUnlessSoundsIsSoundOn) {
    // "soundon" is here to show that case matters; FadeOut mutes first, so a volume still at 0
    // means FadeIn left it alone.
    for (const char* sounds : {"SoundOff", "", "soundon"}) {
        KeyStore::SetText("Sounds", sounds);
        fade->FadeOut();
        fade->FadeIn();
        EXPECT_EQ(Audio::MasterVolume(), 0) << sounds;
    }
}

TEST_F(FadeTest, FadeOutRightAfterFadeInReversesFromTheAlphaReached) {
    image->color = Color(0, 0, 0, 1);
    fade->FadeIn();
    // Four steps of 0.1 bring alpha from 1 to 0.6. The reversed fade goes on from there to 0.7
    // instead of jumping to its own starting value.
    engine->RunFrames(4);
    const float reached = alpha();
    EXPECT_NEAR(reached, 0.6f, 1e-5f);
    fade->FadeOut();
    engine->RunFrame();
    EXPECT_NEAR(alpha(), reached + 0.1f, 1e-5f);
    EXPECT_TRUE(fade->fadingOut());
    EXPECT_FALSE(fade->fadingIn());
}

TEST_F(FadeTest, FadeRunsToItsEndWhileThePauseHoldsTime) {
    // Time almost stands still, yet twelve frames, one more than the longest fade needs, must
    // still finish it.
    Time::SetScale(0.000001f);
    image->color = Color(0, 0, 0, 0);
    fade->FadeOut();
    engine->RunFrames(12);
    EXPECT_GT(alpha(), 1);
}

TEST_F(FadeTest, OverlayKeepsSceneColourUntilTheFirstCall) {
    // Half way, so that a step in either direction would show.
    image->color = Color(0, 0, 0, 0.5f);
    engine->RunFrames(5);
    EXPECT_EQ(alpha(), 0.5f);
}

// --- setSound ----------------------------------------------------------------

TEST_F(FeedbackTest, SetSoundMutesWhileShownAndRestoresOnlyForSoundOn) {
    struct Case {
        const char* sounds;
        float afterHide;
    };
    for (Case c : {Case{"SoundOn", 1}, Case{"SoundOff", 0}, Case{"", 0}}) {
        KeyStore::SetText("Sounds", c.sounds);
        // Starts at full volume, so the 0 checked next can only come from the component, which
        // mutes as soon as it is added to an active object.
        Audio::SetMasterVolume(1);
        SceneObject* panel = engine->CreateObject("Panel");
        panel->AddComponent<setSound>();
        EXPECT_EQ(Audio::MasterVolume(), 0) << c.sounds;
        panel->SetActive(false);
        EXPECT_EQ(Audio::MasterVolume(), c.afterHide) << c.sounds;
        panel->SetActive(true);
        EXPECT_EQ(Audio::MasterVolume(), 0) << c.sounds;
        // Destroyed at once, so that nothing it does on its way out can disturb the volume the
        // next row sets.
        Object::DestroyImmediate(panel);
    }
}

// --- blink -------------------------------------------------------------------

class BlinkTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        shared = engine->GetAsset<Material>("Sign");
        shared->mainTexture = engine->GetAsset<Texture>("Scene");
        go = engine->CreateObject("Sign");
        auto* r = go->AddComponent<MeshRenderer>();
        // The renderer is given the shared material on purpose: the flashing must work on a copy,
        // and the tests look at the shared one to make sure it is untouched.
        r->sharedMaterial = shared;
        auto* b = go->AddComponent<blink>();
        b->a = engine->GetAsset<Texture>("A");
        b->b = engine->GetAsset<Texture>("B");
        b->c = engine->GetAsset<Texture>("C");
        renderer = r;
    }
    // Reads the renderer's own material, the one that flashes; an empty name means that it has no
    // texture.
    std::string shownTexture() const {
        Texture* t = renderer->material()->mainTexture.get();
        return t == nullptr ? "" : t->name;
    }
    Material* shared = nullptr;
    SceneObject* go = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(BlinkTest, SceneTextureForTheFirstQuarterSecondThenABCInTurn) {
    // The changes come at 0.25, 0.5, 0.75 and 1 s. The checks fall at 0.24 and then about 0.01 s
    // after each change, where the fourth wraps from C back to A.
    engine->RunFor(0.24);
    EXPECT_EQ(shownTexture(), "Scene");
    engine->RunFor(0.02);
    EXPECT_EQ(shownTexture(), "A");
    engine->RunFor(0.25);
    EXPECT_EQ(shownTexture(), "B");
    engine->RunFor(0.25);
    EXPECT_EQ(shownTexture(), "C");
    engine->RunFor(0.25);
    EXPECT_EQ(shownTexture(), "A");
    // Only this object's copy flashes.
    EXPECT_EQ(shared->mainTexture->name, "Scene");
}

TEST_F(BlinkTest, StandsStillWhilePaused) {
    engine->RunFor(0.3);
    ASSERT_EQ(shownTexture(), "A");
    Time::SetScale(0.000001f);
    // These 120 frames would be eight changes at normal speed; with time scaled to almost nothing
    // the next one is never reached.
    engine->RunFrames(120);
    EXPECT_EQ(shownTexture(), "A");
}

TEST_F(BlinkTest, HiddenAndShownAgainKeepsItsLastTextureAndStopsFlashing) {
    engine->RunFor(0.55);
    ASSERT_EQ(shownTexture(), "B");
    go->SetActive(false);
    go->SetActive(true);
    // Two seconds would bring eight more changes and end on A, so finding B means the flashing
    // really stopped and did not just come round again.
    engine->RunFor(2);
    EXPECT_EQ(shownTexture(), "B");
}

}  // namespace
}  // namespace furrow::leveltest
