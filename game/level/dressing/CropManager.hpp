#pragma once
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows the objects of the saved crop and hides the other crop's. The corn picking level waits
// for the intro to dress it.
class CropManager : public Component {
public:
    std::vector<Ref<SceneObject>> cornObjs;
    std::vector<Ref<SceneObject>> wheatObjs;

    // Set only in the corn picking level, for the intro.
    static inline Ref<CropManager> instance;

    void OnStart() override;

    void cropObjsSel();

    static void Register(Registry& r);
};

}  // namespace furrow
