#include "engine/ui/PressCover.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"

namespace furrow {
namespace {

// Walks in drawing order; once target is passed, every drawn blocker outside its subtree lies over it.
void Walk(const SceneObject& go, const SceneObject& target, bool& passed, const Image*& top) {
    if (!go.activeInHierarchy()) return;
    if (&go == &target) {
        passed = true;
        return;  // target's subtree is drawn over target itself
    }
    if (passed) {
        if (const auto* image = go.GetComponent<Image>();
            image != nullptr && image->blocksPresses && image->IsDrawn())
            top = image;
    }
    for (const auto& child : go.children()) Walk(*child, target, passed, top);
}

}  // namespace

const Image* PressCover::Over(const SceneObject& target) {
    bool passed = false;
    const Image* top = nullptr;
    for (const SceneObject* root : LoadedRoots()) Walk(*root, target, passed, top);
    return top;
}

}  // namespace furrow
