#pragma once
#include "engine/core/Core.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {

// A level timer: counts the scaled clock down, draws a bar and a label, shows TimeUp and saves a key at zero.
class FixtureTimer : public Component {
public:
    float seconds = 5;
    Ref<SceneObject> TimeUp;
    Ref<Image> Bar;
    Ref<Text> Label;

    void OnFrame() override;

    static void Register(Registry& r);

private:
    float elapsed_ = 0;
    bool done_ = false;
};

}  // namespace furrow
