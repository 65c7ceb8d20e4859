/*
 * Wires the buy button to a store product when the view opens, writes the reference price beside
 * it, and turns a successful purchase into a grant followed by a flight of reward pictures that
 * closes the popup. The reference price can arrive late, so a callback keyed to this view is left
 * with the store and withdrawn when the view has hidden or is destroyed. Store and manager are
 * looked up at the point of use, and the view goes on without them.
 */
#include "features/daily_tasks/daily_task_chef_pass_offer.h"

#include "contracts/progression/star_pass_daily_task_links.h"
#include "contracts/seams/popup_seams.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "purchases/iap/i_iap_purchase_view_analytics.h"
#include "purchases/iap/iap_manager.h"

namespace Orvyn::Feature::DailyTask {

void DailyTaskChefPassOffer::ShowView() {
    if (auto* tracker = FindOne<CoreGame::IPopupLastOpenTracker>()) tracker->OnPopupOpened(kPopupId);
    BaseView::ShowView();
    const auto* manager = FindOne<DailyTaskManager>();
    if (!manager) Engine::Log::Warning("DailyTaskChefPassOffer: no daily task manager; the offer sells nothing");
    const std::string productId = manager ? manager->GetSuperPassOnlyDailyTaskIAPID() : std::string();
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* button = _chefPassPurchaseButton.get())
        button->SetData(productId, Engine::BindTo(this, &DailyTaskChefPassOffer::OnChefPassSuccess),
                        Engine::BindTo(this, &DailyTaskChefPassOffer::OnChefPassFail));
    // Kept in a member because the late price callback and its withdrawal both have to name the
    // product that was registered.
    _falsePriceProductId = manager ? manager->GetSuperPassIAPID() : std::string();
    WriteFalsePrice();
    const auto* store = FindOne<Plugins_InAppPurchase::IAPManager>();
    if (const CommonPurchaseSystem::IAPPurchaseDataSO* data =
            store && !_falsePriceProductId.empty() ? store->GetProductData(_falsePriceProductId) : nullptr)
        if (auto* views = FindOne<Plugins_InAppPurchase::IIAPPurchaseViewAnalytics>())
            views->OnIapPurchaseView(data->nsecEventLocationName);
}

void DailyTaskChefPassOffer::WriteFalsePrice() {
    Engine::Text* text = falsePriceText.get();
    if (!text || _falsePriceProductId.empty()) return;
    auto* store = FindOne<Plugins_InAppPurchase::IAPManager>();
    if (!store) return;
    // Whatever price the store gives now is written first; the callback registered below writes it
    // again once the product is fetched.
    text->SetText(store->GetIAPPrice(_falsePriceProductId));
    std::string localised;
    // This method is its own callback. Stopping at a fetched product, even one without a localised
    // price, keeps it from registering itself again.
    if (store->TryGetLocalizedPriceString(_falsePriceProductId, localised) ||
        store->IsProductFetched(_falsePriceProductId))
        return;
    store->RegisterProductFetchedAction(_falsePriceProductId, this,
                                        Engine::BindTo(this, &DailyTaskChefPassOffer::WriteFalsePrice), PriceKey());
}

void DailyTaskChefPassOffer::WithdrawPriceRefresh() {
    // An empty id has registered nothing, because WriteFalsePrice returns on it.
    if (_falsePriceProductId.empty()) return;
    if (auto* store = FindOne<Plugins_InAppPurchase::IAPManager>())
        store->DeRegisterProductFetchedAction(_falsePriceProductId, PriceKey());
}

void DailyTaskChefPassOffer::AfterHideFxComplete() {
    WithdrawPriceRefresh();
    BaseView::AfterHideFxComplete();
}

void DailyTaskChefPassOffer::OnDestroy() {
    if (ml()) WithdrawPriceRefresh();
    BaseView::OnDestroy();
}

void DailyTaskChefPassOffer::GrantPremium() {
    if (auto* manager = FindOne<DailyTaskManager>())
        manager->GrantPremiumPass();
    else
        Engine::Log::Error("DailyTaskChefPassOffer: no daily task manager to grant the premium pass");
}

void DailyTaskChefPassOffer::OnChefPassSuccess() {
    // The grant does not wait for the pictures, so closing the popup midway costs the player
    // nothing but the show.
    GrantPremium();
    // The store may answer after the player closed the offer: granted, with nothing to show.
    if (!gameObject()->activeInHierarchy()) return;
    // A second success starts the show over; two routines side by side would both fly the pictures
    // and both close the popup.
    if (animation_.IsRunning()) StopCoroutine(animation_);
    animation_ = StartCoroutine(SuccessAnimation());
}

Engine::Routine DailyTaskChefPassOffer::SuccessAnimation() {
    // The view can be destroyed during a wait, so this reference is tested after every co_await
    // before a member is touched.
    Engine::Ref<DailyTaskChefPassOffer> alive(this);
    co_await Engine::NextFrame{};
    if (!alive) co_return;
    for (std::size_t k = 0; k < superPassAnimationObjct.size(); ++k) {
        if (k > 0) {
            // The wait grows with the index and adds to the earlier ones: with a step of 0.15 the
            // pictures start at 0, 0.15, 0.45 and 0.9 seconds.
            co_await Engine::WaitForSeconds(kAnimationStep * static_cast<double>(k));
            if (!alive) co_return;
        }
        AnimateObject(k, k + 1 == superPassAnimationObjct.size());
    }
}

void DailyTaskChefPassOffer::AnimateObject(std::size_t index, bool last) {
    Engine::GameObject* object = superPassAnimationObjct[index].get();
    // Each way out of this method runs closeAfter, so a missing last picture or a failed copy
    // still closes the popup.
    auto closeAfter = [close = Engine::BindTo(this, [this] { HideView(); }), last]() mutable {
        if (last) close();
    };
    if (!object) {
        closeAfter();
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(animationCopyTemplate, object->transform(), true);
    if (!copy) {
        closeAfter();
        return;
    }
    auto* picture = copy->GetComponent<Engine::Image>();
    if (const auto* source = object->GetComponent<Engine::Image>(); picture && source)
        picture->SetSprite(source->sprite());
    Engine::Transform* moving = copy->transform();
    moving->SetLocalPosition({0, 0, 0});
    // At scale zero the copy is active but not visible until the Scale tween below brings it to 1.
    moving->SetLocalScale({0, 0, 0});
    copy->SetActive(true);
    auto* group = copy->GetComponent<Engine::CanvasGroup>();
    if (group) group->SetAlpha(1.0f);
    Engine::Ref<Engine::GameObject> flying(copy);
    // Timeline in seconds: the copy jumps to y 60 at 0, grows until 0.1, punches until 0.25 while
    // rising to y 150 until 0.8, and fades from 0.5 to 0.85. The completion comes at the end of
    // the longest part, so a copy without a canvas group finishes at 0.8.
    Engine::SequenceHandle flight = Engine::Tweens::Sequence();
    flight.Append(Engine::Tweens::LocalMove(moving, {0, 60, 0}, 0.0f));
    flight.Append(Engine::Tweens::Scale(moving, 1.0f, 0.1f));
    flight.Append(Engine::Tweens::PunchScale(moving, {0.1f, 0.1f, 0.1f}, 0.15f, 2, 1.0f));
    flight.Join(Engine::Tweens::LocalMoveY(moving, 150.0f, 0.7f).SetEase(Engine::Ease::OutCubic));
    if (group) flight.Insert(0.5f, Engine::Tweens::Fade(group, 0.0f, 0.35f).SetEase(Engine::Ease::InExpo));
    flight.SetTarget(moving);
    flight.OnComplete([flying, closeAfter]() mutable {
        Engine::Destroy(flying);
        closeAfter();
    });
}

}  // namespace Orvyn::Feature::DailyTask
