#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Watches the Android back key and opens the quit panel; offers a rate
// button and a more-games button.
class RateMoreGame : public Component {
public:
    void OnFrame() override;

    void OnQuit();
    void RateUs();
    void OpenMoreGame();

    static void Register(Registry& r);
};

}  // namespace furrow
