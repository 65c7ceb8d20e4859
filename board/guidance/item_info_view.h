#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board/input/i_item_info_view.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/effects/color_animation.h"
#include "ui/effects/scale_with_curve.h"

namespace Orvyn::CoreGame {

class BaseItem;
class BoardManager;

// The bar under the main board that describes the selected item and offers its actions. Each
// item kind fills it from its SetInfoView; the bar itself knows no kind. One in the main scene,
// found through the component library.
//
// The component stays on while the bar is hidden (its object `_bar` is switched instead), so
// its countdown and fade keep their routines and the items always find it.
class ItemInfoView : public KestrunFramework::CustomBehaviour, public IItemInfoView {
public:
    using Action = std::function<void()>;

    static constexpr const char* kDefaultDescription = "Tap an item to see information about it here.";
    static constexpr const char* kSellText = "Sell";
    static constexpr const char* kUnlockText = "Unlock";
    static constexpr const char* kUndoSaleTitle = "Undo Sale?";
    static constexpr const char* kUndoSaleDescription =
        "Some items are rarer than others. You can still cancel the sale.";
    static constexpr const char* kUndoDeleteTitle = "Undo Delete?";
    static constexpr const char* kUndoDeleteDescription =
        "Some items are rarer than others. You can still cancel the delete.";
    static constexpr const char* kInfoPopupLocation = "MiniItemInfoView";
    static constexpr const char* kNoReward = "None";

    // ---- Set by the builder ----
    Engine::Ref<Engine::GameObject> _bar;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _sellingCostText;
    Engine::Ref<Engine::Text> _unlockCostText;
    Engine::Ref<Engine::Text> _bubblePopCostText;
    Engine::Ref<Engine::Text> _actionText;
    Engine::Ref<Engine::Button> _sellButton;
    Engine::Ref<Engine::Button> _deleteButton;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Engine::Button> _undoButton;
    Engine::Ref<Engine::Button> _unlockButton;
    Engine::Ref<Engine::Button> _bubblePopButton;
    Engine::Ref<Engine::Button> _freeTutorialButton;
    Engine::Ref<Engine::Button> _adButton;
    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<Engine::Button> _winButton;
    Engine::Ref<Engine::Image> _sellingCostImage;
    Engine::Ref<Engine::Image> _unlockCostImage;
    Engine::Ref<Engine::Image> _bubblePopCostImage;
    // The selected item's picture, in the square at the bar's left; off while nothing is selected.
    Engine::Ref<Engine::Image> _itemImage;
    // Alpha per second of the title's and description's fade-in.
    float _speed = 4.0f;
    Engine::Ref<Engine::GameObject> _infoSeparator;
    Engine::Ref<Engine::GameObject> _buttonSeparator;
    Engine::Ref<Engine::Animator> adButtonAnimator;
    std::string adButtonHighlightAnimationId = "Highlight";
    Engine::Ref<UI::ScaleWithCurve> unlockButtonScaleAnim;
    Engine::Ref<UI::UIColorAnimation> unlockButtonHighlight;

    // Binds the buttons to their handlers.
    void Awake() override;

    // Shows the item (its name, description and info button); nothing happens for the item
    // already shown. A pending sale or deletion becomes final.
    void SetView(BaseItem* baseItem);
    void ShowView();
    void HideView();
    void ResetView();
    void SetDefaultView() override;
    void SetDescription(const std::string& description);
    // Nothing for a cost whose reward id is "None".
    void SetSellButton(const Foundation::RewardData& cost, Action sellAction);
    void SetDeleteButton(Action deleteAction);
    void SetUnlockButton(const Foundation::RewardData& cost, Action unlockAction);
    void SetSkipButtonText(const std::string& text);
    void SetBubblePopButton(const Foundation::RewardData& cost, Action action);
    void SetOpenButton(Action action);
    void SetAdButton(Action action);
    void SetFreeTutorialButtonState(bool state);
    void SetTutorialFreeUnlockButton(Action action);
    void StartTimerForActionText(std::int32_t seconds);
    void ResetActionTextTimer();
    void SetUndoSellView();
    void SetUndoDeleteView();

    void ActiveInfoButton(bool state);
    void ActiveUndoButton(bool state);
    void ActiveSellButton(bool state);
    void ActiveDeleteButton(bool state);
    void ActiveBubblePopButton(bool state);
    void ActiveAdButton(bool state);
    void ActiveOpenButton(bool state);
    void ActiveActionText(bool state);
    void ActiveTitleText(bool state);
    // Hiding it hides a shown action text too.
    void ActiveUnlockButton(bool state);
    Engine::Button* GetUnlockButton() const { return _unlockButton.get(); }
    void PlayAdButtonHighlightAnimation();
    void PlayUnlockButtonHighlightAnimation();

    // ---- Button handlers ----
    void OnInfoButtonClick();
    void OnSellButtonClick();
    void OnDeleteButtonClick();
    void OnUndoButtonClick();
    void OnUnlockButtonClick();
    void OnOpenButtonClick();
    void OnBubblePopButtonClick();
    void OnAdButtonClick();
    void OnFreeTutorialButtonClick();

    BaseItem* SelectedItem() const { return _selectedItem.get(); }
    bool IsShown() const { return _bar && _bar->activeSelf(); }

private:
    BoardManager* Board() const;
    void PlayClickSound() const;
    void RunAndClick(Action action) const;
    void ShowCost(Engine::Text* text, Engine::Image* image, const Foundation::RewardData& cost) const;
    // The item's picture in the square; "" hides it.
    void ShowItemImage(const std::string& itemId);
    Engine::Routine FadeTexts();
    Engine::Routine ActionTextCountdown(std::int32_t seconds);

    Engine::Ref<BaseItem> _selectedItem;
    Action _dynamicAction;
    Action _tutorialFreeAction;
    Action _onAdButtonClick;
    Action _onUndoButtonClick;
    Action _onBubblePopClick;
    Engine::Coroutine fade_;
    Engine::Coroutine countdown_;
};

}  // namespace Orvyn::CoreGame
