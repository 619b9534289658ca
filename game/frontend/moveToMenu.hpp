#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// First-run set-up in the boot scene: the screen stays on, the sound setting is made valid and
// applied, and a player who never had a balance gets the starting coins.
class moveToMenu : public Component {
public:
    void OnStart() override;
    // Only the click; the boot scene's timer does the loading.
    void loadMenu();

    static void Register(Registry& r);

private:
    void adsCalling();
};

}  // namespace furrow
