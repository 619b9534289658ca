#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class Registry;

// A headless camera: nothing is drawn, but game code finds and moves it.
class Camera : public Component {
public:
    float fieldOfView = 60;
    float depth = 0;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

    static void Register(Registry& r);

private:
    // Enabled cameras in the order they were enabled, so main() costs no scene walk per call.
    static std::vector<Ref<Camera>>& Enabled();
};

}  // namespace furrow
