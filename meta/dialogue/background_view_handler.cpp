/*
 * Dresses a portrait frame by finding the entries of the requested colour and applying their
 * sprites and tints to the two images, skipping an image that is not set.
 */
#include "meta/dialogue/background_view_handler.h"

#include "engine/assets/sprites.h"

namespace Orvyn::MetaGame::DialogSystem {

namespace {

void Apply(Engine::Image* image, const std::string& sprite, Engine::Color tint) {
    if (!image) return;
    // An empty name clears the sprite, so the tint alone colours the plain tile.
    image->SetSprite(sprite.empty() ? nullptr : Engine::Sprites::Get(sprite).get());
    image->SetColor(tint);
}

}  // namespace

void BackgroundViewHandler::SetBackgroudview(DialogViewColor colour) {
    for (const BackgroundViewColor& entry : _backgroundViewColors) {
        if (entry._dialogViewColor != colour) continue;
        Apply(_characterBackgroundImage.get(), entry._characterBackgroundImage, entry.backgroundTint);
        Apply(_nameHolderImage.get(), entry._nameHolderImage, entry.nameHolderTint);
    }
}

}  // namespace Orvyn::MetaGame::DialogSystem
