#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimHistory.hpp"
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// Legacy clip playback: one clip plays at a time; a cross-fade keeps the previous one playing
// until the fade is over. Clips loop until stopped or replaced.
class Animation : public Component {
public:
    std::vector<std::string> clips;
    // The default clip; counts as one of the clips.
    std::string clip;
    bool playAutomatically = true;

    // Plays the default clip.
    bool Play() { return Play(clip); }
    // Stops the others and plays name; false (and a warning) for a clip this component lacks.
    bool Play(const std::string& name);
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const { return !current_.empty(); }
    // Empty when nothing plays.
    const std::string& currentClip() const { return current_; }
    bool HasClip(const std::string& name) const;
    const AnimHistory& history() const { return history_; }

    void OnEnable() override;

    static void Register(Registry& r);

private:
    bool Known(const std::string& name) const;
    // One-argument forms for scene bindings.
    void PlayNamed(std::string name) { Play(name); }
    void CrossFadeNamed(std::string name) { CrossFade(name); }

    std::string current_;
    std::string fadingOut_;
    double fadeEndsAt_ = 0;  // scaled time
    AnimHistory history_;
};

}  // namespace furrow
