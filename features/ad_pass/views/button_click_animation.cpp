#include "features/ad_pass/views/button_click_animation.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace Orvyn::Feature::AdPass {

void ButtonClickAnimation::Awake() {
    _defaultScale = transform()->localScale();
    Engine::Button* button = _button ? _button.get() : gameObject()->GetComponent<Engine::Button>();
    if (button) button->onClick.AddListener(this, [this] { ClickAnimation(); });
}

void ButtonClickAnimation::ClickAnimation() {
    // A press during the last one's punch starts from the rest scale, so presses never shrink
    // the button for good.
    transform()->SetLocalScale(_defaultScale);
    Engine::Tweens::PunchScale(transform(), Engine::Vector3(kPunch, kPunch, kPunch), kSeconds, kVibrato, kElasticity);
}

}  // namespace Orvyn::Feature::AdPass
