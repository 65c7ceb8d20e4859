#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"
#include "features/dice_roll/dice_roll_event_player_data.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "ui/bars/base_tool_tip_ui.h"
#include "ui/bars/fill_bar.h"
#include "ui/gift_box/gift_box_animation.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/views/base_view.h"

namespace Orvyn::UI {
class ReConfirmationPopup;
}

namespace Orvyn::Feature::DiceRollEvent {

// The reward road: a row a stage, each reward a cell with its note price. Only the current
// stage (the first with a reward unclaimed) sells; a later stage's cell says so, a claimed one
// shows its tick. Each row has room for kCellsPerRow cells: a stage of the content with more
// rewards shows the first ones and names the rest in one log line. Claims are always read from
// the saved record. A purchase plays on its cell: the reward's icon rises out of it, the price
// shrinks away, the tick spins in and the note count runs down to the balance. The purchase that completes the current stage flies a key from its row to
// the key bar and scrolls the list to the next stage; the one that completes the last stage
// flies the key, then shows the all-stages-complete panel, whose close button plays the chest's
// rewards (granted already by the purchase) out of the chest; then the popup and the board
// screen go and the announcement shows its completed layout. From a purchase to the end of its
// animations, buying, close and back do nothing.
class DiceRollRewardRoadPopUp : public UI::BaseView, public IDiceRollRewardRoad {
public:
    static constexpr int kCellsPerRow = 3;
    static constexpr const char* kLockedToast = "Complete previous stage to unlock!";
    static constexpr float kKeyFlightSeconds = 0.8f;
    static constexpr float kKeyFillSeconds = 0.4f;
    static constexpr float kScrollSeconds = 1.5f;
    static constexpr float kBarShrinkSeconds = 0.3f;
    static constexpr float kPanelInSeconds = 0.5f;
    static constexpr float kPanelOutSeconds = 0.3f;
    static constexpr const char* kFlyingKey = "FlyingKey";

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> noteText;
    Engine::Ref<Engine::Text> timerText;
    // The key bar fills with the completed stages; keyText, over it, reads "keys/stages".
    Engine::Ref<UI::FillBar> keyFillBar;
    Engine::Ref<Engine::Text> keyText;
    // What the chest holds, opened by a tap on the chest; the next tap closes it.
    Engine::Ref<UI::RewardToolTipUI> rewardToolTipUI;
    Engine::Ref<Engine::Transform> rowsParent;
    // The key bar, where a completed stage's key lands.
    Engine::Ref<Engine::Transform> keyBar;
    Engine::Ref<UI::ScrollRectEnsureVisible> scrollRectEnsureVisible;
    Engine::Ref<Engine::GameObject> chestObject;
    // The chest the chest's rewards come out of once every stage is bought.
    Engine::Ref<UI::GiftBoxAnimation> chestAnimation;
    Engine::Ref<Engine::GameObject> allStageCompletePanel;
    Engine::Ref<Engine::Button> allStageCompleteCloseButton;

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
    bool IsAnimationPlaying() const { return isAnimationPlaying_; }
    std::int32_t CurrentStage() const { return currentStage_; }
    void OnAllStageCompleteCloseButtonClick();
    void OnChestClick();

private:
    void Rebuild();
    void SetLayout();
    // Animated, it counts the bar up to the keys, then runs onFilled.
    void RefreshKeys(bool animated = false, std::function<void()> onFilled = {});
    void SetChestRewards();
    void RefreshCells();
    Engine::RectTransform* RowOf(std::int32_t stage) const;
    void CentreOn(std::int32_t stage, float seconds, std::function<void()> onDone);
    void CheckForStageComplete();
    Engine::Routine AfterPurchase(std::int32_t stage, std::int32_t rewardId);
    Engine::Routine ReleaseWhenCellDone();
    bool CellAnimationsPlaying() const { return iconRise_.IsActive() || tickSpin_.IsActive(); }
    // The note count runs down to the balance after a purchase.
    void PlayDiceDeductAnimation();
    Engine::Routine KeyFlight(Engine::Ref<Engine::Transform> from, std::function<void()> onLanded);
    Engine::Routine CentreAfterLayout();
    Engine::Routine AllStagesComplete();
    Engine::Routine CloseAllComplete();
    void FinishCompletedRoad();
    UI::ReConfirmationPopup* LeaveConfirmation() const;

    std::vector<Engine::Ref<Engine::GameObject>> rows_;
    std::vector<std::int32_t> loggedStages_;
    bool loggedChest_ = false;
    bool listening_ = false;
    bool isAnimationPlaying_ = false;
    std::int32_t currentStage_ = 0;
    // The cell whose purchase plays: its price stays until it has shrunk away.
    std::int32_t animatingStage_ = 0;
    std::int32_t animatingReward_ = 0;
    bool countingNotes_ = false;
    std::int32_t shownNotes_ = 0;
    Engine::SequenceHandle iconRise_;
    Engine::SequenceHandle tickSpin_;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
