#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board/grid/spawn_event.h"
#include "board/items/base_core_item.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "contracts/tutorial/tutorial_type.h"
#include "engine/scene/game_object.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

class RechargePanelView;
class Timer;

// What every generator kind shows and does alike: the clock on its template and the max-level
// tick, the info bar that gives way to the recharge panel while it cools down, the panel's
// skip, tutorial and advert offers, the sale and deletion with their undo, the storage bar and
// the drag, and the life cycle that works the cooldown out again from the clock after the
// generator was disabled or the game was paused. The kinds keep their charges, their taps and
// their cooldown; they derive through RecordedCoreItem<Record, Type, GeneratorItem>.
class GeneratorItem : public BaseCoreItem,
                      public StorageSystem::IStorageItem,
                      public IDraggable,
                      public IPointerSecondClick,
                      public ::ISellableItem,
                      public IDragStart,
                      public IDragEnd {
public:
    static constexpr const char* kAdViewName = "SourceTime";

    // ---- Set on the template ----
    Engine::Ref<Timer> _timer;
    // Shown on the last generator of its chain.
    Engine::Ref<Engine::GameObject> _maxTick;

    // The cooldown clock, whose closing hands its place to the pulsing energy icon.
    static void BuildTemplate(Engine::GameObject& root, GeneratorItem& item);

    std::string ItemId() const override { return BaseItem::ItemId(); }
    Engine::Transform* Transform() override { return transform(); }
    void SetSprite() override;
    // The recharge panel while the cooldown runs, else the info bar with the sell or delete button.
    void SetInfoView() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    // Back from a pause: the cooldown is worked out from the clock and a selected generator's bar
    // is drawn again, so neither the clock nor the panel shows the time before the pause.
    void OnApplicationFocus(bool focused) override;

    void OnEnterStorage() override;
    // Out of the storage bar the clock or the energy icon shows as after a drag.
    void OnExitStorage() override;
    void OnWrongDrop() override;
    void OnStartDrag() override;
    void OnEndDrag() override;
    void OnSellItem() override;
    void OnUndoSellItem() override;
    // The info bar's delete and its undo; the deleteable kinds answer IDeleteable with them.
    virtual void OnDeleteItem();
    virtual void OnUndoDeleteItem();

    virtual Foundation::RewardData GetSkipCost() const = 0;
    // The recharge panel's skip of a timed generator: the price asked of the store; paid, the
    // sink reported and the cooldown ended (EndCooldownBySkip); refused, the shop's opening
    // recorded as the skip's. The item and the board are saved either way.
    virtual void OnSkipButtonClick();
    // The recharge panel's rewarded advert, once the internet answers, behind the buffering
    // screen and with the idle hand put away (it must not point at a panel the advert covers).
    // Only the kinds that offer adverts (OffersAdverts) are asked.
    virtual void OnAdButtonClick();

protected:
    // ---- What the kind tells the shared parts ----
    // The seconds of the running cooldown; above 0 the recharge panel takes the bar's place.
    virtual float CooldownSecondsLeft() const = 0;
    // A tap would produce now: the clock gives way to the energy icon.
    virtual bool IsReadyForTap() const = 0;
    // The definition's sale price; null while the kind has no definition of its own.
    virtual const Foundation::RewardData* SellingCost() const = 0;
    // The currency the recharge panel's skip is paid in.
    virtual KestrunFramework::ComponentId RechargeCurrency() const = 0;
    // A generator that merges: its sale asks whether the chain keeps another, and its removal
    // stops the merge hints it may take part in.
    virtual bool StandsInMergeChain() const { return true; }
    virtual bool OffersAdverts() const { return true; }
    // The cooldown tutorial runs on this kind's panel with a free recharge.
    virtual bool OffersTutorialRecharge() const { return false; }
    virtual void OnTutorialRecharge() {}

    // The cooldown as the clock says it stands now.
    virtual void RefreshTimer() = 0;
    // Stops the cooldown's routine; the cooldown itself is left to the clock.
    virtual void StopCooldownRoutine() = 0;
    // Back from a pause; false when the bar needs no drawing again (the kind drew it).
    virtual bool ResumeAfterPause();
    // The advert was watched to its end: the kind's cut of its cooldown, begun with AdvertWatched.
    virtual void OnAdCompleted() {}
    // What every watched advert does first: the buffering screen and the idle hand put away, one
    // advert of the allowance used up and the success counted.
    void AdvertWatched();
    // True when this focus belongs to the kind's own advert, which has set the cooldown itself:
    // the first focus after a watched advert.
    virtual bool FocusBelongsToAdvert();
    virtual void HideClockForDrag();
    virtual void ShowClockAfterDrag();

    // ---- The parts of a tap ----
    // No empty cell: the GridFull toast at the generator and the board's shake, and true.
    bool RefuseWhenBoardFull();
    // The energy taken from the store with the counters updated; false when it could not be.
    bool SpendEnergy(std::int32_t cost);
    // The spawn-by-energy task, for the features that count spent energy.
    void RaiseSpawnByEnergy(std::int32_t cost, Cell* cell) const;
    void PlaySpawnSound();
    // The board's spawn of the item from the generator's cell into the nearest empty one. The
    // tap ends with SaveItemAndBoard or SaveBoard, its one write, which tells the spawn's
    // listeners; a tracked spawn reaches the analytics data's item tracking that way.
    void DropNearby(const std::string& itemId, SpawnTracking tracking);
    bool IsTutorialRunning(Tutorials::TutorialType type) const;

    // ---- The recharge panel's skip ----
    // What a paid skip of OnSkipButtonClick ends; the kinds with a skip of their own leave it.
    virtual void EndCooldownBySkip() {}
    // The panel's skip button at the price as it stands now (a watched advert has cut it).
    void RefreshSkipButton();
    // Asks the store for the price; the answer runs first with whether it was paid.
    void PaySkip(const Foundation::RewardData& price, std::function<void(bool)> answer);
    // The failed skip's shop-open location.
    void RecordSkipShopOpen();
    void ReportSkipSink(const Foundation::RewardData& price);

private:
    void SetRechargeView();
    void OfferAdvert(RechargePanelView& panel);
    // The bar's delete or sell button; for a generator of a merge chain only while another item
    // of the chain stands above it (a sale must not end the chain's last generator).
    void SetSellOrDeleteButton(const Foundation::RewardData& sellingCost);
    // The sale or deletion that the info bar can still undo; the generator is destroyed.
    void RemoveForUndo(const Foundation::RewardData& sellingCost, bool sold);
    // Back in its cell after an undo, with the sale's price taken back when it was sold.
    void ComeBackForUndo(const Foundation::RewardData* sellingCost);

    StorageInteractionBehaviour storage_;
    bool wasDisabled_ = false;
    bool fromPause_ = false;
    bool advertWatched_ = false;
};

}  // namespace Orvyn::CoreGame
