/*
 * Clones a template image, makes it look like the given reward image, flies it to endPosition and
 * destroys it, then scales endPosForScale along a curve. SetRewradData prepares the copy and
 * starts Fly, which starts EndBounce only after the landing. Each call has its own copy, so
 * flights can overlap, and a copy removed on the way gets no bounce.
 */
#include "ui/scene_effects/shop_reward_animation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Orvyn::UI {

void ShopRewardAnimation::SetRewradData(Engine::Image* image) {
    if (!image) {
        Engine::Log::Warning("ShopRewardAnimation: no image to fly");
        return;
    }
    Engine::Image* clone = animImage ? Engine::Instantiate<Engine::Image>(animImage, transform()) : nullptr;
    if (!clone) {
        Engine::Log::Warning("ShopRewardAnimation: the flying image template is missing or has no image");
        return;
    }
    // The clone of an inactive template would start out inactive too.
    clone->gameObject()->SetActive(true);
    clone->SetSprite(image->sprite());
    clone->transform()->SetPosition(image->transform()->position());
    if (Engine::RectTransform* from = image->rectTransform(); from && clone->rectTransform()) {
        clone->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, from->rect().width);
        clone->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, from->rect().height);
    }
    StartCoroutine(Fly(clone));
}

Engine::Routine ShopRewardAnimation::Fly(Engine::Ref<Engine::Image> clone) {
    co_await Engine::WaitForSeconds{0.2};
    if (!clone) co_return;
    const Engine::Vector3 start = clone->transform()->position();
    float t = 0;
    while (t < 1) {
        // Without a speed the copy lands at once rather than hanging in the air.
        t = animationSpeed > 0 ? t + Engine::Time::deltaTime() * animationSpeed : 1.0f;
        // The cap matters on the last step, where t may pass 1: with itemAnimationScale 0.5, t =
        // 0.5 gives 0.75 and the end is exactly 0.5.
        clone->transform()->SetLocalScale(Engine::Vector3::one() * (1 + (itemAnimationScale - 1) * std::min(t, 1.0f)));
        // Read afresh each frame, so the copy follows a target that moves.
        const Engine::Vector3 end = endPosition ? endPosition->position() : start;
        const float e = std::clamp(speedCurve.Evaluate(t), 0.0f, 1.0f);
        const Engine::Vector3 p = start + (end - start) * e;
        // The two curves multiply the position itself, not the offset from the start: at p.x = 4,
        // a value of 1.1 gives 4.4, and a value of 1 leaves the path as it is.
        clone->transform()->SetPosition({p.x * xCurve.Evaluate(t), p.y * yCurve.Evaluate(t), p.z});
        co_await Engine::NextFrame{};
        // Something else removed the flying copy: nothing lands.
        if (!clone) co_return;
    }
    Engine::Destroy(clone->gameObject());
    StartCoroutine(EndBounce());
}

Engine::Routine ShopRewardAnimation::EndBounce() {
    float u = 0;
    while (u < 1) {
        u = endAnimationSpeed > 0 ? u + Engine::Time::deltaTime() * endAnimationSpeed : 1.0f;
        if (!endPosForScale) co_return;
        // The curve's value at the last step stays as the object's scale, so its end decides the
        // resting size.
        const float s = endAnimCurve.Evaluate(u);
        endPosForScale->SetLocalScale({s, s, 1});
        co_await Engine::NextFrame{};
    }
}

}  // namespace Orvyn::UI
