/*
 * Fills the bar for the selected item and runs what its buttons stand for. SetView puts up the
 * item's texts and picture with the action buttons off; setters such as SetSellButton then turn on
 * a button and store its action. A click on such a button runs a copy of the stored action and
 * then plays the click sound. Sell, delete, unlock and open share _dynamicAction, so the setter
 * called last decides what all four run. ResetView hides buttons but keeps the stored actions, and
 * SetDefaultView brings back the idle text with nothing selected.
 */
#include "board/guidance/item_info_view.h"

#include <algorithm>
#include <utility>

#include "board/grid/board_manager.h"
#include "board/grid/sprite_handler.h"
#include "board/guidance/i_info_popup_handler.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/items/base_item.h"
#include "engine/loop/time.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/time_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

namespace {

// The SetShown overloads and SetText skip a reference that is not set, so the methods below can
// name a part without checking for it first.
void SetShown(const Engine::Ref<Engine::Button>& button, bool state) {
    if (button) button->gameObject()->SetActive(state);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool state) {
    if (object) object->SetActive(state);
}

void SetShown(const Engine::Ref<Engine::Text>& text, bool state) {
    if (text) text->gameObject()->SetActive(state);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void ItemInfoView::Awake() {
    const auto bind = [this](const Engine::Ref<Engine::Button>& button, void (ItemInfoView::*handler)()) {
        if (button) button->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(_infoButton, &ItemInfoView::OnInfoButtonClick);
    bind(_sellButton, &ItemInfoView::OnSellButtonClick);
    bind(_deleteButton, &ItemInfoView::OnDeleteButtonClick);
    bind(_undoButton, &ItemInfoView::OnUndoButtonClick);
    bind(_unlockButton, &ItemInfoView::OnUnlockButtonClick);
    bind(_openButton, &ItemInfoView::OnOpenButtonClick);
    bind(_bubblePopButton, &ItemInfoView::OnBubblePopButtonClick);
    bind(_adButton, &ItemInfoView::OnAdButtonClick);
    bind(_freeTutorialButton, &ItemInfoView::OnFreeTutorialButtonClick);
}

BoardManager* ItemInfoView::Board() const { return FindOne<BoardManager>(); }

void ItemInfoView::PlayClickSound() const {
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ButtonClick);
}

void ItemInfoView::ShowCost(Engine::Text* text, Engine::Image* image, const Foundation::RewardData& cost) const {
    if (text) text->SetText(std::to_string(cost.quantity));
    if (!image) return;
    if (auto* sprites = FindOne<SpriteHandler>()) image->SetSprite(sprites->GetItemSprite(cost.rewardId));
}

// ---- Views ----

void ItemInfoView::SetView(BaseItem* baseItem) {
    // Done before the early return, so the win button goes off even when the item is already
    // shown; SetDefaultView turns it on again.
    if (_winButton) _winButton->SetInteractable(false);
    // A null item does not stop here: it goes on to empty both texts and hide the picture.
    if (baseItem && baseItem == _selectedItem.get()) return;
    ShowView();
    // Two fades at once would both write the alpha of the same texts, so the old one is stopped
    // first.
    if (fade_) StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeTexts());
    // Hides whatever buttons the former item had, so the button setters must be called after
    // SetView, not before it.
    ResetView();
    // Not reached for the item already shown, so choosing that one again leaves a pending sale or
    // deletion open to undo.
    if (auto* board = Board()) board->DestroySoldItem();
    const CoreGame::BaseItemDataSO* asset = baseItem ? baseItem->BaseItemDataSO() : nullptr;
    SetText(_titleText, asset ? asset->itemName : std::string());
    SetText(_descriptionText, asset ? asset->GetDescription() : std::string());
    ShowItemImage(asset ? asset->itemId.stringId : std::string());
    ActiveInfoButton(true);
    _selectedItem = baseItem;
}

// The picture is switched off for an empty id, a missing SpriteHandler or an id without a sprite,
// so the former item's picture does not stay beside the new texts.
void ItemInfoView::ShowItemImage(const std::string& itemId) {
    Engine::Image* image = _itemImage.get();
    if (!image) return;
    auto* sprites = itemId.empty() ? nullptr : FindOne<SpriteHandler>();
    Engine::Sprite* sprite = sprites ? sprites->GetItemSprite(itemId) : nullptr;
    if (sprite) image->SetSprite(sprite);
    image->gameObject()->SetActive(sprite != nullptr);
}

void ItemInfoView::ShowView() {
    if (auto* panel = FindOne<RechargePanelView>()) panel->HideView();
    SetShown(_bar, true);
}

void ItemInfoView::HideView() {
    // Forgetting the item lets a later SetView for the same one fill the bar again instead of
    // returning early.
    _selectedItem = nullptr;
    SetShown(_bar, false);
}

// Leaves the free tutorial button, the picture and the selection as they are; callers change those
// themselves.
void ItemInfoView::ResetView() {
    ActiveTitleText(true);
    ActiveActionText(false);
    ActiveInfoButton(false);
    ActiveSellButton(false);
    ActiveDeleteButton(false);
    ActiveUndoButton(false);
    ActiveUnlockButton(false);
    ActiveBubblePopButton(false);
    // A countdown left running would go on writing the former item's time into the action text
    // that sell and unlock also use.
    ResetActionTextTimer();
    ActiveAdButton(false);
    ActiveOpenButton(false);
    SetShown(_buttonSeparator, true);
}

void ItemInfoView::SetDefaultView() {
    ResetView();
    if (_winButton) _winButton->SetInteractable(true);
    // ResetView has just shown the title and its separator, so they are hidden after it, not
    // before.
    ActiveTitleText(false);
    ActiveInfoButton(false);
    SetDescription(kDefaultDescription);
    ShowItemImage({});
    if (auto* board = Board()) board->DestroySoldItem();
    ShowView();
    SetShown(_buttonSeparator, false);
    _selectedItem = nullptr;
}

void ItemInfoView::SetDescription(const std::string& description) { SetText(_descriptionText, description); }

void ItemInfoView::SetSellButton(const Foundation::RewardData& cost, Action sellAction) {
    if (cost.rewardId.stringId == kNoReward) return;
    ActiveActionText(true);
    SetText(_actionText, kSellText);
    _dynamicAction = std::move(sellAction);
    ShowCost(_sellingCostText.get(), _sellingCostImage.get(), cost);
    // Stored before any sale happens, because the undo button appears only with the undo view.
    // SetDeleteButton writes the same slot, so undo follows whichever of the two was set last.
    _onUndoButtonClick = [this] {
        // The undo is refused when the sale price cannot be taken back; the sale then stands.
        BoardManager* board = Board();
        if (!board || !board->UndoSoldItem()) SetDefaultView();
    };
    ActiveSellButton(true);
}

void ItemInfoView::SetDeleteButton(Action deleteAction) {
    // Deleting has no price and no caption, so a "Sell" or "Unlock" left in the shared action text
    // is hidden.
    ActiveActionText(false);
    _dynamicAction = std::move(deleteAction);
    _onUndoButtonClick = [this] {
        BoardManager* board = Board();
        if (!board || !board->UndoDeleteItem()) SetDefaultView();
    };
    ActiveDeleteButton(true);
}

void ItemInfoView::SetUnlockButton(const Foundation::RewardData& cost, Action unlockAction) {
    ActiveActionText(true);
    // StartTimerForActionText writes to this same text, so a countdown started after this call
    // replaces the caption with the remaining time.
    SetText(_actionText, kUnlockText);
    _dynamicAction = std::move(unlockAction);
    ShowCost(_unlockCostText.get(), _unlockCostImage.get(), cost);
    ActiveUnlockButton(true);
}

// Writes over the amount that SetUnlockButton put in the same text, so it has to be called after
// that method.
void ItemInfoView::SetSkipButtonText(const std::string& text) { SetText(_unlockCostText, text); }

void ItemInfoView::SetBubblePopButton(const Foundation::RewardData& cost, Action action) {
    // Bubble pop and ad actions have slots of their own, so these buttons can stand beside a sell
    // or unlock button without taking over its action.
    _onBubblePopClick = std::move(action);
    ShowCost(_bubblePopCostText.get(), _bubblePopCostImage.get(), cost);
    ActiveBubblePopButton(true);
}

void ItemInfoView::SetOpenButton(Action action) {
    _dynamicAction = std::move(action);
    ActiveOpenButton(true);
}

void ItemInfoView::SetAdButton(Action action) {
    ActiveAdButton(true);
    _onAdButtonClick = std::move(action);
}

void ItemInfoView::SetFreeTutorialButtonState(bool state) { SetShown(_freeTutorialButton, state); }

// Only stores the action; SetFreeTutorialButtonState shows or hides the button separately.
void ItemInfoView::SetTutorialFreeUnlockButton(Action action) { _tutorialFreeAction = std::move(action); }

void ItemInfoView::StartTimerForActionText(std::int32_t seconds) {
    // Ends a running countdown, so that two never write the text in turn. The text itself is not
    // switched on here.
    ResetActionTextTimer();
    countdown_ = StartCoroutine(ActionTextCountdown(seconds));
}

void ItemInfoView::ResetActionTextTimer() {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
}

// Unlike SetView and SetDefaultView, this does not call DestroySoldItem, which would end the sale
// the undo button is meant to take back.
void ItemInfoView::SetUndoSellView() {
    ResetView();
    SetText(_titleText, kUndoSaleTitle);
    SetDescription(kUndoSaleDescription);
    ActiveUndoButton(true);
    ShowView();
}

void ItemInfoView::SetUndoDeleteView() {
    ResetView();
    SetText(_titleText, kUndoDeleteTitle);
    SetDescription(kUndoDeleteDescription);
    ActiveUndoButton(true);
    ShowView();
}

// ---- Single elements ----

void ItemInfoView::ActiveInfoButton(bool state) { SetShown(_infoButton, state); }
void ItemInfoView::ActiveUndoButton(bool state) { SetShown(_undoButton, state); }
void ItemInfoView::ActiveSellButton(bool state) { SetShown(_sellButton, state); }
void ItemInfoView::ActiveDeleteButton(bool state) { SetShown(_deleteButton, state); }
void ItemInfoView::ActiveBubblePopButton(bool state) { SetShown(_bubblePopButton, state); }
void ItemInfoView::ActiveAdButton(bool state) { SetShown(_adButton, state); }
void ItemInfoView::ActiveOpenButton(bool state) { SetShown(_openButton, state); }
void ItemInfoView::ActiveActionText(bool state) { SetShown(_actionText, state); }

void ItemInfoView::ActiveTitleText(bool state) {
    SetShown(_titleText, state);
    SetShown(_infoSeparator, state);
}

void ItemInfoView::ActiveUnlockButton(bool state) {
    SetShown(_unlockButton, state);
    // Sell uses the same action text, so hiding the unlock button after SetSellButton also removes
    // the "Sell" caption.
    if (!state && _actionText && _actionText->gameObject()->activeSelf()) ActiveActionText(false);
}

void ItemInfoView::PlayAdButtonHighlightAnimation() {
    if (!_adButton) return;
    // Brings the button back to normal size before the highlight plays, whatever scale it was left
    // at.
    _adButton->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (adButtonAnimator) adButtonAnimator->Play(adButtonHighlightAnimationId);
}

void ItemInfoView::PlayUnlockButtonHighlightAnimation() {
    if (unlockButtonScaleAnim) unlockButtonScaleAnim->StartAnimationIfIdle(nullptr);
    if (unlockButtonHighlight) unlockButtonHighlight->StartAnimationIfIdle();
}

// ---- Button handlers ----

void ItemInfoView::OnInfoButtonClick() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (BaseItem* item = _selectedItem.get()) {
        if (auto* popups = FindOne<IInfoPopupHandler>()) popups->ShowPopup(item->ItemId(), kInfoPopupLocation);
    }
    PlayClickSound();
}

void ItemInfoView::OnSellButtonClick() {
    // The undo view goes up before the action runs, so anything the action itself puts on the bar
    // stays there.
    SetUndoSellView();
    RunAndClick(_dynamicAction);
}

void ItemInfoView::OnDeleteButtonClick() {
    SetUndoDeleteView();
    RunAndClick(_dynamicAction);
}

// Each handler runs a copy of its action: the action may fill the bar anew and replace itself.
void ItemInfoView::RunAndClick(Action action) const {
    if (action) action();
    PlayClickSound();
}

void ItemInfoView::OnUndoButtonClick() { RunAndClick(_onUndoButtonClick); }
void ItemInfoView::OnUnlockButtonClick() { RunAndClick(_dynamicAction); }
void ItemInfoView::OnOpenButtonClick() { RunAndClick(_dynamicAction); }
void ItemInfoView::OnBubblePopButtonClick() { RunAndClick(_onBubblePopClick); }
void ItemInfoView::OnAdButtonClick() { RunAndClick(_onAdButtonClick); }
void ItemInfoView::OnFreeTutorialButtonClick() { RunAndClick(_tutorialFreeAction); }

// ---- Routines ----

Engine::Routine ItemInfoView::FadeTexts() {
    float progress = 0.0f;
    while (true) {
        // At the default speed of 4 the fade takes a quarter of a second. With frames of 0.1 s,
        // progress runs 0, 0.4, 0.8, 1.2 and the alpha 0, 0.4, 0.8, 1.
        const float alpha = std::clamp(progress, 0.0f, 1.0f);
        for (Engine::Text* text : {_titleText.get(), _descriptionText.get()}) {
            if (!text) continue;
            Engine::Color colour = text->color();
            colour.a = alpha;
            text->SetColor(colour);
        }
        // Checked after the alpha is written, so the last pass leaves the texts fully opaque.
        if (progress >= 1.0f) co_return;
        co_await Engine::NextFrame();
        progress += Engine::Time::deltaTime() * _speed;
    }
}

Engine::Routine ItemInfoView::ActionTextCountdown(std::int32_t seconds) {
    // For 3 seconds the text shows the times for 3, 2 and 1, one second each, and is then hidden.
    // Zero or less skips the loop and hides it at once.
    while (seconds >= 1) {
        SetText(_actionText, Foundation::TimeHandler::FormatRemainingTimeString(seconds));
        co_await Engine::WaitForSeconds(1.0);
        --seconds;
    }
    SetText(_actionText, "00 : 00");
    ActiveActionText(false);
    // The routine clears its own handle, so ResetActionTextTimer does not try to stop one that has
    // ended.
    countdown_ = {};
}

}  // namespace Orvyn::CoreGame
