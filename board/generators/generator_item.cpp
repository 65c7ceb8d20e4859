#include "board/generators/generator_item.h"

#include <utility>

#include "board/generators/generator_services.h"
#include "board/generators/generator_support.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/guidance/timer.h"
#include "board/items/data/i_tutorial_running_check.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "persistence/connectivity/internet_checker.h"
#include "ui/guards/buffering_screen.h"
#include "ui/views/i_nudge_handler.h"

namespace Orvyn::CoreGame {

void GeneratorItem::BuildTemplate(Engine::GameObject& root, GeneratorItem& item) {
    item._timer = GeneratorSupport::AddClock(&root, GeneratorSupport::ClockEffects::ClosingAndEnergy);
}

void GeneratorItem::SetSprite() {
    BaseCoreItem::SetSprite();
    if (_maxTick) _maxTick->SetActive(BaseItemDataSO() && BaseItemDataSO()->IsMaxLevel());
}

// ---- The info bar and the recharge panel ----

void GeneratorItem::SetInfoView() {
    if (!ml()) return;
    if (CooldownSecondsLeft() > 0) {
        if (auto* bar = FindOne<ItemInfoView>()) bar->HideView();
        SetRechargeView();
        return;
    }
    BaseCoreItem::SetInfoView();
    const Foundation::RewardData* sellingCost = SellingCost();
    if (!sellingCost) return;
    GeneratorSupport::SetSellOrDeleteButton(*this, *sellingCost, StandsInMergeChain(),
                                            Engine::BindTo(this, [this] { OnSellItem(); }),
                                            Engine::BindTo(this, [this] { OnDeleteItem(); }));
}

void GeneratorItem::SetRechargeView() {
    auto* panel = FindOne<RechargePanelView>();
    if (!panel || !SellingCost()) return;
    panel->SetView(RechargeCurrency(), BaseItemDataSO()->itemId);
    panel->SetSkipButton(GetSkipCost(), Engine::BindTo(this, [this] { OnSkipButtonClick(); }));
    panel->StartTimerForActionText(static_cast<std::int32_t>(CooldownSecondsLeft()));
    if (OffersTutorialRecharge()) {
        if (auto* tutorials = FindOne<ITutorialManager>()) tutorials->ActiveTutorial(TutorialType::SourceCoolDown);
        const auto* running = FindOne<ITutorialRunningCheck>();
        if (running && running->IsTutorialRunning(TutorialType::SourceCoolDown)) {
            panel->SetTutorialFreeButton(Engine::BindTo(this, [this] { OnTutorialRecharge(); }));
            return;
        }
    }
    OfferAdvert(*panel);
}

void GeneratorItem::OfferAdvert(RechargePanelView& panel) {
    GeneratorServices services(*this);
    // Offered only while the allowance has an advert left, so the allowance is really used.
    if (OffersAdverts() && services.IsAdAvailable(AdLocation::SourceCooldown)) {
        services.Analytics().OnAdViewShown(kAdViewName);
        panel.SetAdButton(Engine::BindTo(this, [this] { OnAdButtonClick(); }));
    } else {
        panel.ActiveAdButtton(false);
    }
}

// ---- The advert ----

void GeneratorItem::OnAdButtonClick() {
    GeneratorServices(*this).Analytics().OnAdButtonClickCount(kAdViewName);
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    if (auto* nudge = FindOne<UI::INudgeHandler>()) nudge->DeActivateNudgeForceFully();
    auto show = Engine::BindTo(this, [this] {
        GeneratorServices services(*this);
        services.Adverts().ShowRewardAd(Engine::BindTo(this, [this] { OnAdCompleted(); }), Engine::BindTo(this, [this] {
                                            if (auto* screen = FindOne<UI::BufferingScreen>()) screen->HideView();
                                        }));
        services.Analytics().Source_Cooldown_Ad_Attempt(GeneratorSupport::ItemTypeName(ItemType()), ItemId());
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(show);
    else
        show();
}

void GeneratorItem::AdvertWatched() {
    if (auto* screen = FindOne<UI::BufferingScreen>()) screen->HideView();
    if (auto* nudge = FindOne<UI::INudgeHandler>()) nudge->DeActivateNudgeForceFully();
    GeneratorServices services(*this);
    services.Adverts().OnAdWatched(AdLocation::SourceCooldown);
    advertWatched_ = true;
    services.Analytics().Source_Cooldown_Ad_Success(GeneratorSupport::ItemTypeName(ItemType()), ItemId());
}

bool GeneratorItem::FocusBelongsToAdvert() { return std::exchange(advertWatched_, false); }

// ---- Life cycle ----

void GeneratorItem::OnEnable() {
    if (wasDisabled_) RefreshTimer();
}

void GeneratorItem::OnDisable() {
    wasDisabled_ = true;
    StopCooldownRoutine();
}

void GeneratorItem::OnApplicationPause(bool paused) {
    if (paused) fromPause_ = true;
}

void GeneratorItem::OnApplicationFocus(bool focused) {
    if (!focused || FocusBelongsToAdvert() || !fromPause_) return;
    fromPause_ = false;
    if (ResumeAfterPause() && GeneratorSupport::IsSelected(*this)) SetInfoView();
}

bool GeneratorItem::ResumeAfterPause() {
    StopCooldownRoutine();
    RefreshTimer();
    return true;
}

// ---- Sale, deletion, storage, drag ----

void GeneratorItem::OnSellItem() {
    if (const Foundation::RewardData* sellingCost = SellingCost())
        GeneratorSupport::RemoveForUndo(*this, *sellingCost, true, StandsInMergeChain());
}

void GeneratorItem::OnUndoSellItem() {
    if (const Foundation::RewardData* sellingCost = SellingCost()) GeneratorSupport::UndoSale(*this, *sellingCost);
}

void GeneratorItem::OnDeleteItem() { GeneratorSupport::RemoveForUndo(*this, {}, false, StandsInMergeChain()); }

void GeneratorItem::OnUndoDeleteItem() { GeneratorSupport::UndoDelete(*this); }

void GeneratorItem::OnEnterStorage() { storage_.OnEnterStorage(*this); }

void GeneratorItem::OnExitStorage() {
    storage_.OnExitStorage(*this);
    GeneratorItem::OnEndDrag();
}

void GeneratorItem::OnWrongDrop() { GeneratorSupport::WrongDrop(*this); }

void GeneratorItem::OnStartDrag() {
    if (!_timer) return;
    HideClockForDrag();
    _timer->ActiveCommanEnergyFx(false);
}

void GeneratorItem::OnEndDrag() {
    if (!_timer) return;
    if (IsReadyForTap())
        _timer->ActiveCommanEnergyFx(true);
    else
        ShowClockAfterDrag();
}

void GeneratorItem::HideClockForDrag() { _timer->gameObject()->SetActive(false); }

void GeneratorItem::ShowClockAfterDrag() { _timer->gameObject()->SetActive(true); }

}  // namespace Orvyn::CoreGame
