#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::PoolParty {

// The finish: how many players made it, the grand prize and the player's share of it, with the
// top bar's energy counter drawn over the popup. The energy is already granted; the claim flies
// it into the counter and closes this popup and the race screen. The back key leaves it open.
class PoolPartyRaceCompletedView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr const char* kSentenceTerm = "PP_RaceCompleted";
    static constexpr std::int32_t kFlyingIcons = 5;

    // Editor-set.
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Transform> energyObjectTransform;
    Engine::Ref<Engine::LocalisationParams> sentenceParams;
    Engine::Ref<Engine::Text> grandPriceRewardQuantity;
    Engine::Ref<Engine::Text> playerRewardAmount;
    Engine::Ref<Engine::Text> remainingPlayerCount;

    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnBack() override {}
    void SetView();
    void OnButton_ClaimClick();
    void OnRewardCollected();

    // The share of each winner: the prize over the winners, 0 without winners.
    static std::int32_t Share(std::int32_t prize, std::int32_t winners) { return winners > 0 ? prize / winners : 0; }

private:
    UI::TopBarRestore topBar_;
    bool claiming_ = false;
};

}  // namespace Orvyn::Feature::PoolParty
