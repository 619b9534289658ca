#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class Registry;

// Plays clips. Nothing is heard: every play goes to the trace as TraceKind::Audio with the clip
// name, the source's path and the effective volume.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    // Plays the clip each time the source becomes enabled on an active object.
    bool playOnAwake = true;

    float volume() const;
    void SetVolume(float v);

    // Restarts the clip. Does nothing without a clip; warns on a disabled source.
    void Play();
    // Plays over whatever plays, at volume x volumeScale, without changing the clip.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;
    // master volume x source volume x scale; 0 when muted.
    float EffectiveVolume(float volumeScale = 1) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(Registry& r);

private:
    bool CanPlay() const;
    double EndOf(const AudioClip& c) const;
    void Record(const AudioClip& c, float volumeScale) const;

    float volume_ = 1;
    bool playing_ = false;
    double clipEndsAt_ = 0;     // unscaled time; sounds ignore the time scale
    double oneShotEndsAt_ = 0;  // the latest one-shot still sounding
};

}  // namespace furrow
