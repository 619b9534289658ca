#pragma once
#include "engine/core/Core.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {

class Registry;

// The crop-loading scene's instruction: first-visit or "remaining" wording, flipping the saved
// visit toggle each time its object starts.
class secondLoadText : public Component {
public:
    Ref<Text> myText;

    void OnStart() override;

    static void Register(Registry& r);
};

}  // namespace furrow
