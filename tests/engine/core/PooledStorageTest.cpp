/*
 * Counts heap allocations around repeated engine work and holds them at zero, or at a small
 * fraction of the copies made. AllocationsOf runs the work 64 times so that pools and buffers
 * reach their size, then counts over 64 more runs, so the work must give back what it takes in
 * each round. Tests that depend on pooling skip themselves when kPooledStorage is off.
 */
#include "AllocationCount.hpp"
#include "EngineFixture.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/ui/Text.hpp"

namespace furrow::testing {
namespace {

// Allocations made by fn, once it has run a few times to warm up.
template <class Fn>
long AllocationsOf(Fn&& fn) {
    for (int i = 0; i < 64; ++i) fn();
    const long before = AllocationCount();
    for (int i = 0; i < 64; ++i) fn();
    return AllocationCount() - before;
}

TEST_F(EngineTest, InstantiatingAndDestroyingAPooledTemplateAllocatesNothing) {
    if (!kPooledStorage) GTEST_SKIP() << "no pooled storage under the address sanitizer";
    SceneObject* patch = engine->Template("Patch");
    ASSERT_NE(patch, nullptr);
    const long allocations = AllocationsOf([&] {
        SceneObject* copy = SceneObject::Instantiate(patch, Vector3(1, 0, 2), Quaternion::identity());
        engine->RunFrame();
        Object::Destroy(copy);
        // The frame after Destroy lets the removal finish within the round, so the next
        // Instantiate can take up the storage this copy gave back.
        engine->RunFrame();
    });
    EXPECT_EQ(allocations, 0);
}

TEST_F(EngineTest, CopiesThatAccumulateFetchStorageInGrowingSlabs) {
    if (!kPooledStorage) GTEST_SKIP() << "no pooled storage under the address sanitizer";
    SceneObject* patch = engine->Template("Patch");
    ASSERT_NE(patch, nullptr);
    constexpr int kCopies = 2000;
    const long before = AllocationCount();
    // The copies stay alive, so no storage is reused and the pool has to grow. The bound is 2000 /
    // 20 = 100: fewer than one allocation for twenty copies.
    for (int i = 0; i < kCopies; ++i) SceneObject::Instantiate(patch);
    // Unpooled, each copy took five blocks or more.
    EXPECT_LT(AllocationCount() - before, kCopies / 20);
    EXPECT_EQ(SceneObject::FindAllWithTag("cultFields").size(), static_cast<std::size_t>(kCopies));
}

class Blinker : public Component {
public:
    int blinks = 0;
    static void Register(Registry& r) { r.Type<Blinker>("PooledBlinker"); }
    Routine Blink() {
        co_await NextFrame{};
        ++blinks;
    }
};

TEST_F(EngineTest, RoutinesStartedOverAndOverAllocateNothing) {
    if (!kPooledStorage) GTEST_SKIP() << "no pooled storage under the address sanitizer";
    Blinker::Register(Registry::Global());
    auto* b = engine->CreateObject("Blinker")->AddComponent<Blinker>();
    const long allocations = AllocationsOf([&] {
        b->StartRoutine(b->Blink());
        engine->RunFrame();
    });
    EXPECT_EQ(allocations, 0);
    // 64 warm-up rounds and 64 counted ones make 128, so a routine started in a round also resumes
    // and finishes in that round's frame.
    EXPECT_EQ(b->blinks, 128);
}

TEST_F(EngineTest, RepeatedCuesAndUnchangedTextsAllocateNothing) {
    SceneObject* go = engine->CreateObject("Horse");
    auto* anim = go->AddComponent<Animation>();
    anim->clips = {"Trot", "Gallop"};
    auto* text = go->AddComponent<Text>();
    const std::string shown = "a countdown that is longer than any inline string";
    text->SetText(shown);
    // The text is set once beforehand, so setting it again inside the loop changes nothing and
    // must not copy it.
    long allocations = AllocationsOf([&] {
        anim->CrossFade("Gallop", 0.2f);
        text->SetText(shown);
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(anim->history().back(), "crossfade Gallop 0.2");
    EXPECT_EQ(text->text, shown);
    // Listened to, a short cue is written out without the heap too.
    const int id = engine->trace().Subscribe([](const TraceEvent&) {});
    allocations = AllocationsOf([&] { anim->CrossFade("Trot", 0.2f); });
    engine->trace().Unsubscribe(id);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace furrow::testing
