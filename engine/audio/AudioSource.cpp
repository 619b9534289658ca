/*
 * Models playback as end times on the unscaled clock instead of mixing sound. Play and PlayOneShot
 * check CanPlay, work out the end with EndOf and report through Record. isPlaying then compares
 * those times with the clock, and Stop or disabling ends both kinds of sound.
 */
#include <algorithm>
#include <numbers>
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/app/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/MathFunctions.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

// Clamped on reading too, because the registered field writes volume_ directly and bypasses
// SetVolume: a bound 1.5 reads as 1.
float AudioSource::volume() const { return std::clamp(volume_, 0.0f, 1.0f); }

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (mute) return 0;
    // Master 0.5, volume 0.8 and scale 0.5 give 0.2. A negative scale counts as 0, but one above 1
    // is kept.
    return Engine::Current()->masterVolume() * volume() * std::max(0.0f, volumeScale);
}

bool AudioSource::CanPlay() const {
    if (activeAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source");
    return false;
}

double AudioSource::EndOf(const AudioClip& c) const {
    // A pitch of zero holds the sound forever; a negative one plays it backwards, as long.
    const float speed = std::fabs(pitch);
    if (speed == 0) return std::numeric_limits<double>::infinity();
    // A 2 second clip at pitch -0.5 lasts 4 seconds. The end is fixed here, so a later pitch
    // change doesn't move it.
    return Engine::Current()->unscaledNow() + static_cast<double>(c.length / speed);
}

void AudioSource::Play() {
    AudioClip* c = clip.get();
    if (c == nullptr || !CanPlay()) return;
    playing_ = true;
    clipEndsAt_ = EndOf(*c);
    Record(*c, 1);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (oneShot == nullptr) {
        Log::Error("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!CanPlay()) return;
    // The later end wins, so a short shot can't cut off a longer one still sounding.
    oneShotEndsAt_ = std::max(oneShotEndsAt_, EndOf(*oneShot));
    Record(*oneShot, volumeScale);
}

void AudioSource::Stop() {
    playing_ = false;
    oneShotEndsAt_ = 0;
}

bool AudioSource::isPlaying() const {
    const double now = Engine::Current()->unscaledNow();
    // playing_ stays true after the clip runs out; the time decides. Turning loop off after the
    // first pass therefore reads as stopped at once.
    if (playing_ && (loop || now < clipEndsAt_)) return true;
    return now < oneShotEndsAt_;
}

void AudioSource::Record(const AudioClip& c, float volumeScale) const {
    Engine* e = Engine::Current();
    // Leaves before the path is built, so an unheard trace costs no string.
    if (!e->trace().Listening()) return;
    const std::string path = sceneObject()->Path();
    TraceEvent ev{};
    ev.kind = TraceKind::Audio;
    ev.time = e->now();
    ev.subject = c.name;
    ev.detail = path;
    ev.number = EffectiveVolume(volumeScale);
    // Whether a sound is a click is the player's call, from the clip and source names.
    ev.changed = false;
    ev.object = this;
    e->trace().Emit(ev);
}

void AudioSource::OnEnable() {
    // Runs at each enabling, so after OnDisable has stopped the sound it starts from the
    // beginning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Register(Registry& r) {
    r.Type<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("SetVolume", &AudioSource::SetVolume)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
