#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The boot scene's timer: the main menu comes 3 s after the boot scene starts.
class AAA : public Component {
public:
    void OnStart() override;

    static void Register(Registry& r);

private:
    void Up();
};

}  // namespace furrow
