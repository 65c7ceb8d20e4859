#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::PoolParty {

// The pool filling up before a race: the avatars pop in one after another while the count runs
// from 01/100 to 100/100; continue starts the race and opens the race screen. The back key
// leaves it open.
class PoolPartyGatheringView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr std::int32_t kPlayerCount = 100;

    // Editor-set.
    Engine::Ref<Engine::Text> playerRank;
    Engine::Ref<Engine::Text> rewardQuantity;
    std::vector<Engine::Ref<Engine::GameObject>> playerViews;
    float animationDuration = 0.5f;
    float staggerDelay = 0.1f;
    Engine::Ease animationEase = Engine::Ease::OutBack;

    void OnEnable() override;
    void OnDisable() override;
    void ShowView() override;
    void AfterShowFxComplete() override;
    void OnBack() override {}
    void OnButton_ContinueClick();

    // The count as it stands at `progress` (0 to 1) of the animation: "01/100" to "100/100".
    static std::string CountText(float easedProgress);

private:
    void InitializePlayerViews();
    void AnimatePlayerViews();
    void AnimatePlayerText();
    Engine::Routine PopIn(Engine::Ref<Engine::GameObject> avatar, float delay);
    Engine::Routine Count();

    std::vector<Engine::Coroutine> popIns_;
    Engine::Coroutine count_;
};

}  // namespace Orvyn::Feature::PoolParty
