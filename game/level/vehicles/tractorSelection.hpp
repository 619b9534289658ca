#pragma once
#include "engine/core/Core.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture.hpp"

namespace furrow {

class Registry;

// Turns the saved tractor colour into the shared tractor texture and the body number that
// vehicles read when they start. Acts when created, before any vehicle of the scene starts.
class tractorSelection : public Component {
public:
    Ref<Material> tractorMaterial;
    Ref<Texture> redtractor;
    Ref<Texture> greentractor;

    // Body number: 1 red or green, 2 blue, 3 orange; 0 until first set. Kept across scenes.
    static inline int witchCar = 0;

    void OnCreate() override;

    static void Register(Registry& r);
};

}  // namespace furrow
