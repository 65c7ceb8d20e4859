#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "features/star_pass/i_star_pass_last_chance_view.h"
#include "features/star_pass/pass_ui_reward_item.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::StarPass {

// At the end of a pass, a free player with unclaimed rewards is offered the chef pass once
// more, with the premium rewards it would add. Its hide always leads on: to the
// unclaimed-rewards view, or to the end of the pass.
class StarPassLastChanceView : public UI::BaseView, public IStarPassLastChanceView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _iapButton;
    Engine::Ref<Engine::Transform> _perent;
    Engine::Prefab passUIRewardItem;
    std::vector<Engine::Ref<PassUIRewardItem>> passUIRewardItems;

    void SetData(const StarPassPlayerData& record, std::function<void()> hideAction) override;
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnBack() override {}
    void OnCloseButtonClick() override { HideView(); }
    void ResetTopBar(float time);
    void GenerateUIItems();
    void ClearAllRewardUIItem();
    void OnSuccess();
    void OnFail();

private:
    void ResetTopBarNow();

    std::function<void()> hideAction_;
    StarPassPlayerData starPassPlayerData_;
    bool resetPending_ = false;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::StarPass
