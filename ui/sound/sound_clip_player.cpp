/*
 * Connects editor events and button clicks to the sound service, looking the service up anew for
 * each sound, so no pointer to it is kept between calls.
 */
#include "ui/sound/sound_clip_player.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::UI {

SoundHandler* FindSoundHandler() {
    if (!KestrunFramework::CustomBehaviour::ml()) return nullptr;
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<SoundHandler>();
}

namespace {

void Play(SoundType type) {
    // The empty response ignores whether the type is registered, so an unregistered one passes
    // silently here.
    if (SoundHandler* handler = FindSoundHandler()) handler->PlaySound(type, [](bool) {});
}

}  // namespace

void SoundClipPlayer::PlaySound() { Play(soundType); }
void SoundClipPlayer::PlayTaskComplete1Sound() { Play(SoundType::TaskComplete1); }
void SoundClipPlayer::PlayTaskComplete2Sound() { Play(SoundType::TaskComplete2); }
void SoundClipPlayer::PlayTaskComplete3Sound() { Play(SoundType::TaskComplete3); }

// Only a button on this same object is found, not one on a parent or child; without it the
// component logs a warning and stays idle.
void ButtonClickSound::Awake() {
    auto* button = gameObject()->GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Warning("ButtonClickSound on \"" + gameObject()->name() + "\" finds no button to listen to");
        return;
    }
    button->onClick.AddListener(this, [] {
        if (SoundHandler* handler = FindSoundHandler()) handler->PlaySound(SoundType::ButtonClick);
    });
}

}  // namespace Orvyn::UI
