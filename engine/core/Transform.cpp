/*
 * Composes world values from local ones by walking the parents on demand, and turns world values
 * back into local ones through the parent's pose. A transform stores no world values, so moving a
 * parent shows in the next read of its children. SetParent hands the object's owning pointer
 * between child lists and scene roots, and raises the shared tree generation. The memo at the end
 * keeps one composed position and checks it against copies of the local values along the chain.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Scene.hpp"

namespace furrow {

Transform* Transform::parent() const {
    SceneObject* p = sceneObject()->parent();
    return p == nullptr ? nullptr : p->transform();
}

Transform::WorldPose Transform::World() const {
    const Transform* p = parent();
    if (p == nullptr) return {localPosition, localRotation, localScale};
    WorldPose w = p->World();
    // Comes first, while w still holds the parent's rotation and scale; the lines after it turn w
    // into this transform's own pose.
    w.position = PointIn(w, localPosition);
    w.rotation = w.rotation * localRotation;
    w.scale = Vector3::Scale(w.scale, localScale);
    return w;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p == nullptr ? localPosition : p->TransformPoint(localPosition);
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p == nullptr ? world : p->InverseTransformPoint(world);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p == nullptr ? localRotation : p->rotation() * localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    // Undoes the parent's rotation on the left, so that rotation(), which multiplies by it on the
    // left, gives the world value back.
    localRotation = p == nullptr ? world : Quaternion::Inverse(p->rotation()) * world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p == nullptr ? localScale : Vector3::Scale(p->lossyScale(), localScale);
}

void Transform::GetPositionAndRotation(Vector3& worldPosition, Quaternion& worldRotation) const {
    const Transform* p = parent();
    if (p == nullptr) {
        worldPosition = localPosition;
        worldRotation = localRotation;
        return;
    }
    const WorldPose w = p->World();
    worldPosition = PointIn(w, localPosition);
    worldRotation = w.rotation * localRotation;
}

// Scales, then rotates, then moves. With scale 2, no rotation and position (1, 0, 0), local (3, 0,
// 0) becomes (7, 0, 0).
Vector3 Transform::PointIn(const WorldPose& w, Vector3 local) {
    return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

// Undoes PointIn in reverse order: (7, 0, 0) in that same pose gives (7 - 1) / 2 = 3 on x. An axis
// with zero scale yields 0 instead of a division by zero, so its world offset is lost.
Vector3 Transform::PointOutOf(const WorldPose& w, Vector3 world) {
    const Vector3 s = w.scale;
    const Vector3 d = Quaternion::Inverse(w.rotation) * (world - w.position);
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const { return PointIn(World(), local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return PointOutOf(World(), world); }

Vector3 Transform::TransformDirection(Vector3 local) const { return rotation() * local; }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent() != nullptr) t = t->parent();
    return const_cast<Transform*>(t);
}

int Transform::childCount() const { return static_cast<int>(sceneObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& ch = sceneObject()->children();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= ch.size()) return nullptr;
    return ch[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* g = sceneObject()->FindChild(path);
    return g == nullptr ? nullptr : g->transform();
}

// A transform counts as a child of itself, which is how SetParent also refuses to put an object
// under itself. A null other gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* go = sceneObject();
    SceneObject* oldParent = go->parent_;
    SceneObject* target = newParent == nullptr ? nullptr : newParent->sceneObject();
    if (target == oldParent) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values and active state are read before the move, because afterwards they would be
    // composed through the new parent.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const bool wasActive = go->activeInHierarchy();

    std::unique_ptr<SceneObject> owned;
    if (oldParent != nullptr) {
        auto& v = oldParent->children_;
        auto it = std::find_if(v.begin(), v.end(), [go](const auto& p) { return p.get() == go; });
        // Takes ownership before the erase, which would otherwise destroy the object along with
        // its slot.
        owned = std::move(*it);
        v.erase(it);
    } else if (Scene* s = go->scene_) {
        owned = s->TakeRoot(go);
    }
    // With no owning pointer there is nothing to hand over, so parent and generation stay as they
    // were.
    if (!owned) return;
    go->parent_ = target;
    ++treeGeneration_;
    if (target != nullptr) {
        go->scene_ = nullptr;
        target->children_.push_back(std::move(owned));
    } else {
        // A new root stays in its old parent's scene; the active scene is used only when that
        // parent has none.
        Scene* dest = oldParent != nullptr ? oldParent->scene() : nullptr;
        if (dest == nullptr && Engine::Current() != nullptr) dest = Engine::Current()->activeScene();
        dest->AddRoot(std::move(owned));
    }
    // Only position and rotation are restored. localScale is kept, so an unscaled object moved
    // from the root to a parent of scale 2 doubles in size.
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
    }
    // The move alone can change whether the object is active, through its new ancestors. The
    // engine is told only about a real change, and not for a dormant object.
    if (Engine::Current() != nullptr && !go->dormant_ && wasActive != go->activeInHierarchy())
        Engine::Current()->OnActiveChanged(go, wasActive);
}

void Transform::Translate(Vector3 delta, Space space) {
    const Transform* p = parent();
    if (p == nullptr) {
        localPosition = localPosition + (space == Space::Self ? localRotation * delta : delta);
        return;
    }
    // The parent's pose once for all three steps (rotation, position, back to local): the same
    // arithmetic as reading and setting the world values one by one.
    const WorldPose w = p->World();
    // A Self delta is turned but not scaled, so it is measured in world units: under an unrotated
    // parent of scale 2, a delta of 4 on x changes localPosition.x by 2.
    const Vector3 worldDelta = space == Space::Self ? (w.rotation * localRotation) * delta : delta;
    localPosition = PointOutOf(w, PointIn(w, localPosition) + worldDelta);
}

Vector3 Transform::TurnToAndTranslate(Vector3 worldTarget, Vector3 delta) {
    const Transform* p = parent();
    if (p == nullptr) {
        const Vector3 toTarget = worldTarget - localPosition;
        // The turn comes before the move because delta is read in the turned space. A zero
        // distance gives no direction, so the rotation stays.
        if (toTarget.sqrMagnitude() > 0) localRotation = Quaternion::LookRotation(toTarget);
        localPosition = localPosition + localRotation * delta;
        return localPosition;
    }
    const WorldPose w = p->World();
    const Vector3 here = PointIn(w, localPosition);
    const Vector3 toTarget = worldTarget - here;
    if (toTarget.sqrMagnitude() > 0)
        localRotation = Quaternion::Inverse(w.rotation) * Quaternion::LookRotation(toTarget);
    localPosition = PointOutOf(w, here + (w.rotation * localRotation) * delta);
    // Read back through the parent, since an axis of zero scale drops its part of the move and the
    // conversion can round.
    return PointIn(w, localPosition);
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
    const Quaternion q = Quaternion::Euler(eulerDeg);
    if (space == Space::Self) {
        localRotation = localRotation * q;
    } else {
        // Multiplying on the left turns about the world axes, while the Self branch multiplies on
        // the right to turn about the object's own.
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angleDeg, Space space) {
    const Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    if (space == Space::Self) {
        localRotation = localRotation * q;
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 dir = worldTarget - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetPositionAndLookAt(Vector3 world, Vector3 worldTarget, Vector3 worldUp) {
    const Transform* p = parent();
    if (p == nullptr) {
        localPosition = world;
        const Vector3 dir = worldTarget - localPosition;
        // The negated comparison lets a NaN length through to LookRotation, just as the early
        // return in LookAt does.
        if (!(dir.sqrMagnitude() < 1e-12f)) localRotation = Quaternion::LookRotation(dir, worldUp);
        return;
    }
    const WorldPose w = p->World();
    localPosition = PointOutOf(w, world);
    // Looks from where the position lands back in world space, as LookAt reads it.
    const Vector3 dir = worldTarget - PointIn(w, localPosition);
    if (!(dir.sqrMagnitude() < 1e-12f))
        localRotation = Quaternion::Inverse(w.rotation) * Quaternion::LookRotation(dir, worldUp);
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}

bool WorldPositionMemo::Holds(const Transform& t) const {
    const Transform* at = &t;
    for (int i = 0; i < depth_; ++i, at = at->parent()) {
        const Link& l = links_[static_cast<std::size_t>(i)];
        // The pointer is compared first, so a chain that has become shorter fails here on null
        // before its fields are read.
        if (at != l.t || !math::SameBits(at->localPosition, l.position) ||
            !math::SameBits(at->localRotation, l.rotation) || !math::SameBits(at->localScale, l.scale))
            return false;
    }
    // The kept chain ends at a root.
    return depth_ > 0 && at == nullptr;
}

Vector3 WorldPositionMemo::Position(const Transform& t) {
    if (Holds(t)) return position_;
    position_ = t.position();
    // Cleared before the walk, so a chain too deep to keep leaves the memo empty rather than half
    // filled.
    depth_ = 0;
    int n = 0;
    for (const Transform* at = &t; at != nullptr; at = at->parent(), ++n) {
        // Reached with a seventh transform still to store; up to six fit.
        if (n == kDepth) return position_;
        links_[static_cast<std::size_t>(n)] = {at, at->localPosition, at->localRotation, at->localScale};
    }
    depth_ = n;
    return position_;
}

}  // namespace furrow
