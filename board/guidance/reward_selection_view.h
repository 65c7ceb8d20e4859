#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/guidance/reward_view.h"
#include "engine/ui/widgets/button.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The mystery box's popup: the player picks one of the box's rewards and confirms it; the
// answer the box gave is told the chosen id. The back key does not close it, the close button
// does and keeps the box.
class RewardSelectionView : public UI::BaseView {
public:
    using Answer = std::function<void(const std::string&)>;

    // ---- Set by the builder ----
    Engine::Ref<Engine::Image> _mysteryBoxImage;
    // As many as a box may offer: a box listing more shows the first ones only.
    std::vector<Engine::Ref<RewardView>> _rewardViews;
    Engine::Ref<Engine::Button> _confirmButton;

    void ShowView(const std::string& boxId, const std::vector<std::string>& rewardIds, Answer onConfirm);
    void OnRewardSelect(RewardView* entry);
    void OnConfirmClick();
    void OnCloseClick();
    void OnBack() override {}

    RewardView* Selected() const { return _selected.get(); }

private:
    void ResetSelection();

    Answer _onConfirm;
    Engine::Ref<RewardView> _selected;
};

}  // namespace Orvyn::CoreGame
