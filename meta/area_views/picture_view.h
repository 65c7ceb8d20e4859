#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/image.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame {

// A story picture between the dialogues of a long order. The first tap plays its after-tap
// animation when it has one; the next tap (the first, without one) hides it, and once hidden
// it destroys itself, after its after-hide actions have run.
class PictureView : public UI::BaseView {
public:
    // ---- Set by the builder ----
    // May be none.
    Engine::Ref<Engine::Animator> afterTapAnimation;
    std::string inAnimation;
    Engine::Ref<Engine::Image> _pictureImage;
    // The picture's caption; its term is the picture's sprite id.
    Engine::Ref<Engine::LocalisedText> _captionText;

    bool isAfterTapAnimationPlayed = false;
    // Every showing is a fresh picture, so a hidden one goes; only a view shown again and
    // again (the catalogue's walk of every view) keeps it.
    bool destroyAfterHide = true;

    // Draws the picture of the sprite id (a sprite the catalogue does not know draws the
    // default story picture); the caption's term is the id.
    void SetPicture(const std::string& spriteId, const std::string& defaultSpriteId);
    void ShowView() override;
    void OnTap();
    void AfterHideFxComplete() override;
};

}  // namespace Orvyn::MetaGame
