#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/dialogue/dialogue_types.h"

namespace Orvyn::MetaGame::DialogSystem {

// The look of one colour: a sprite of the catalogue (empty: a plain tile) and its tint.
struct DialogChatColorData {
    DialogViewColor dialogViewColor = DialogViewColor::NONE;
    std::string backgroundSprite;
    Engine::Color tint = Engine::Color::white();
};

// A speech or thought bubble: the line's translated text over the background of its colour.
class DialogChatView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::LocalisedText> _dialogText;
    Engine::Ref<Engine::Image> _chatBackgroundImage;
    std::vector<DialogChatColorData> _chatColorDatas;

    // The first entry of the colour; null when none.
    const DialogChatColorData* GetSpriteByColour(DialogViewColor colour) const;
    // Shows the colour's background (nothing drawn where the colour has no entry) and the term.
    void SetView(DialogViewColor colour, const std::string& dialogId);
};

}  // namespace Orvyn::MetaGame::DialogSystem
