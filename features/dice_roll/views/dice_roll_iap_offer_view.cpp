#include "features/dice_roll/views/dice_roll_iap_offer_view.h"

#include <string>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/dice_roll_tile_type.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/helpers/popup_parts.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

constexpr const char* kEventEnded = "Event Ended!";
constexpr float kRiseStart = 60.0f;
constexpr float kRiseTop = 200.0f;

// Bought dice and notes are on the board's counters behind the popup already: a copy of their
// slot pops up out of it, rises and fades, and is gone.
void RiseOffSlot(UI::RewardItemView* slot) {
    Engine::Vector2 size{130, 150};
    if (const auto* own = dynamic_cast<const Engine::RectTransform*>(slot->transform())) size = own->sizeDelta();
    Engine::GameObject* copy =
        UI::PopupParts::Node(DiceRollIAPOfferView::kRiseName, slot->transform(), {0.5f, 0.5f}, {0, 0}, size);
    auto* group = copy->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(1);
    group->SetBlocksRaycasts(false);
    if (const Engine::Image* icon = slot->RewardImage()) {
        Engine::Image* image = UI::PopupParts::Paint(
            UI::PopupParts::Node("Icon", copy->transform(), {0.5f, 1}, {0, -50}, {90, 90}), icon->color());
        image->SetSprite(icon->sprite());
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }
    if (const Engine::Text* amount = slot->RewardText())
        UI::PopupParts::Label(UI::PopupParts::Node("Amount", copy->transform(), {0.5f, 0}, {0, 25}, {size.x, 44}),
                              amount->text(), 32);
    Engine::Transform* t = copy->transform();
    t->SetLocalScale({0, 0, 0});
    t->SetLocalPosition({0, kRiseStart, 0});
    auto sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::Scale(t, 1.0f, 0.1f));
    sequence.Append(Engine::Tweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.15f, 2, 1.0f));
    sequence.Join(Engine::Tweens::LocalMoveY(t, kRiseTop, 0.7f).SetEase(Engine::Ease::OutCubic));
    sequence.Join(Engine::Tweens::Fade(group, 0, 0.35f).SetDelay(0.4f).SetEase(Engine::Ease::InExpo));
    sequence.OnComplete([made = Engine::Ref<Engine::GameObject>(copy)] {
        if (Engine::GameObject* object = made.get()) Engine::Destroy(object);
    });
}

}  // namespace

void DiceRollIAPOfferView::Init() {
    auto* manager = FindOne<DiceRollEventManager>();
    if (manager && listenedTo_.get() != manager) {
        if (DiceRollEventManager* old = listenedTo_.get()) {
            old->DeRegisterOnTimerTick(this);
            old->DeRegisterOnEventEnd(this);
        }
        listenedTo_ = Engine::Ref<DiceRollEventManager>(manager);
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
    if (!data) return;
    if (DiceRollIAPView* panel = smallOfferView.get())
        panel->SetView(data->SmallOffer(), Engine::BindTo(this, [this] { OnSmallOfferPurchase(); }));
    if (DiceRollIAPView* panel = mediumOfferView.get())
        panel->SetView(data->MediumOffer(), Engine::BindTo(this, [this] { OnMediumOfferPurchase(); }));
    if (DiceRollIAPView* panel = largeOfferView.get())
        panel->SetView(data->LargeOffer(), Engine::BindTo(this, [this] { OnLargeOfferPurchase(); }));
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
    userPurchasedAnyOffer_ = false;
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false}});
    if (const auto* data = FindOne<DiceRollEventDataManager>(); data && data->IsEventOver() && timerText)
        timerText->SetText(kEventEnded);
}

void DiceRollIAPOfferView::HideView() {
    if (!userPurchasedAnyOffer_ && canShowGemOfferView_) {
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

void DiceRollIAPOfferView::OnAllPackPurchse() {
    OnSmallOfferPurchase();
    OnMediumOfferPurchase();
    OnLargeOfferPurchase();
}

DiceRollIAPView* DiceRollIAPOfferView::PanelOf(DiceRollIAPOffer::Pack pack) const {
    return pack == DiceRollIAPOffer::Pack::Small    ? smallOfferView.get()
           : pack == DiceRollIAPOffer::Pack::Medium ? mediumOfferView.get()
                                                    : largeOfferView.get();
}

void DiceRollIAPOfferView::Bought(DiceRollIAPOffer::Pack pack) {
    userPurchasedAnyOffer_ = true;
    DiceRollIAPOffer* offer = FindOne<DiceRollIAPOffer>();
    if (!offer) return;
    offer->GrantPack(pack);
    StartCoroutine(RewardRoutine(Engine::Ref<DiceRollIAPView>(PanelOf(pack)), offer->Rewards(pack)));
}

Engine::Routine DiceRollIAPOfferView::RewardRoutine(Engine::Ref<DiceRollIAPView> panel,
                                                    std::vector<Foundation::RewardData> rewards) {
    co_await Engine::WaitForSeconds(kRewardWaitSeconds);
    if (DiceRollIAPView* shown = panel.get()) {
        auto* flights = FindOne<UI::IRewardFlights>();
        const auto* store = FindOne<Persistence::RewardDataManager>();
        for (std::size_t i = 0; i < shown->ShownRewards(rewards.size()); ++i) {
            UI::RewardItemView* slot = shown->RewardViews()[i].get();
            if (!slot) continue;
            const std::string& id = rewards[i].rewardId.stringId;
            if (id == kDiceRewardId || id == kNoteRewardId)
                RiseOffSlot(slot);
            else if (flights && store && store->IsIdManagedByCharacter(id))
                flights->PlayRewardCollectionAnimation(id, slot->transform(), {});
            else if (flights)
                flights->PlayCurrencyCollectAnimation(id, slot->transform()->position(), kFlightIcons, 0, {}, {});
        }
    }
    co_await Engine::WaitForSeconds(kRewardWaitSeconds);
}

}  // namespace Orvyn::Feature::DiceRollEvent
