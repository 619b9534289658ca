#pragma once
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// Persistent object made by the Android bridge in each engine that uses it: after OnLateFrame it
// waits for the UI thread to finish what the frame posted (so its effects reach the next frame
// at the latest), and when the engine goes it stops and joins the UI thread.
class AndroidDriver : public Component {
public:
    ~AndroidDriver() override;
    void OnLateFrame() override;

    static void Register(Registry& r);
};

}  // namespace furrow
