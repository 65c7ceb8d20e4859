/*
 * Manages one audio event instance, made from the authored reference, renewed on play when invalid
 * and stopped with or without a fade.
 */
#include "ui/sound/sound_so.h"

#include "engine/audio/audio.h"

namespace Orvyn::UI {

void SoundSO::CheckRefrence() { _eventInstance = Engine::Audio::CreateInstance(_eventRefrence); }

void SoundSO::Play() {
    if (!_eventInstance.isValid()) CheckRefrence();
    _eventInstance.start();
}

void SoundSO::Stop(bool isAllowFadeOut) {
    _eventInstance.stop(isAllowFadeOut ? Engine::AudioStopMode::AllowFadeOut : Engine::AudioStopMode::Immediate);
}

}  // namespace Orvyn::UI
