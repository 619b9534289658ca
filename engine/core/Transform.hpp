#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace furrow {

enum class Space { World, Self };

// Position, rotation and scale relative to the parent; world values are composed on demand.
class Transform final : public Component {
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    float eulerY() const { return rotation().eulerY(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    float localEulerY() const { return localRotation.eulerY(); }
    float localEulerZ() const { return localRotation.eulerZ(); }
    void SetLocalEulerAngles(Vector3 deg) { localRotation = Quaternion::Euler(deg); }
    Vector3 lossyScale() const;
    // position() and rotation() from one walk of the parents.
    void GetPositionAndRotation(Vector3& worldPosition, Quaternion& worldRotation) const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Transform* parent() const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // Changes whenever any object changes parent, so a chain of parents read earlier still
    // holds while it reads the same.
    static std::uint64_t TreeGeneration() { return treeGeneration_; }
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Child by name or "a/b" path of names.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDeg, Space space = Space::Self);
    void Rotate(Vector3 axis, float angleDeg, Space space = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    // Faces worldTarget (LookRotation with up; unturned when already there), then Translate(delta) in
    // its own space; returns the new position. The same values as those calls one by one, from one
    // walk of the parents.
    Vector3 TurnToAndTranslate(Vector3 worldTarget, Vector3 delta);
    // SetPosition(world), then LookAt(worldTarget, worldUp): the same values, from one walk of the parents.
    void SetPositionAndLookAt(Vector3 world, Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;

private:
    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // World position, rotation and scale composed in one walk down from the root: each value alone
    // is the same fold, so the results are the same as composing them one by one.
    WorldPose World() const;
    static Vector3 PointIn(const WorldPose& w, Vector3 local);
    static Vector3 PointOutOf(const WorldPose& w, Vector3 world);

    static inline std::uint64_t treeGeneration_ = 0;
};

// One transform's world position kept between reads: made again only when the transform or one
// of its parents differs, to the bit, from the last read. For points read each frame that rarely move.
class WorldPositionMemo {
public:
    Vector3 Position(const Transform& t);

private:
    struct Link {
        const Transform* t = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // Deeper chains are read afresh every time.
    static constexpr int kDepth = 6;
    bool Holds(const Transform& t) const;
    std::array<Link, kDepth> links_{};
    int depth_ = 0;  // 0: nothing kept
    Vector3 position_;
};

}  // namespace furrow
