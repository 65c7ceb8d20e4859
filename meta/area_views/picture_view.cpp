/*
 * Draws a story picture with its caption and lets taps dismiss it: a first tap may play an
 * animation, a later one hides the view, which then destroys itself unless destroyAfterHide is
 * off.
 */
#include "meta/area_views/picture_view.h"

#include "engine/assets/sprites.h"
#include "engine/scene/destroy.h"

namespace Orvyn::MetaGame {

void PictureView::SetPicture(const std::string& spriteId, const std::string& defaultSpriteId) {
    Engine::Ref<Engine::Sprite> sprite = Engine::Sprites::Get(spriteId);
    // The default is drawn only when the id gives a sprite with neither a glyph nor an image; the
    // caption still gets the requested id.
    if (sprite && sprite->glyph().empty() && !Engine::Sprites::HasImage(spriteId))
        sprite = Engine::Sprites::Get(defaultSpriteId);
    if (Engine::Image* image = _pictureImage.get()) image->SetSprite(sprite.get());
    if (Engine::LocalisedText* caption = _captionText.get()) caption->SetTerm(spriteId);
}

void PictureView::ShowView() {
    isAfterTapAnimationPlayed = false;
    BaseView::ShowView();
}

void PictureView::OnTap() {
    if (Engine::Animator* animator = afterTapAnimation.get(); animator && !isAfterTapAnimationPlayed) {
        isAfterTapAnimationPlayed = true;
        animator->Play(inAnimation);
        return;
    }
    HideView();
}

void PictureView::AfterHideFxComplete() {
    BaseView::AfterHideFxComplete();
    if (destroyAfterHide) Engine::Destroy(gameObject());
}

}  // namespace Orvyn::MetaGame
