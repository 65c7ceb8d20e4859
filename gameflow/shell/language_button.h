#pragma once

#include "engine/core/ref.h"
#include "engine/localisation/set_language.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/toggle.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class LanguageSelectionView;

// One offered language of the picker. Tapping it only marks it; the language changes when
// the player applies.
class LanguageButton : public KestrunFramework::CustomBehaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::SetLanguage> setLanguage;
    Engine::Ref<LanguageSelectionView> view;

    void OnToggleClick();
    void SetToggle(bool isOn);
    // The language this button names; empty without a setter.
    std::string Language() const;
};

}  // namespace Orvyn::CoreGame
