#include "game/level/feedback/ButtonClick.hpp"

#include "engine/audio/AudioSource.hpp"

namespace furrow {

void ButtonClick::OnStart() {
    if (!instance) {
        instance = this;
        Object::KeepAcrossScenes(sceneObject());
    } else {
        // A later scene's copy: the first player serves the whole run.
        Object::Destroy(sceneObject());
    }
    deletePrefs = false;
}

void ButtonClick::OnFrame() {
    if (deletePrefs) KeyStore::DeleteAll();
}

void ButtonClick::ClickSoundPlay() {
    // Overlapping one-shots, so quick clicks do not cut each other off.
    Ref<AudioSource> source = GetComponent<AudioSource>();
    source->PlayOneShot(clickSound.get());
}

void ButtonClick::musicVoume(float vol) {
    Ref<AudioSource> source = GetComponent<AudioSource>();
    source->SetVolume(vol);
}

void ButtonClick::PlayClick() {
    if (instance) instance->ClickSoundPlay();
}

void ButtonClick::Register(Registry& r) {
    r.Type<ButtonClick>("ButtonClick")
        .Field("clickSound", &ButtonClick::clickSound)
        .Field("deletePrefs", &ButtonClick::deletePrefs)
        .Method("ClickSoundPlay", &ButtonClick::ClickSoundPlay)
        .Method("musicVoume", &ButtonClick::musicVoume);
}

}  // namespace furrow
