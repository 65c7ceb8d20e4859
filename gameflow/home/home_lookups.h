#pragma once

#include "foundation/component/custom_behaviour.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

// The button-click sound of the home screen's buttons; nothing without a sound handler.
inline void PlayClickSound(const KestrunFramework::CustomBehaviour& from) {
    if (!KestrunFramework::CustomBehaviour::ml()) return;
    if (auto* sound = from.FindObjectFromLibrary<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
}

// A component of the library, or nullptr; missing components are skipped by the callers.
template <class T>
T* Find(const KestrunFramework::CustomBehaviour& from) {
    return KestrunFramework::CustomBehaviour::ml() ? from.FindObjectFromLibrary<T>() : nullptr;
}

}  // namespace Orvyn::CoreGame
