#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "features/dice_roll/dice_roll_event_player_data.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

// The reward road: a row a stage, each reward a cell with its note price. Only the current
// stage (the first with a reward unclaimed) sells; a later stage's cell says so, a claimed one
// shows its tick. Each row has room for kCellsPerRow cells: a stage of the content with more
// rewards shows the first ones and names the rest in one log line. Claims are always read from
// the saved record.
class DiceRollRewardRoadPopUp : public UI::BaseView, public IDiceRollRewardRoad {
public:
    static constexpr int kCellsPerRow = 3;
    static constexpr const char* kLockedToast = "Complete previous stage to unlock!";

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> noteText;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Text> keyText;
    Engine::Ref<Engine::Transform> rowsParent;

    UI::BaseView* AsBaseView() override { return this; }
    void Init();
    using UI::BaseView::ShowView;
    void ShowView() override;
    void AfterHideFxComplete() override;
    void OnCloseButtonClick() override;
    void OnBack() override { OnCloseButtonClick(); }
    void OnDestroy() override;

    // A tap on the cell of the reward of that stage.
    void OnBuyButtonClick(std::int32_t stage, std::int32_t rewardId);
    // The cells drawn for a stage of n rewards.
    static int ShownCells(std::size_t rewards) { return static_cast<int>(std::min<std::size_t>(rewards, kCellsPerRow)); }
    int Rows() const { return static_cast<int>(rows_.size()); }

private:
    void Rebuild();
    void SetLayout();

    std::vector<Engine::Ref<Engine::GameObject>> rows_;
    std::vector<std::int32_t> loggedStages_;
    bool listening_ = false;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
