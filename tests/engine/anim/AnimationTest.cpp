/*
 * Checks how an Animation component plays, fades and refuses clips, and what it tells the trace
 * and its history. The fixture gives each test a fresh engine with one object that knows three
 * clips and is already playing "idle". That automatic play is the first history line, so the
 * expected histories and counts include it. Tests that watch notes subscribe after the setup and
 * therefore don't hear it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/core/Core.hpp"

namespace furrow {
namespace {

class AnimationTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject* go = engine.CreateObject("Farmer");
        // The clips are filled in while the object is inactive, so activating it starts "idle"
        // with the component fully set up.
        go->SetActive(false);
        anim = go->AddComponent<Animation>();
        anim->clip = "idle";
        anim->clips = {"idle", "walkingm", "wave"};
        go->SetActive(true);
    }

    Engine engine{EngineConfig{}};
    Animation* anim = nullptr;
    std::vector<std::string> notes;
};

TEST_F(AnimationTest, PlaysTheDefaultClipAutomatically) {
    EXPECT_EQ(anim->currentClip(), "idle");
    EXPECT_TRUE(anim->IsPlaying("idle"));
}

TEST_F(AnimationTest, PlayStopsTheOthers) {
    EXPECT_TRUE(anim->Play("wave"));
    EXPECT_TRUE(anim->IsPlaying("wave"));
    // No frame has run since Play: the switch takes effect within the call.
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_TRUE(anim->Play("walkingm"));
    EXPECT_FALSE(anim->IsPlaying("wave"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    // The setup's play and the final stop are lines too, so two Play calls make four lines.
    EXPECT_EQ(anim->history().Lines(),
              (std::vector<std::string>{"play idle", "play wave", "play walkingm", "stop"}));
}

TEST_F(AnimationTest, UnknownClipIsRefusedWithAWarning) {
    EXPECT_FALSE(anim->Play("run"));
    EXPECT_FALSE(anim->CrossFade("run"));
    EXPECT_EQ(anim->currentClip(), "idle");
    // Play and CrossFade each log their own warning.
    ASSERT_EQ(engine.logLines().size(), 2u);
    EXPECT_EQ(engine.logLines()[0].level, LogLevel::Warning);
    EXPECT_EQ(engine.logLines()[0].text,
              "The animation state run could not be played because it couldn't be found!");
    // Just the automatic play is there: refused cues leave no line.
    EXPECT_EQ(anim->history().size(), 1u);
}

TEST_F(AnimationTest, CrossFadeIsRecordedAndKeepsThePreviousClipUntilTheFadeEnds) {
    const int id = engine.trace().Subscribe([this](const TraceEvent& e) {
        if (e.kind == TraceKind::Note && e.subject == "anim") notes.emplace_back(e.detail);
    });
    EXPECT_TRUE(anim->CrossFade("walkingm", 0.25f));
    // The current clip changes at once, while the old one goes on playing under the fade.
    EXPECT_EQ(anim->currentClip(), "walkingm");
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // 0.3 seconds of game time is enough to pass the end of the 0.25 second fade.
    engine.RunFor(0.3);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_TRUE(anim->IsPlaying("walkingm"));
    // A note starts with the object's name; the history line for the same cue does not.
    EXPECT_EQ(notes, (std::vector<std::string>{"Farmer: crossfade walkingm 0.25"}));
    EXPECT_EQ(anim->history().back(), "crossfade walkingm 0.25");
    engine.trace().Unsubscribe(id);
}

TEST_F(AnimationTest, ARepeatedCueIsNotedWithTheObjectsCurrentName) {
    struct Seen {
        std::string detail;
        bool changed;
    };
    std::vector<Seen> seen;
    const int id = engine.trace().Subscribe([&](const TraceEvent& e) {
        if (e.kind == TraceKind::Note && e.subject == "anim") seen.push_back({std::string(e.detail), e.changed});
    });
    anim->CrossFade("walkingm", 0.25f);
    anim->CrossFade("walkingm", 0.25f);
    // The name grows and then shrinks, so text left over from an earlier, longer name would show
    // in the comparison.
    anim->sceneObject()->name = "Farmer2";
    anim->CrossFade("walkingm", 0.25f);
    anim->sceneObject()->name = "Farm";
    anim->CrossFade("walkingm", 0.25f);
    engine.trace().Unsubscribe(id);
    anim->CrossFade("walkingm", 0.25f);  // unheard: the next heard repeat formats its text again
    const int again = engine.trace().Subscribe([&](const TraceEvent& e) {
        if (e.kind == TraceKind::Note && e.subject == "anim") seen.push_back({std::string(e.detail), e.changed});
    });
    anim->sceneObject()->name = "Farmer";
    anim->CrossFade("walkingm", 0.25f);
    engine.trace().Unsubscribe(again);
    // Six fades are started and five heard, since one falls between the two subscriptions.
    ASSERT_EQ(seen.size(), 5u);
    const char* expected[] = {"Farmer: crossfade walkingm 0.25", "Farmer: crossfade walkingm 0.25",
                              "Farmer2: crossfade walkingm 0.25", "Farm: crossfade walkingm 0.25",
                              "Farmer: crossfade walkingm 0.25"};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].detail, expected[i]);
        // Just the first cue counts as a change. Neither a new object name nor the gap in
        // listening makes a repeat count as one.
        EXPECT_EQ(seen[i].changed, i == 0);
    }
}

TEST_F(AnimationTest, HistoryKeepsTheLatestEventsInOrder) {
    // The fade lengths number the events; 41 in all with the automatic play first.
    for (int i = 0; i < 40; ++i) anim->CrossFade("wave", static_cast<float>(i));
    const auto& h = anim->history();
    ASSERT_EQ(h.size(), AnimHistory::kCapacity);
    // Of the 41 lines the last 32 remain. The automatic play and fades 0 to 7 have dropped out, so
    // entry 0 is fade 8 and entry 31 is fade 39.
    for (std::size_t k = 0; k < h.size(); ++k) EXPECT_EQ(h[k], "crossfade wave " + std::to_string(k + 8));
    EXPECT_EQ(h.back(), "crossfade wave 39");
}

// Equal lines in a row share a slot: the history still reads as the last kCapacity lines told.
TEST_F(AnimationTest, RepeatedCuesReadAsEveryLineTold) {
    const std::vector<std::vector<std::pair<std::string, float>>> runs = {
        {{"wave", 0.25f}},
        {{"wave", 0.25f}, {"idle", 0.25f}, {"idle", 0.5f}, {"wave", 0.25f}, {"wave", -0.0f}, {"wave", 0.0f}},
        {{"walkingm", 0.1f}, {"idle", 0.1f}},
    };
    // 31 and 33 fall on either side of the 32 lines kept, and 70 fills the history more than twice
    // over.
    const std::vector<int> repeats = {1, 2, 5, 31, 33, 70};
    for (const auto& cues : runs) {
        for (const int n : repeats) {
            // The same component lives through all the rounds, so the expected list starts from
            // what the history already shows.
            std::vector<std::string> told = anim->history().Lines();
            for (const auto& [clip, fade] : cues) {
                for (int k = 0; k < n; ++k) {
                    anim->CrossFade(clip, fade);
                    told.push_back(fmt::format("crossfade {} {}", clip, fade));
                }
                // This ends the run of equal lines, so the next cue starts a new one.
                anim->Play("idle");
                told.push_back("play idle");
            }
            // The plain list is cut from the front just as the history forgets. After 70 equal
            // fades and "play idle", 31 fades and the play remain.
            if (told.size() > AnimHistory::kCapacity) told.erase(told.begin(), told.end() - AnimHistory::kCapacity);
            EXPECT_EQ(anim->history().Lines(), told) << cues.size() << " cues x " << n;
        }
    }
    EXPECT_EQ(anim->history().back(), "play idle");
}

}  // namespace
}  // namespace furrow
