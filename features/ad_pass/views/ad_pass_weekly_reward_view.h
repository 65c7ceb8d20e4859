#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/ad_pass/ad_pass_data_so.h"
#include "features/ad_pass/views/info_button.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::AdPass {

// One milestone on the weekly road: its reward (icon and "x{quantity}"), the points it needs
// under it, and a tick with the entry dimmed once it is paid.
class AdPassWeeklyRewardView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kCollectedAlpha = 0.5f;

    // Editor-set.
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Text> _quantityText;
    Engine::Ref<Engine::Text> _watchedAdCountText;
    Engine::Ref<Engine::CanvasGroup> _rewardCg;
    Engine::Ref<Engine::GameObject> _collectedGo;
    Engine::Ref<InfoButton> _infoButton;

    // Along the bar; y is kept.
    void SetPos(float posX);
    void SetUI(const AdPassWeeklyRewardData& adPassWeeklyReward);
    void SetCollected();
    void ResetUI();
    void OnAllRewardsCollected();
    Engine::Transform* GetRewardImageTransform() const;

    bool IsCollected() const { return _collectedGo && _collectedGo->activeSelf(); }
};

}  // namespace Orvyn::Feature::AdPass
