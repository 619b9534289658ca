#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// On the implement: lays one worked-field patch (a copy of its template) where it stands.
class instCFields : public Component {
public:
    Ref<SceneObject> CFields;

    // The last one started is the scene's patch spawner.
    static inline Ref<instCFields> instance;

    void OnStart() override;

    void intsCFieldsFTn();

    static void Register(Registry& r);
};

}  // namespace furrow
