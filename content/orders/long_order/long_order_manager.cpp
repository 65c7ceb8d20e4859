#include "content/orders/long_order/long_order_manager.h"

#include <algorithm>
#include <limits>

#include "board/items/data/i_tutorial_running_check.h"
#include "content/orders/long_order/order_invite_icon.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "content/orders/long_order/story_services.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/tutorial/i_tutorial_step_setup.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::CoreGame {

namespace {

constexpr const char* kIncomeItemType = "Feature";
constexpr const char* kIncomeItemId = "Long Order";

}  // namespace

void LongOrderManager::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kLongOrderManagerInitialize,
                                 [this](const CoreGame::FanOutContext&) { Initialize(); });
}

// ---- Start ----

void LongOrderManager::Initialize() {
    if (IsLocked()) return;
    currentOrderIndex = -1;
    if (HasValidCurrentOrder())
        SetCurrentOrderData(playerData.currentOrderIndex);
    else if (!TryToPickNextOrder())
        return;
    InitOrderIcon();
}

bool LongOrderManager::TryToPickNextOrder() {
    const std::int32_t next = playerData.servedOrderIndex + 1;
    if (next >= 0 && next < ChainLength() &&
        CoreLevel() >= longOrdersConfigData->longOrderConfigDatas[static_cast<std::size_t>(next)].unlockAt) {
        playerData.currentOrderIndex = next;
        playerData.isRequestAccepted = false;
        SetCurrentOrderData(next);
        SaveData();
        return true;
    }
    CloseSystem();
    return false;
}

void LongOrderManager::SetCurrentOrderData(std::int32_t index) {
    currentOrderIndex = index >= 0 && index < ChainLength() ? index : -1;
}

void LongOrderManager::InitOrderIcon() {
    const OrderSystem::LongOrderConfigData* current = CurrentOrderData();
    if (!current || playerData.isRequestAccepted) return;
    if (orderInviteIcon) {
        orderInviteIcon->SetView(current->orderIconCharacterId, current->orderIconCharacterExpression);
        orderInviteIcon->ShowIcon();
    }
    auto* tutorials = FindOne<ITutorialManager>();
    if (tutorials && tutorials->IsTutorialCompleted(TutorialType::LongOrder2)) return;
    auto* popups = FindOne<Persistence::IAutoPopupHandler>();
    if (!popups || !orderRequestStartView) return;
    // The queue counts the entry as an open popup until the view it names closes. The tutorial
    // leads the player to that view from the icon; when it cannot run, the view opens at once,
    // or it would hold every later popup.
    popups->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(orderRequestStartView.get()),
                               Engine::BindTo(this, [this] {
                                   CheckForTutorial();
                                   auto* running = FindOne<ITutorialRunningCheck>();
                                   if (running && running->IsTutorialRunning(TutorialType::LongOrder)) return;
                                   if (orderRequestStartView) orderRequestStartView->ShowView();
                               }));
}

void LongOrderManager::CheckForTutorial() {
    Engine::Log::Info("Long Order Tutorial Start");
    if (auto* steps = FindOne<ITutorialStepSetup>())
        steps->SetStepTarget(TutorialType::LongOrder, 0, orderInviteIcon ? orderInviteIcon->transform() : nullptr);
    if (auto* tutorials = FindOne<ITutorialManager>()) tutorials->ActiveTutorial(TutorialType::LongOrder);
}

// ---- Queries ----

bool LongOrderManager::IsLocked() const { return CoreLevel() < unlockAt; }

bool LongOrderManager::HasValidCurrentOrder() const {
    return playerData.currentOrderIndex >= 0 && playerData.currentOrderIndex < ChainLength();
}

bool LongOrderManager::IsLongOrderAvailable() const {
    return playerData.isRequestAccepted && CurrentOrderData() && !IsLocked();
}

const OrderSystem::LongOrderConfigData* LongOrderManager::CurrentOrderData() const {
    if (currentOrderIndex < 0 || currentOrderIndex >= ChainLength()) return nullptr;
    return &longOrdersConfigData->longOrderConfigDatas[static_cast<std::size_t>(currentOrderIndex)];
}

// ---- Commands ----

void LongOrderManager::AcceptOrderRequest() {
    const OrderSystem::LongOrderConfigData* current = CurrentOrderData();
    if (!current || playerData.isRequestAccepted) {
        // A second tap on the start button must not pay the unlock reward twice.
        Engine::Log::Warning("LongOrderManager: no long order waits to be accepted");
        return;
    }
    if (auto* analytics = FindOne<ILongOrderAnalyticsHandler>())
        analytics->Long_Order_Accepted(playerData.currentOrderIndex, CoreLevel());
    playerData.isRequestAccepted = true;
    if (orderInviteIcon) orderInviteIcon->HideIcon();
    Grant(current->unlockReward, false);
    SaveData();
}

void LongOrderManager::ServeCurrentOrder() {
    if (!CurrentOrderData()) {
        Engine::Log::Warning("LongOrderManager: no long order is current; nothing is served");
        return;
    }
    playerData.servedOrderIndex = playerData.currentOrderIndex;
    if (auto* analytics = FindOne<ILongOrderAnalyticsHandler>())
        analytics->Long_Order_Served(playerData.servedOrderIndex, CoreLevel());
    GiveCurrentOrderReward();
    CloseSystem();
    SaveData();
}

void LongOrderManager::GiveCurrentOrderReward() const {
    if (const OrderSystem::LongOrderConfigData* current = CurrentOrderData())
        for (const Foundation::RewardData& reward : current->orderData.rewardDatas) Grant(reward, true);
}

void LongOrderManager::CloseSystem() {
    playerData.isRequestAccepted = false;
    playerData.currentOrderIndex = -1;
    currentOrderIndex = -1;
}

void LongOrderManager::ShowPictureView(const std::string& pictureId, NeighbourAction action) {
    if (pictureId.empty()) {
        CompleteAtOnce(action);
        return;
    }
    auto* pictures = FindOne<IPictureViews>();
    if (!pictures) {
        Engine::Log::Warning("LongOrderManager: no story pictures; \"" + pictureId + "\" is not shown");
        CompleteAtOnce(action);
        return;
    }
    pictures->ShowPictureView(pictureId, pictureParent.get(), std::move(action));
}

void LongOrderManager::Grant(const Foundation::RewardData& reward, bool canUIUpdate) const {
    if (reward.rewardId.stringId.empty() || reward.quantity <= 0) return;
    auto* store = FindOne<Persistence::RewardDataManager>();
    if (!store) {
        Engine::Log::Error("LongOrderManager: no reward store; " + reward.rewardId.stringId + " is not granted");
        return;
    }
    store->AddRewardValue(reward, canUIUpdate, Persistence::CurrencyEarnType::FreeEarn);
    if (store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
            analytics->ResourceEvent_Source(reward, kIncomeItemType, kIncomeItemId);
}

std::int32_t LongOrderManager::ChainLength() const {
    return longOrdersConfigData ? static_cast<std::int32_t>(longOrdersConfigData->longOrderConfigDatas.size()) : 0;
}

std::int32_t LongOrderManager::CoreLevel() const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    return level ? level->CurrentCoreGameLevel() : 0;
}

// ---- Save contract ----

std::string LongOrderManager::GetSaveData() { return Engine::FullJson::ToJson(playerData); }

bool LongOrderManager::SetSaveData(const std::string& data) {
    Engine::Log::Info("SetSaveData: " + data);
    if (data.empty()) {
        ApplyDefaultData();
        return true;
    }
    if (!ReadPlayerData(data)) {
        Engine::Log::Error("LongOrderManager: the long-order record cannot be read; the chain starts over");
        ApplyDefaultData();
        return false;
    }
    SaveData();
    return true;
}

bool LongOrderManager::SetCloudSyncData(const std::string& cloudSyncData) { return ReadPlayerData(cloudSyncData); }

void LongOrderManager::SetLegacySyncData(const std::string& legacySyncData) {
    if (ReadPlayerData(legacySyncData)) SaveData();
}

bool LongOrderManager::ReadPlayerData(const std::string& data) {
    std::optional<OrderSystem::LongOrderPlayerData> read = Engine::FullJson::FromJson<OrderSystem::LongOrderPlayerData>(data);
    if (!read) return false;
    // An index outside the chain names no entry: it is held within -1 (none) and the chain's
    // length (every entry served).
    const std::int32_t length = ChainLength();
    const std::int32_t highest = length > 0 ? length : std::numeric_limits<std::int32_t>::max();
    for (std::int32_t* index : {&read->servedOrderIndex, &read->currentOrderIndex}) {
        const std::int32_t held = std::clamp(*index, -1, highest);
        if (held == *index) continue;
        Engine::Log::Warning("LongOrderManager: the saved order index " + std::to_string(*index) +
                             " is outside the chain; it is read as " + std::to_string(held));
        *index = held;
    }
    playerData = *read;
    return true;
}

void LongOrderManager::ApplyDefaultData() {
    Engine::Log::Info("ApplyDefaultData");
    playerData = OrderSystem::LongOrderPlayerData{};
    currentOrderIndex = -1;
}

bool LongOrderManager::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

}  // namespace Orvyn::CoreGame
