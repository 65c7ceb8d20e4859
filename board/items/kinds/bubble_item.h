#pragma once

#include <string>

#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/kinds/recorded_core_item.h"
#include "engine/anim/animator.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/world/collider2d.h"

namespace Orvyn::CoreGame {

class Cell;
class Timer;

// A bubble holding a copy of the item a merge has just made. It can be dragged, but never
// merged, stored, sold or served. Bought for currency or, when it offers one, for an advert, it
// bursts and leaves the copy; when its time runs out, also while the game was closed, it leaves
// the item named by the inner item's dropItemId, or nothing.
class BubbleItem : public RecordedCoreItem<Persistence::BubbleItemPlayerData, CoreGame::ItemType::Bubble>,
                   public IDraggable,
                   public IPointerSecondClick {
public:
    static constexpr const char* kDescriptionStart = "Blast the bubble to obtain ";
    static constexpr const char* kDescriptionEnd = " now.";
    static constexpr const char* kAdPurchaseType = "Ad";
    static constexpr const char* kShopLocation = "BubbleOpen";
    static constexpr const char* kSinkItemId = "Bubble item";

    // ---- Set on the template ----
    Engine::Ref<Timer> _timer;
    Engine::Ref<Engine::GameObject> adIcon;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Collider2D> itemCollider;
    std::string _purchaseAnimationName = "Purchase";
    std::string _timerAnimationName = "TimeOver";
    float _animationWaitTime = 0.4f;

    static void BuildTemplate(Engine::GameObject& root, BubbleItem& item);

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void SetSprite() override;
    void SetInfoView() override;
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override;
    void OnPointerSecondClick() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void UnlockBubble();
    void AdButtonClick();
    void OnPurchaseItem();
    void OnTimerOver();
    void OnBubblePop();
    bool CanAdShow() const;

    float RemainingSeconds() const { return remaining_; }
    bool IsOpening() const { return opening_; }

private:
    std::int32_t Level() const { return asset_ ? asset_->level : 0; }
    std::int32_t SecondsLeftFromStart() const;
    void SetUp(Engine::Ref<CoreGame::BaseItemDataSO> asset);
    void StartCountdown(float seconds);
    void StopCountdown();
    Engine::Routine Countdown(float seconds);
    void Expire(bool alwaysStopTutorial);
    void DropItem(const std::string& itemId);
    Engine::Routine PlayItemOpenAnimation(std::string stateName, bool purchased);
    void FinishExpiry();
    void FinishPurchase();
    void OnPurchaseCurrency(bool paid, const Foundation::RewardData& price);
    void OnAdCompleted();
    void StartTutorialRoutine();
    Engine::Routine TutorialRoutine();
    void SwitchBarButtonsOff();

    float remaining_ = 0;
    Engine::Coroutine countdown_;
    Engine::Coroutine opening_routine_;
    bool opening_ = false;
    bool isHidden_ = false;
    bool focusLost_ = false;
    bool adCompleted_ = false;
    bool adRollPassed_ = false;
    bool setUp_ = false;
    Engine::Ref<BaseItem> droppedItem_;
};

}  // namespace Orvyn::CoreGame
