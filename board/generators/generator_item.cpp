/*
 * Drives what generators do alike, with each kind supplying its cooldown, price and currency
 * through virtual hooks. Selecting a generator enters at SetInfoView, which looks at the remaining
 * cooldown and hands over either to the bar with its sell or delete button or to the recharge
 * panel with its skip, tutorial and advert offers. The buttons call back into this item, and the
 * callbacks end in a store request, a removal or an advert. Three flags carry state between engine
 * events: one for a past disable, one for a pause and one for a watched advert. Scene services are
 * looked up at the moment of use, and a missing one usually drops only its own step.
 */
#include "board/generators/generator_item.h"

#include <utility>

#include "board/animation/item_spawn_animation.h"
#include "board/generators/generator_services.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/i_board_item_animations.h"
#include "board/grid/item_handler.h"
#include "board/guidance/clock_template.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/guidance/timer.h"
#include "board/input/i_merge_hint_blinker.h"
#include "board/items/common_analytics_constants.h"
#include "board/items/data/i_tutorial_running_check.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/item_clock.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/shop/i_shop_view.h"
#include "engine/core/bind_to.h"
#include "engine/scene/destroy.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/guards/buffering_screen.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/sound/sound_handler.h"
#include "ui/views/i_nudge_handler.h"

namespace Orvyn::CoreGame {

namespace {

constexpr int kSellIconCount = 2;
constexpr float kSellIconSpread = 0.5f;

}  // namespace

void GeneratorItem::BuildTemplate(Engine::GameObject& root, GeneratorItem& item) {
    item._timer = ClockTemplate::Add(&root, ClockTemplate::Effects::ClosingAndEnergy);
}

void GeneratorItem::SetSprite() {
    BaseCoreItem::SetSprite();
    // A missing definition hides the tick, the same as a level below the maximum.
    if (_maxTick) _maxTick->SetActive(BaseItemDataSO() && BaseItemDataSO()->IsMaxLevel());
}

// ---- The info bar and the recharge panel ----

void GeneratorItem::SetInfoView() {
    if (!ml()) return;
    // The early return keeps the sell and delete buttons out of reach while the cooldown runs. Any
    // fraction above 0 counts, so 0.4 seconds left still opens the panel.
    if (CooldownSecondsLeft() > 0) {
        if (auto* bar = FindOne<ItemInfoView>()) bar->HideView();
        SetRechargeView();
        return;
    }
    BaseCoreItem::SetInfoView();
    // A kind without a definition returns null here and gets a bar without either button being
    // set.
    if (const Foundation::RewardData* sellingCost = SellingCost()) SetSellOrDeleteButton(*sellingCost);
}

void GeneratorItem::SetSellOrDeleteButton(const Foundation::RewardData& sellingCost) {
    auto* bar = FindOne<ItemInfoView>();
    const auto* asset = BaseItemDataSO();
    if (!bar || !asset) return;
    // A kind outside a merge chain skips this check and gets its button at once. For the others a
    // missing registry counts as finding no higher item, so no button is offered.
    if (StandsInMergeChain()) {
        const auto* registry = FindOne<ItemHandler>();
        if (!registry || !registry->CheckIsHigherItemOfChainOnGrid(this)) return;
    }
    if (asset->isDeletable)
        bar->SetDeleteButton(Engine::BindTo(this, [this] { OnDeleteItem(); }));
    else
        bar->SetSellButton(sellingCost, Engine::BindTo(this, [this] { OnSellItem(); }));
}

void GeneratorItem::SetRechargeView() {
    auto* panel = FindOne<RechargePanelView>();
    // The null price also stands for a missing definition, which is why this return must come
    // before itemId is read through BaseItemDataSO().
    if (!panel || !SellingCost()) return;
    panel->SetView(RechargeCurrency(), BaseItemDataSO()->itemId);
    RefreshSkipButton();
    // The cast drops the fraction: with 59.9 seconds left the panel counts from 59.
    panel->StartTimerForActionText(static_cast<std::int32_t>(CooldownSecondsLeft()));
    // The tutorial is started first and then asked whether it really runs. Only a running one
    // gives the free button and returns, so the advert is not offered beside it; otherwise the
    // code falls through to the advert.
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
        // The panel is found in the scene and not owned by this generator, so the button is
        // switched off explicitly instead of being left in the state it had.
        panel.ActiveAdButtton(false);
    }
}

// ---- The advert ----

void GeneratorItem::OnAdButtonClick() {
    GeneratorServices(*this).Analytics().OnAdButtonClickCount(kAdViewName);
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    if (auto* nudge = FindOne<UI::INudgeHandler>()) nudge->DeActivateNudgeForceFully();
    // Wrapped as a callback because the internet checker decides when to run it. Without a checker
    // it runs straight away.
    auto show = Engine::BindTo(this, [this] {
        GeneratorServices services(*this);
        // The buffering screen is already up by now, so a failed advert, or a scene without
        // adverts, has to take it down or it would stay over the board.
        auto failed = Engine::BindTo(this, [this] {
            if (auto* screen = FindOne<UI::BufferingScreen>()) screen->HideView();
        });
        if (IGeneratorAdverts* adverts = services.Adverts())
            adverts->ShowRewardAd(Engine::BindTo(this, [this] { OnAdCompleted(); }), failed);
        else
            failed();
        services.Analytics().Source_Cooldown_Ad_Attempt(ItemTypeName(ItemType()), ItemId());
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
    if (IGeneratorAdverts* adverts = services.Adverts()) adverts->OnAdWatched(AdLocation::SourceCooldown);
    // Stays set until the next gained focus reads it through FocusBelongsToAdvert.
    advertWatched_ = true;
    services.Analytics().Source_Cooldown_Ad_Success(ItemTypeName(ItemType()), ItemId());
}

// Reading also clears the flag, so one watched advert exempts one focus event and no more.
bool GeneratorItem::FocusBelongsToAdvert() { return std::exchange(advertWatched_, false); }

// ---- Life cycle ----

void GeneratorItem::OnEnable() {
    // The first enable does nothing here. After the first disable the flag stays set, so each
    // later enable works the cooldown out again.
    if (wasDisabled_) RefreshTimer();
}

void GeneratorItem::OnDisable() {
    wasDisabled_ = true;
    StopCooldownRoutine();
}

void GeneratorItem::OnApplicationPause(bool paused) {
    // Only the start of a pause is noted; the flag is cleared by the focus that handles it, not by
    // the end of the pause.
    if (paused) fromPause_ = true;
}

void GeneratorItem::OnApplicationFocus(bool focused) {
    // The order of the tests matters. A lost focus returns before FocusBelongsToAdvert, so it
    // cannot use up the advert's flag. The advert's own focus returns before fromPause_ is
    // cleared, so a pause noted during the advert is handled by the next gained focus.
    if (!focused || FocusBelongsToAdvert() || !fromPause_) return;
    fromPause_ = false;
    // The timer is refreshed for unselected generators too, and before SetInfoView, which chooses
    // between bar and panel by the refreshed cooldown.
    if (ResumeAfterPause() && IsSelected()) SetInfoView();
}

bool GeneratorItem::ResumeAfterPause() {
    // The old routine is stopped first, so it does not run on beside whatever RefreshTimer sets
    // up.
    StopCooldownRoutine();
    RefreshTimer();
    return true;
}

// ---- Sale, deletion, storage, drag ----

void GeneratorItem::OnSellItem() {
    if (const Foundation::RewardData* sellingCost = SellingCost()) RemoveForUndo(*sellingCost, true);
}

void GeneratorItem::OnUndoSellItem() {
    if (const Foundation::RewardData* sellingCost = SellingCost()) ComeBackForUndo(sellingCost);
}

// The empty price is only a filler: RemoveForUndo reads it in the sold branches alone.
void GeneratorItem::OnDeleteItem() { RemoveForUndo({}, false); }

void GeneratorItem::OnUndoDeleteItem() { ComeBackForUndo(nullptr); }

// Shared by sale and deletion. The undo record is made first, while the item still has its cell;
// then come the payout for a sale, the reset of the cell, the save, and last the destruction of
// the object.
void GeneratorItem::RemoveForUndo(const Foundation::RewardData& sellingCost, bool sold) {
    if (StandsInMergeChain())
        if (auto* hints = FindOne<IMergeHintBlinker>()) hints->StopBlinkItems();
    Cell* cell = MyBoardCell();
    if (auto* board = Require<BoardManager>()) {
        if (sold)
            board->SetRemoveItemCellData(cell, sellingCost);
        else
            board->SetRemoveItemCellData(cell);
    }
    if (auto* spawns = FindOne<ItemSpawnAnimation>()) spawns->StopAllAnimation();
    // Only a sale reports income, plays the currency flight and adds the price to the store.
    // ComeBackForUndo mirrors the report and the payment.
    if (sold) {
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
            analytics->ResourceEvent_Source(sellingCost, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                            CommonAnalyticsConstants::SELL_ITEM);
        if (auto* flights = FindOne<UI::FxItemFactory>())
            flights->PlayCurrencyCollectAnimationFromCore(sellingCost.rewardId, transform()->position(), kSellIconCount,
                                                          kSellIconSpread, nullptr, nullptr);
        if (auto* rewards = FindOne<Persistence::RewardDataManager>())
            rewards->AddRewardValue(sellingCost, false, Persistence::CurrencyEarnType::FreeEarn);
    }
    if (auto* frame = FindOne<IItemFrameHandler>()) frame->HideFrame();
    if (cell) cell->SetGreenBG(false);
    // The reset comes before the save, so the board is written after the item has let go of its
    // cell.
    ResetCell();
    SaveBoard();
    if (auto* registry = FindOne<ItemHandler>()) registry->RemoveItem(this);
    // Looked up before Destroy because the lookup goes through this item. The call itself waits
    // until the registry has dropped the item, so the orders are updated without it.
    auto* orders = FindOne<IGameOrderHandler>();
    Engine::Destroy(gameObject());
    if (orders) orders->OnServableItemUpdate();
}

void GeneratorItem::ComeBackForUndo(const Foundation::RewardData* sellingCost) {
    static PlaceholderBoardItemAnimations placeholder;
    IBoardItemAnimations* animations = FindOne<IBoardItemAnimations>();
    (animations ? *animations : placeholder).PlaySpawn(this, nullptr);
    SaveItemAndBoard();
    // Null means a deletion is being undone: nothing was paid out, so nothing is taken back.
    if (!sellingCost) return;
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(*sellingCost, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                      CommonAnalyticsConstants::UNDO_ITEM);
    if (auto* rewards = FindOne<Persistence::RewardDataManager>())
        rewards->SubtractRewardValue(sellingCost->rewardId.stringId, sellingCost->quantity, true);
}

void GeneratorItem::OnEnterStorage() { storage_.OnEnterStorage(*this); }

void GeneratorItem::OnExitStorage() {
    storage_.OnExitStorage(*this);
    // The qualified call runs this class's version even when a kind overrides OnEndDrag.
    GeneratorItem::OnEndDrag();
}

void GeneratorItem::OnWrongDrop() { ReturnAfterWrongDrop(); }

void GeneratorItem::OnStartDrag() {
    if (!_timer) return;
    HideClockForDrag();
    // Both the clock and the energy effect are off during the drag; OnEndDrag brings back one of
    // the two.
    _timer->ActiveCommanEnergyFx(false);
}

void GeneratorItem::OnEndDrag() {
    if (!_timer) return;
    if (IsReadyForTap())
        _timer->ActiveCommanEnergyFx(true);
    else
        ShowClockAfterDrag();
}

// Reads _timer without a test. The drag methods check it first, and any other caller must do the
// same.
void GeneratorItem::HideClockForDrag() { _timer->gameObject()->SetActive(false); }

void GeneratorItem::ShowClockAfterDrag() { _timer->gameObject()->SetActive(true); }

// ---- The parts of a tap ----

bool GeneratorItem::RefuseWhenBoardFull() {
    auto* board = Require<BoardManager>();
    // A missing board counts as a refusal, so the tap stops, but without toast or shake.
    if (!board) return true;
    if (board->IsEmptyCellAvailable()) return false;
    Toast(UI::MessageType::GridFull);
    board->ShowBoardFullShakeAnimation();
    return true;
}

bool GeneratorItem::SpendEnergy(std::int32_t cost) { return GeneratorServices(*this).Energy().SpendEnergy(cost); }

void GeneratorItem::RaiseSpawnByEnergy(std::int32_t cost, Cell* cell) const {
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    if (!tasks) return;
    Foundation::SpawnItemByEnergyTriggerData data;
    data.value = cost;
    data.energySpendCell = cell;
    tasks->InvokeAction(Foundation::TaskID::ItemSpawnByEnergy, data);
}

void GeneratorItem::PlaySpawnSound() {
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ItemSpawn);
}

void GeneratorItem::DropNearby(const std::string& itemId, SpawnTracking tracking) {
    if (auto* board = Require<BoardManager>())
        board->Spawn(itemId, MyBoardCell(), SpawnSource::Generator, ItemType::None, BoardManager::BoardWrite::ByCaller,
                     tracking);
}

bool GeneratorItem::IsTutorialRunning(Tutorials::TutorialType type) const {
    const auto* tutorials = ml() ? FindOne<ITutorialRunningCheck>() : nullptr;
    return tutorials && tutorials->IsTutorialRunning(type);
}

// ---- The recharge panel's skip ----

void GeneratorItem::OnSkipButtonClick() {
    // Read once and captured by value, so the price charged is also the price reported, even if
    // the cost of a skip has changed by the time the answer runs.
    const Foundation::RewardData price = GetSkipCost();
    PaySkip(price, Engine::BindTo(this, [this, price](bool paid) {
                if (!paid) {
                    RecordSkipShopOpen();
                    return;
                }
                ReportSkipSink(price);
                GeneratorServices(*this).Analytics().Source_Cooldown_Gem_Spent(ItemTypeName(ItemType()), ItemId());
                EndCooldownBySkip();
            }));
    // Saved after the request, so a paid skip answered within PaySkip is stored with its cooldown
    // already ended.
    SaveItemAndBoard();
}

void GeneratorItem::RefreshSkipButton() {
    // The price is worked out anew on each call, so this must be called again whenever the
    // cooldown is cut.
    if (auto* panel = FindOne<RechargePanelView>())
        panel->SetSkipButton(GetSkipCost(), Engine::BindTo(this, [this] { OnSkipButtonClick(); }));
}

void GeneratorItem::PaySkip(const Foundation::RewardData& price, std::function<void(bool)> answer) {
    auto* rewards = Require<Persistence::RewardDataManager>();
    if (!rewards) {
        // Without a store the caller still gets its answer, a refusal, and takes the same path as
        // for a price the player cannot pay.
        if (answer) answer(false);
        return;
    }
    rewards->SubtractRewardValue(price.rewardId.stringId, price.quantity, true, answer);
}

void GeneratorItem::RecordSkipShopOpen() {
    if (auto* shop = FindOne<IShopView>()) shop->TriggerShopOpenEvent(CommonAnalyticsConstants::COOLDOWN_SKIP_SOURCE);
}

void GeneratorItem::ReportSkipSink(const Foundation::RewardData& price) {
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(price, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                      CommonAnalyticsConstants::RECHARGE_SOURCE);
}

}  // namespace Orvyn::CoreGame
