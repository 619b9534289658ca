/*
 * Checks that a renderer's material() hands out a private copy of the shared asset, and that
 * Camera::main() follows cameras as they are switched off, deactivated and destroyed. Every test
 * builds its own Engine, so no object or asset carries over. Camera::main() is given no engine and
 * relies on the one alive in the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Renderer.hpp"

namespace furrow {
namespace {

TEST(RendererTest, MaterialIsAPerObjectCopyThatLeavesTheSharedOneAlone) {
    Engine engine{EngineConfig{}};
    Material* paint = engine.GetAsset<Material>("Paint");
    paint->mainTexture = engine.GetAsset<Texture>("Rust");
    paint->color = Color::green();
    auto* a = engine.CreateObject("TractorA")->AddComponent<MeshRenderer>();
    auto* b = engine.CreateObject("TractorB")->AddComponent<MeshRenderer>();
    a->sharedMaterial = paint;
    b->sharedMaterial = paint;

    // The first call makes the copy and also stores it in a's sharedMaterial, which is why later
    // calls return the same pointer.
    Material* mine = a->material();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, paint);
    EXPECT_EQ(mine->name, "Paint (Instance)");
    EXPECT_EQ(mine->mainTexture.get(), paint->mainTexture.get());
    EXPECT_EQ(mine->color, Color::green());
    mine->color = Color::red();
    EXPECT_EQ(a->material(), mine);
    EXPECT_EQ(a->sharedMaterial.get(), mine);

    EXPECT_EQ(paint->color, Color::green());
    EXPECT_EQ(b->sharedMaterial.get(), paint);
    // Until this call b still shares paint; now it gets a second copy, green because the red went
    // only into a's.
    EXPECT_NE(b->material(), mine);
    EXPECT_EQ(b->material()->color, Color::green());

    // The copy goes with its renderer; handles to it read empty.
    Ref<Material> held = mine;
    engine.DestroyImmediate(a->sceneObject());
    EXPECT_FALSE(held);
    EXPECT_EQ(engine.GetAsset<Material>("Paint"), paint);
}

TEST(RendererTest, NoSharedMaterialMeansNoCopy) {
    Engine engine{EngineConfig{}};
    auto* r = engine.CreateObject("Ghost")->AddComponent<Renderer>();
    EXPECT_EQ(r->material(), nullptr);
}

TEST(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveTaggedObject) {
    Engine engine{EngineConfig{}};
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first and left untagged, so a lookup that ignored the tag would return this one
    // below.
    auto* untagged = engine.CreateObject("Minimap")->AddComponent<Camera>();
    SceneObject* firstGo = engine.CreateObject("FollowCamera");
    firstGo->tag = "MainCamera";
    auto* first = firstGo->AddComponent<Camera>();
    SceneObject* secondGo = engine.CreateObject("CabinCamera");
    secondGo->tag = "MainCamera";
    auto* second = secondGo->AddComponent<Camera>();
    ASSERT_NE(untagged, nullptr);

    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    secondGo->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // secondGo is still inactive, so first wins as the sole candidate.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    engine.DestroyImmediate(firstGo);
    secondGo->SetActive(true);
    EXPECT_EQ(Camera::main(), second);
}

}  // namespace
}  // namespace furrow
