/*
 * Steps an image through its sprites from one endless routine that enabling starts and disabling
 * stops.
 */
#include "ui/animations/sprite_sheet_animation.h"

namespace Orvyn::UI {

void SpriteSheetAnimation::OnEnable() {
    StopCoroutine(routine_);
    routine_ = StartCoroutine(Loop(frameDuration));
}

void SpriteSheetAnimation::OnDisable() {
    StopCoroutine(routine_);
    routine_ = {};
}

Engine::Routine SpriteSheetAnimation::Loop(double wait) {
    size_t index = 0;
    for (;;) {
        Engine::Image* image = uiImage.get();
        if (image && !animationFrames.empty()) {
            // The list may have shrunk during the wait: index 5 in a list now 3 long carries on at
            // 2.
            index %= animationFrames.size();
            image->SetSprite(animationFrames[index].get());
            index = (index + 1) % animationFrames.size();
        }
        co_await Engine::WaitForSeconds(wait);
    }
}

}  // namespace Orvyn::UI
