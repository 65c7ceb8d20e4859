#pragma once

#include "foundation/component/custom_behaviour.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::UI {

// The button-click sound of a screen's buttons, played for the component a button belongs to;
// nothing without a scene library or without a sound handler in it.
inline void PlayClickSound(const KestrunFramework::CustomBehaviour& from) {
    if (!KestrunFramework::CustomBehaviour::ml()) return;
    if (auto* sound = from.FindOne<SoundHandler>()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace Orvyn::UI
