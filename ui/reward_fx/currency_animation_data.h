#pragma once

#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "foundation/component/component_id.h"
#include "ui/reward_fx/currency_collect_animation.h"

namespace Orvyn::UI {

// The icon set that flies one currency id (a reward id, or a custom id such as "Ad").
struct CurrencyAnimationData {
    KestrunFramework::ComponentId currencyId;
    Engine::Ref<CurrencyCollectAnimation> currencyCollectAnimation;

    CurrencyAnimationData() = default;
    CurrencyAnimationData(KestrunFramework::ComponentId id, CurrencyCollectAnimation* animation)
        : currencyId(std::move(id)), currencyCollectAnimation(animation) {}
};

// An icon set an event brings along: the template is copied under the handler when it is
// registered (events keep their sets as templates, not as scene objects).
struct CurrencyAnimationTemplate {
    KestrunFramework::ComponentId currencyId;
    // Root: a CurrencyCollectAnimation.
    Engine::Prefab currencyCollectAnimation;
};

}  // namespace Orvyn::UI
