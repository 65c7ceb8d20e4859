#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/dialogue/dialogue_types.h"

namespace Orvyn::MetaGame::DialogSystem {

// The look of a portrait frame in one colour: its background and name holder (sprites of the
// catalogue, empty for plain tiles) with their tints.
struct BackgroundViewColor {
    DialogViewColor _dialogViewColor = DialogViewColor::NONE;
    std::string _characterBackgroundImage;
    std::string _nameHolderImage;
    Engine::Color backgroundTint = Engine::Color::white();
    Engine::Color nameHolderTint = Engine::Color::white();
};

// The frame around a speaker's portrait and name.
class BackgroundViewHandler : public KestrunFramework::CustomBehaviour {
public:
    std::vector<BackgroundViewColor> _backgroundViewColors;
    Engine::Ref<Engine::Image> _characterBackgroundImage;
    Engine::Ref<Engine::Image> _nameHolderImage;

    // Every entry of the colour sets both images, so the last match wins; none leaves them.
    void SetBackgroudview(DialogViewColor colour);
};

}  // namespace Orvyn::MetaGame::DialogSystem
