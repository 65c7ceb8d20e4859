/*
 * Dresses a bubble by finding the look of the requested colour and applying its sprite and tint,
 * then setting the text's term.
 */
#include "meta/dialogue/dialog_chat_view.h"

#include "engine/assets/sprites.h"

namespace Orvyn::MetaGame::DialogSystem {

const DialogChatColorData* DialogChatView::GetSpriteByColour(DialogViewColor colour) const {
    for (const DialogChatColorData& entry : _chatColorDatas)
        if (entry.dialogViewColor == colour) return &entry;
    return nullptr;
}

void DialogChatView::SetView(DialogViewColor colour, const std::string& dialogId) {
    if (Engine::Image* background = _chatBackgroundImage.get()) {
        const DialogChatColorData* look = GetSpriteByColour(colour);
        // A null sprite is assigned rather than skipped, so a bubble dressed a second time does
        // not keep the sprite of its earlier colour.
        background->SetSprite(
            look && !look->backgroundSprite.empty() ? Engine::Sprites::Get(look->backgroundSprite).get() : nullptr);
        background->SetColor(look ? look->tint : Engine::Color::white());
    }
    if (Engine::LocalisedText* text = _dialogText.get()) text->SetTerm(dialogId);
}

}  // namespace Orvyn::MetaGame::DialogSystem
