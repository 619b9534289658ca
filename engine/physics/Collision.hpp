#pragma once
#include "engine/core/Math.hpp"

namespace furrow {

class Collider;
class SceneObject;
class Rigidbody;

// What OnCollisionEnter receives: the other side of a new contact.
class Collision {
public:
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its body, if it has one
    SceneObject* sceneObject = nullptr;  // the other collider's object
    // Velocity of this side relative to the other just before the contact.
    Vector3 relativeVelocity;
    Vector3 contactPoint;
    Vector3 contactNormal;  // pointing from the other side towards this one

    float relativeSpeed() const { return relativeVelocity.magnitude(); }
};

}  // namespace furrow
