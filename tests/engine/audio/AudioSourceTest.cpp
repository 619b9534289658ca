/*
 * Plays clips through AudioSource on a default-configured Engine and judges the result by the
 * trace events it emits. SetUp subscribes to the trace and turns audio events into Played records;
 * MakeSource builds a source under a shared UI object; the tests then play, stop, mute or disable
 * it and compare records, isPlaying and the log. The subscription has to come before MakeSource,
 * since a source with playOnAwake emits its first event while it is being made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Core.hpp"

namespace furrow {
namespace {

struct Played {
    std::string clip;
    std::string source;
    double volume;
    bool changed;
};

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        traceId = engine.trace().Subscribe([this](const TraceEvent& e) {
            if (e.kind == TraceKind::Audio)
                played.push_back({std::string(e.subject), std::string(e.detail), e.number, e.changed});
        });
    }
    // played is declared after engine and so destroyed before it. Without this, an audio event
    // emitted while the engine shuts down would push into a dead vector.
    void TearDown() override { engine.trace().Unsubscribe(traceId); }

    AudioSource* MakeSource(const char* name, bool playOnAwake = false) {
        // The first call creates UI and later ones reuse it, so sources get paths such as
        // UI/Click, which the trace reports as the event's detail.
        SceneObject* ui = engine.FindByPath("UI");
        if (ui == nullptr) ui = engine.CreateObject("UI");
        SceneObject* go = engine.CreateObject(name, ui);
        go->SetActive(false);  // set fields before the source wakes up
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = playOnAwake;
        s->clip = engine.GetAsset<AudioClip>("Tap");
        go->SetActive(true);
        return s;
    }

    Engine engine{EngineConfig{}};
    int traceId = 0;
    std::vector<Played> played;
};

TEST_F(AudioSourceTest, OneShotIsRecordedWithItsEffectiveVolume) {
    struct Case {
        float master, volume;
        bool mute;
        float scale;
        double expected;
    };
    // The expected value is master * volume * scale, 0 when muted, and at most 1: 0.5 * 0.8 * 0.5
    // = 0.2, while a volume of 1.7 comes out as 1.
    const Case cases[] = {
        {1, 1, false, 1, 1},
        {0, 1, false, 1, 0},
        {1, 1, true, 1, 0},
        {0, 0.5f, true, 1, 0},
        {0.5f, 0.8f, false, 0.5f, 0.2},
        {1, 1.7f, false, 1, 1},
    };
    AudioSource* s = MakeSource("Click");
    AudioClip* click = engine.GetAsset<AudioClip>("click");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << " " << c.volume << " " << c.mute << " " << c.scale);
        played.clear();
        Audio::SetMasterVolume(c.master);
        s->SetVolume(c.volume);
        s->mute = c.mute;
        s->PlayOneShot(click, c.scale);
        // A silent shot still leaves a record: the muted and zero-master rows expect one event
        // with volume 0.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, "click");
        EXPECT_EQ(played[0].source, "UI/Click");
        EXPECT_NEAR(played[0].volume, c.expected, 1e-6);
        EXPECT_FALSE(played[0].changed);
    }
    EXPECT_EQ(engine.masterVolume(), Audio::MasterVolume());
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthUnlessLoopingOrStopped) {
    AudioSource* s = MakeSource("Engine");
    // Relies on GetAsset returning the same clip that MakeSource assigned, so playback of 0.5 s
    // ends within the 0.6 s run.
    engine.GetAsset<AudioClip>("Tap")->length = 0.5f;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    engine.RunFor(0.6);
    EXPECT_FALSE(s->isPlaying());
    s->loop = true;
    s->Play();
    engine.RunFor(2);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // One event per Play call; neither looping past the clip's end nor Stop adds another.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    AudioSource* s = MakeSource("Music", /*playOnAwake*/ true);
    ASSERT_EQ(played.size(), 1u);
    s->loop = true;
    s->sceneObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->sceneObject()->SetActive(true);
    EXPECT_EQ(played.size(), 2u);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceOrMissingClipPlaysNothing) {
    AudioSource* s = MakeSource("Horn");
    s->SetEnabled(false);
    // These two calls have a valid clip but a disabled source; the two after re-enabling have a
    // null clip, so the causes are tested apart.
    s->Play();
    s->PlayOneShot(engine.GetAsset<AudioClip>("beep"));
    s->SetEnabled(true);
    s->PlayOneShot(nullptr);
    s->clip = nullptr;
    s->Play();
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(s->isPlaying());
    ASSERT_GE(engine.logLines().size(), 3u);
    EXPECT_EQ(engine.logLines()[0].level, LogLevel::Warning);
    EXPECT_EQ(engine.logLines()[2].level, LogLevel::Error);
}

}  // namespace
}  // namespace furrow
