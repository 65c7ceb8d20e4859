/*
 * Runs the popup that sells the dice packs. Init ties the countdown text to the event manager and
 * binds the pack buttons; Show binds the buttons again, opens the popup and raises the top bar,
 * and HideView closes it and restores the bar. A purchase callback ends in Bought, which notes the
 * purchase, grants the pack and starts a coroutine that animates the rewards. The flags
 * userPurchasedAnyOffer_ and canShowGemOfferView_ together decide whether closing leads on to the
 * gem offer. OnDestroy takes the listeners off the manager that Init put them on.
 */
#include "features/dice_roll/views/dice_roll_iap_offer_view.h"

#include <string>
#include <utility>

#include "engine/core/bind_to.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/dice_roll_tile_type.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/event_kit/views/reward_slot_rise.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

constexpr const char* kEventEnded = "Event Ended!";

}  // namespace

void DiceRollIAPOfferView::Init() {
    auto* manager = FindOne<DiceRollEventManager>();
    // A repeated call with the same manager skips this block, so the listeners are not registered
    // twice. A different manager gets them only after they are taken off the old one, if
    // listenedTo_ still yields it.
    if (manager && listenedTo_.get() != manager) {
        if (DiceRollEventManager* old = listenedTo_.get()) {
            old->DeRegisterOnTimerTick(this);
            old->DeRegisterOnEventEnd(this);
        }
        listenedTo_ = Engine::Ref<DiceRollEventManager>(manager);
        // The callbacks keep a Ref and ask it for the view at each call; with no view or no
        // timerText they do nothing.
        Engine::Ref<DiceRollIAPOfferView> self(this);
        manager->RegisterOnTimerTick(this, [self](const std::string& text) {
            if (auto* view = self.get(); view && view->timerText) view->timerText->SetText(text);
        });
        manager->RegisterOnEventEnd(this, [self] {
            if (auto* view = self.get(); view && view->timerText) view->timerText->SetText(kEventEnded);
        });
    }
    SetUpPacks();
}

void DiceRollIAPOfferView::OnDestroy() {
    if (DiceRollEventManager* manager = listenedTo_.get()) {
        manager->DeRegisterOnTimerTick(this);
        manager->DeRegisterOnEventEnd(this);
    }
    listenedTo_ = {};
    UI::BaseView::OnDestroy();
}

void DiceRollIAPOfferView::SetUpPacks() {
    const DiceRollIAPOffer* offer = FindOne<DiceRollIAPOffer>();
    const DiceRollIAPOfferDataSO* data = offer ? offer->offerData.get() : nullptr;
    // Without the offer or its data the buttons keep what they were last given.
    if (!data) return;
    if (DiceRollIAPView* panel = smallOfferView.get())
        panel->SetView(data->SmallOffer(), Engine::BindTo(this, [this] { OnSmallOfferPurchase(); }));
    if (DiceRollIAPView* panel = mediumOfferView.get())
        panel->SetView(data->MediumOffer(), Engine::BindTo(this, [this] { OnMediumOfferPurchase(); }));
    if (DiceRollIAPView* panel = largeOfferView.get())
        panel->SetView(data->LargeOffer(), Engine::BindTo(this, [this] { OnLargeOfferPurchase(); }));
    // The bundle has a product id of its own, though its callback treats it as three single packs.
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* all = allPurchaseButton.get())
        all->SetData(data->AllPurchaseData().PackId(), Engine::BindTo(this, [this] { OnAllPackPurchse(); }));
}

void DiceRollIAPOfferView::Show(bool canShowGemOfferView) {
    canShowGemOfferView_ = canShowGemOfferView;
    if (auto* sink = FindOne<IDiceRollSnapshotSink>())
        sink->OnOfferViewed(canShowGemOfferView ? IDiceRollSnapshotSink::OfferView::PacksOutOfDice
                                                : IDiceRollSnapshotSink::OfferView::PacksTapped);
    // The product ids follow the shop's variant, which may have changed since the event's start.
    SetUpPacks();
    UI::BaseView::ShowView();
    // Each opening starts with no purchase, so one made in an earlier showing does not hold back
    // the gem offer.
    userPurchasedAnyOffer_ = false;
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false}});
    // An event that is already over gets its text here, without waiting for the manager's next
    // callback.
    if (const auto* data = FindOne<DiceRollEventDataManager>(); data && data->IsEventOver() && timerText)
        timerText->SetText(kEventEnded);
}

void DiceRollIAPOfferView::HideView() {
    if (!userPurchasedAnyOffer_ && canShowGemOfferView_) {
        // The follow-up is set before BaseView::HideView runs, so it is in place when hiding
        // begins. Show(true) with no purchase reaches this; Show(true) with a purchase, or
        // Show(false), does not.
        ResetAfterHideFXAction();
        RegisterAfterHideFXAction(Engine::BindTo(this, [this] {
            if (auto* offers = FindOne<IDiceRollOffers>()) offers->ShowDiceGemOffer();
        }));
    }
    // Once hidden the follow-up is spent: a second close of a hiding popup opens nothing more.
    canShowGemOfferView_ = false;
    UI::BaseView::HideView();
    topBar_.Restore();
}

void DiceRollIAPOfferView::OnSmallOfferPurchase() { Bought(DiceRollIAPOffer::Pack::Small); }
void DiceRollIAPOfferView::OnMediumOfferPurchase() { Bought(DiceRollIAPOffer::Pack::Medium); }
void DiceRollIAPOfferView::OnLargeOfferPurchase() { Bought(DiceRollIAPOffer::Pack::Large); }

// One bundle purchase makes three grants and starts three coroutines, each with its own panel and
// rewards.
void DiceRollIAPOfferView::OnAllPackPurchse() {
    OnSmallOfferPurchase();
    OnMediumOfferPurchase();
    OnLargeOfferPurchase();
}

// The panel may be null; RewardRoutine checks for that after its first wait.
DiceRollIAPView* DiceRollIAPOfferView::PanelOf(DiceRollIAPOffer::Pack pack) const {
    return pack == DiceRollIAPOffer::Pack::Small    ? smallOfferView.get()
           : pack == DiceRollIAPOffer::Pack::Medium ? mediumOfferView.get()
                                                    : largeOfferView.get();
}

void DiceRollIAPOfferView::Bought(DiceRollIAPOffer::Pack pack) {
    // Set before the offer is looked up, so closing skips the gem offer even if no offer is found.
    userPurchasedAnyOffer_ = true;
    DiceRollIAPOffer* offer = FindOne<DiceRollIAPOffer>();
    if (!offer) return;
    // The grant comes before the coroutine starts, so what the player receives does not depend on
    // the animation.
    offer->GrantPack(pack);
    StartCoroutine(RewardRoutine(Engine::Ref<DiceRollIAPView>(PanelOf(pack)), offer->Rewards(pack)));
}

// Both parameters are taken by value, so the coroutine holds its own copies across its waits,
// after Bought has returned.
Engine::Routine DiceRollIAPOfferView::RewardRoutine(Engine::Ref<DiceRollIAPView> panel,
                                                    std::vector<Foundation::RewardData> rewards) {
    co_await Engine::WaitForSeconds(kRewardWaitSeconds);
    if (DiceRollIAPView* shown = panel.get()) {
        auto* flights = FindOne<UI::IRewardFlights>();
        const auto* store = FindOne<Persistence::RewardDataManager>();
        // ShownRewards is the smaller of rewards and slots, which keeps both indexes in range: 6
        // rewards on a panel of 4 slots animate the first 4.
        for (std::size_t i = 0; i < shown->ShownRewards(rewards.size()); ++i) {
            UI::RewardItemView* slot = shown->RewardViews()[i].get();
            if (!slot) continue;
            const std::string& id = rewards[i].rewardId.stringId;
            // Dice and notes need neither flights nor store. Without a store, a reward managed by
            // a character takes the currency flight instead.
            if (id == kDiceRewardId || id == kNoteRewardId)
                MetaGame::EventKit::RewardSlotRise::Play(slot, kRiseName);
            else if (flights && store && store->IsIdManagedByCharacter(id))
                flights->PlayRewardCollectionAnimation(id, slot->transform(), {});
            else if (flights)
                flights->PlayCurrencyCollectAnimation(id, slot->transform()->position(), kFlightIcons, 0, {}, {});
        }
    }
    co_await Engine::WaitForSeconds(kRewardWaitSeconds);
}

}  // namespace Orvyn::Feature::DiceRollEvent
