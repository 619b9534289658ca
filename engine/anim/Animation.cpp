/*
 * Tracks which clip counts as playing, by name and time alone. Play and CrossFade first check the
 * name through Known, then change current_ and record the cue. A cross-fade also moves the old
 * clip to fadingOut_ with an end time, which IsPlaying compares with the engine's clock, so no
 * per-frame update is needed.
 */
#include "engine/anim/Animation.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

bool Animation::HasClip(const std::string& name) const {
    return !name.empty() && (name == clip || std::find(clips.begin(), clips.end(), name) != clips.end());
}

bool Animation::Known(const std::string& name) const {
    if (HasClip(name)) return true;
    Log::Warning(
        fmt::format("The animation state {} could not be played because it couldn't be found!", name));
    return false;
}

bool Animation::Play(const std::string& name) {
    if (!Known(name)) return false;
    current_ = name;
    fadingOut_.clear();
    history_.Record(*this, "play", name);
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    if (!Known(name)) return false;
    // Fading to the clip already playing must not restart the fade, or it would become its own
    // outgoing clip. Otherwise, at time 10 a fade of 0.3 keeps the old clip playing until 10.3; a
    // negative length counts as 0.
    if (current_ != name) {
        fadingOut_ = current_;
        fadeEndsAt_ = Engine::Current()->now() + static_cast<double>(std::max(0.0f, fadeLength));
        current_ = name;
    }
    history_.Record(*this, "crossfade", name, AnimHistory::Float(fadeLength));
    return true;
}

void Animation::Stop() {
    current_.clear();
    fadingOut_.clear();
    history_.Record(*this, "stop");
}

void Animation::Stop(const std::string& name) {
    // Ending only the outgoing clip leaves no history line.
    if (fadingOut_ == name) fadingOut_.clear();
    if (current_ != name) return;
    current_.clear();
    history_.Record(*this, "stop", name);
}

bool Animation::IsPlaying(const std::string& name) const {
    if (name.empty()) return false;
    if (name == current_) return true;
    return name == fadingOut_ && Engine::Current()->now() < fadeEndsAt_;
}

void Animation::OnEnable() {
    // A clip that is already current survives being disabled and enabled again.
    if (playAutomatically && !clip.empty() && current_.empty()) Play(clip);
}

void Animation::Register(Registry& r) {
    r.Type<Animation>("Animation")
        .Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Play", &Animation::PlayNamed)
        .Method("CrossFade", &Animation::CrossFadeNamed)
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
