#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Watches the Android back key (it arrives as Escape) and opens the quit panel; offers a rate
// button and a more-games button.
class RateMoreGame : public Component {
public:
    void Update() override;

    void OnQuit();
    void RateUs();
    void OpenMoreGame();

    static void Register(Registry& r);
};

}  // namespace furrow
