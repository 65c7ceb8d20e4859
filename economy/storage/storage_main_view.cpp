/*
 * Runs the storage screen's slot grid and its offers. Slot views are created from the template,
 * entered in the library and kept in slotViews until ClearSlots takes them out and destroys them.
 * Showing the screen first refreshes the paid slot packs, then raises the top bar and may open the
 * storage pack popup by itself. Prices, counts and purchases belong to GameStorageHandler, which
 * is looked up at each use, so without it the screen still opens but offers no pack.
 */
#include "economy/storage/storage_main_view.h"

#include <string>

#include "economy/storage/game_storage_handler.h"
#include "engine/core/bind_to.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "purchases/iap/seller_grant.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame::StorageSystem {

namespace {

// Grows the slot from zero scale in 0.25 seconds, then starts the unlock effect and a punch
// together; the effect is switched off 0.7 seconds later. The callbacks hold handles because
// ClearSlots can destroy the view while a tween or delay is still running.
void PlayAppear(MainStorageSlotView* view) {
    Engine::Transform* slot = view->transform();
    slot->SetLocalScale(Engine::Vector3::zero());
    Engine::Ref<MainStorageSlotView> handle(view);
    Engine::Tweens::Scale(slot, 1.0f, StorageMainView::kAppearSeconds)
        .SetTarget(slot)
        .OnComplete([handle] {
            MainStorageSlotView* shown = handle.get();
            if (!shown) return;
            if (Engine::GameObject* particle = shown->unlockParticle.get()) {
                particle->SetActive(true);
                Engine::Ref<Engine::GameObject> effect(particle);
                Engine::Tweens::DelayedCall(StorageMainView::kUnlockSeconds, [effect] {
                    if (effect) effect->SetActive(false);
                });
            }
            Engine::Tweens::PunchScale(shown->transform(), Engine::Vector3::one() * 0.5f, StorageMainView::kAppearSeconds,
                                       5, 1.0f)
                .SetTarget(shown->transform());
        });
}

}  // namespace

MainStorageSlotView* StorageMainView::GenerateSlot(SlotData& slot) {
    SlotPurchaseView* purchase = _slotPurchaseView.get();
    // Slots share the purchase button's parent so that they stand in one grid with it; without a
    // button they go under the screen itself.
    Engine::Transform* parent = purchase ? purchase->transform()->parent() : transform();
    MainStorageSlotView* view = slotTemplate ? slotTemplate(parent) : nullptr;
    if (!view) return nullptr;
    if (ml()) CacheReference(view, true);
    view->gameObject()->SetName("Slot-" + std::to_string(slot.SlotIndex));
    view->Init(&slot);
    view->gameObject()->SetActive(true);
    // A new slot is added behind the button, so the button is moved to the end again after each
    // one.
    if (purchase) purchase->transform()->SetAsLastSibling();
    slotViews.emplace_back(view);
    PlayAppear(view);
    return view;
}

void StorageMainView::ClearSlots() {
    for (const auto& view : slotViews)
        if (view) {
            // Undoes the CacheReference made in GenerateSlot, and does so before the object is
            // destroyed so the library keeps no entry for it.
            if (ml()) DeCacheReference(view.get(), true);
            Engine::Destroy(view->gameObject());
        }
    slotViews.clear();
}

void StorageMainView::ShowView() {
    CheckForIapOffer();
    BaseView::ShowView();
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false, .energy = false}});
    auto* storage = FindOne<GameStorageHandler>();
    if (storage && storage->CanAutoOpenIAPPack()) {
        if (StoragePackIapOfferView* popup = _storagePackIapOfferView.get()) popup->ShowView();
        // Renewed only when the popup opens by itself; OnOfferPackClick shows the same popup and
        // leaves the date alone.
        storage->SetNewAutoOpenDate();
    }
}

void StorageMainView::HideView() {
    // Undoes the raise from ShowView. HideWithoutFx does the same, so neither way of hiding leaves
    // the top bar raised.
    topBar_.Restore();
    BaseView::HideView();
}

void StorageMainView::HideWithoutFx() {
    topBar_.Restore();
    BaseView::HideWithoutFx();
}

void StorageMainView::OnClose() {
    HideView();
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
}

void StorageMainView::UpdateSingleSlotPurchaseUI(bool shown, std::int32_t cost) {
    SlotPurchaseView* purchase = _slotPurchaseView.get();
    if (!purchase) return;
    if (!shown) return purchase->HideButton();
    purchase->ShowButton();
    purchase->UpdatePriceText(cost);
}

void StorageMainView::ResetAllSlotOffer() {
    for (SlotOfferView& offer : _slotOfferViews)
        if (Engine::GameObject* object = offer.offerView.get()) object->SetActive(false);
}

SlotOfferView* StorageMainView::GetSlotViewData(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(_slotOfferViews.size())) return nullptr;
    return &_slotOfferViews[static_cast<std::size_t>(index)];
}

void StorageMainView::CheckForIapOffer() {
    ResetAllSlotOffer();
    auto* storage = FindOne<GameStorageHandler>();
    if (!storage) return;
    // The number of packs already bought picks the next offer: after 2 purchases the offer at
    // index 2 is shown. Once the count reaches the list's size the lookup gives null and all
    // offers stay hidden.
    SlotOfferView* offer = GetSlotViewData(storage->GetIapSlotPurchasedCount());
    if (!offer) return;
    if (Engine::GameObject* object = offer->offerView.get()) object->SetActive(true);
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* button = offer->iapBasedPurchaseButton.get()) {
        const std::string productId = storage->GetIapSlotPurchasePackId();
        auto purchased = Engine::BindTo(this, [this] { OnIapPurchase(); });
        button->SetData(productId, purchased);
        // The button and the seller grant share one callback for this product. The button gets its
        // copy first, since the move here leaves the local one empty.
        IAP::RegisterSellerGrant(*this, productId, std::move(purchased));
    }
}

void StorageMainView::OnIapPurchase() {
    if (auto* storage = FindOne<GameStorageHandler>()) storage->OnSlotIapPurchase();
    // Runs after the storage has handled the purchase, so the count read here selects the
    // following pack.
    CheckForIapOffer();
}

void StorageMainView::SetIAPIconState(bool shown) {
    if (Engine::GameObject* icon = _storagePackIcon.get()) icon->SetActive(shown);
}

void StorageMainView::SetPackPopup(const StoragePackIAPOfferSO& offer) {
    if (StoragePackIapOfferView* popup = _storagePackIapOfferView.get()) popup->SetPopup(offer);
}

void StorageMainView::OnOfferPackClick() {
    if (StoragePackIapOfferView* popup = _storagePackIapOfferView.get()) popup->ShowView();
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
}

}  // namespace Orvyn::CoreGame::StorageSystem
