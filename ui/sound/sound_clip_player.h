#pragma once

#include "foundation/component/custom_behaviour.h"
#include "ui/sound/sound_type.h"

namespace Orvyn::UI {

class SoundHandler;

// The sound service of the current scene library; nullptr when there is no library or no
// service in it (then nothing sounds).
SoundHandler* FindSoundHandler();

// Plays a chosen sound when an animation event or a button set up in the editor calls it.
class SoundClipPlayer : public KestrunFramework::CustomBehaviour {
public:
    SoundType soundType = SoundType::None;
    // Not used.
    float volume = 1;

    void PlaySound();
    void PlayTaskComplete1Sound();
    void PlayTaskComplete2Sound();
    void PlayTaskComplete3Sound();
};

// Makes the button on its own object click.
class ButtonClickSound : public KestrunFramework::CustomBehaviour {
public:
    void Awake() override;
};

}  // namespace Orvyn::UI
