/*
 * Checks an Animator's parameters, its states and the record it keeps of both. Each test builds
 * its own engine and reads results straight after the calls, without running a frame. The expected
 * histories show which calls count: changed bools, triggers and states leave a line, while repeats
 * and floats do not. The last test covers names that are reused across animators.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Core.hpp"

namespace furrow {
namespace {

TEST(AnimatorTest, ParametersReadBackAndUnknownOnesReadZero) {
    Engine engine{EngineConfig{}};
    auto* a = engine.CreateObject("Horse")->AddComponent<Animator>();
    a->SetBool("Walk", true);
    a->SetFloat("Speed", 2.5f);
    a->SetInteger("Gear", 3);
    EXPECT_TRUE(a->GetBool("Walk"));
    EXPECT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(a->GetInteger("Gear"), 3);
    // "Gallop" was not set before; reading it gives false or zero instead of failing.
    EXPECT_FALSE(a->GetBool("Gallop"));
    EXPECT_EQ(a->GetFloat("Gallop"), 0.0f);
    a->SetTrigger("Jump");
    // A trigger reads as a bool that stays true until it is reset.
    EXPECT_TRUE(a->GetBool("Jump"));
    a->ResetTrigger("Jump");
    EXPECT_FALSE(a->GetBool("Jump"));
}

TEST(AnimatorTest, RecordsStateChangesAndParameterChangesInOrder) {
    Engine engine{EngineConfig{}};
    std::vector<std::string> notes;
    // Listening starts before the animator exists, so the notes and the history cover the same
    // calls.
    engine.trace().Subscribe([&](const TraceEvent& e) {
        if (e.kind == TraceKind::Note && e.subject == "anim") notes.emplace_back(e.detail);
    });
    auto* a = engine.CreateObject("Farmer")->AddComponent<Animator>();
    a->SetBool("Walk", true);
    a->SetBool("Walk", true);  // unchanged: not recorded
    a->SetFloat("Speed", 1);   // floats change every frame: not recorded
    a->CrossFade("walkingm", 0.25f);
    a->SetTrigger("Wave");
    a->ResetTrigger("Wave");
    // The trigger is already clear, so this second reset adds nothing and "reset Wave" is expected
    // once.
    a->ResetTrigger("Wave");
    a->Play("Idle");
    EXPECT_EQ(a->currentState(), "Idle");
    const std::vector<std::string> expected{"bool Walk true", "crossfade walkingm 0.25", "trigger Wave",
                                            "reset Wave", "play Idle"};
    EXPECT_EQ(a->history().Lines(), expected);
    // Each history line also went out as one note, with the object's name in front.
    ASSERT_EQ(notes.size(), expected.size());
    EXPECT_EQ(notes[1], "Farmer: crossfade walkingm 0.25");
}

TEST(AnimatorTest, KnownStatesRefuseOthers) {
    Engine engine{EngineConfig{}};
    SceneObject* go = engine.CreateObject("Farmer");
    // States and default are set before activation, which then enters "Idle". The test above lists
    // no states, and there Play accepts a name without complaint.
    go->SetActive(false);
    auto* a = go->AddComponent<Animator>();
    a->states = {"Idle", "Walk"};
    a->defaultState = "Idle";
    go->SetActive(true);
    EXPECT_EQ(a->currentState(), "Idle");
    a->Play("Fly");
    EXPECT_EQ(a->currentState(), "Idle");
    // Neither entering the default state nor the refused Play leaves a line; the refusal shows up
    // as the one warning.
    EXPECT_TRUE(a->history().empty());
    ASSERT_EQ(engine.logLines().size(), 1u);
    EXPECT_EQ(engine.logLines()[0].level, LogLevel::Warning);
}

// A parameter name remembers its slot in the last animator: moving between animators whose
// parameters sit in other orders still sets the named one.
TEST(AnimatorTest, RememberedParameterNamesSetTheNamedParameterOnAnyAnimator) {
    Engine engine{EngineConfig{}};
    auto* first = engine.CreateObject("Rider")->AddComponent<Animator>();
    auto* second = engine.CreateObject("Rider2")->AddComponent<Animator>();
    // This extra parameter shifts the order: "walk" is the first one given to first but the third
    // given to second.
    second->SetBool("other", true);
    const Animator::ParamName walk("walk");
    const Animator::ParamName idle("idle");
    struct Step {
        Animator* target;
        const Animator::ParamName* name;
        bool value;
    };
    // "walk" changes animator at each of its uses, and "idle" moves over and back, so a slot
    // remembered from one animator is tried on the other.
    const Step steps[] = {{first, &walk, true},   {first, &idle, true},  {second, &idle, true}, {second, &walk, true},
                          {first, &walk, false},  {second, &walk, false}, {second, &idle, false}, {first, &idle, false}};
    for (const Step& s : steps) {
        // Taken before the write, because a stale slot would show up as a change to one of the
        // other parameters.
        const bool otherBefore = s.target->GetBool("other");
        const bool siblingBefore = s.target->GetBool(s.name == &walk ? "idle" : "walk");
        s.target->SetBool(*s.name, s.value);
        EXPECT_EQ(s.target->GetBool(s.name->name()), s.value) << s.target->name() << " " << s.name->name();
        EXPECT_EQ(s.target->GetBool("other"), otherBefore);
        EXPECT_EQ(s.target->GetBool(s.name == &walk ? "idle" : "walk"), siblingBefore);
    }
    // Each of the four steps on first flips a value, so each leaves a line; the steps on second
    // must not appear here.
    EXPECT_EQ(first->history().Lines(),
              (std::vector<std::string>{"bool walk true", "bool idle true", "bool walk false", "bool idle false"}));
}

}  // namespace
}  // namespace furrow
