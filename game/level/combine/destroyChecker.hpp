#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// On the crop holder above the patches: one holder at a time, only in the two scenes of the
// harvester level; hidden, with every patch, once the whole crop is harvested.
class destroyChecker : public Component {
public:
    static inline Ref<destroyChecker> instance;

    void OnStart() override;
    void OnFrame() override;

    // Reached by the message "noWheat" from the last counted patch.
    void noWheat();

    static void Register(Registry& r);
};

}  // namespace furrow
