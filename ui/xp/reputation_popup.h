#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "persistence/levels/i_reputation_popup.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/views/base_view.h"

namespace Orvyn::UI {

// The level-up popup: the current level, the points toward it (never more than the
// requirement on screen: 55 of 40 reads 40/40), the level's rewards and a collect button that
// performs the level-up while the points allow. Everything is read again at each show and
// after each collect, so several levels can be collected in a row.
class ReputationPopup : public BaseView, public Persistence::IReputationPopup {
public:
    using BaseView::HideView;
    using BaseView::ShowView;

    // Reward widgets (each implements IRewardItemView), at least as many as the rewards of
    // any level: a level with more rewards shows the first ones (logged).
    std::vector<Engine::Ref<Engine::Behaviour>> _rewards;
    Engine::Ref<Engine::Text> _levelNumber;
    Engine::Ref<Engine::Text> _xpPogressText;
    Engine::Ref<Engine::Button> _collectButton;
    Engine::Ref<UIPerfectFill> _xpProgressImage;
    Engine::Ref<Engine::ParticleSystem> _levelUpEffect;

    std::int32_t currentXpLevel = 0;
    std::int32_t currentXp = 0;
    std::int32_t requiredXp = 0;

    void ShowView() override;
    void HideView() override { BaseView::HideView(); }
    void Init();
    void OnCollectButtonClick();
    void OnCloseClicked() { HideView(); }
    void OnBack() override { HideView(); }

    // ---- IReputationPopup ----
    bool IsShown() const override { return IsActive(); }
    // The first reward widget shown, else the popup itself.
    Engine::Transform* RewardImageTransform() override;

private:
    void DisableRewardImages();
    void SetRewardImages();
    void SetLevelText();
    void SetReputationPopupValues();
};

}  // namespace Orvyn::UI
