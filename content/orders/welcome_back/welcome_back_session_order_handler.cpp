/*
 * Runs the session batch from its save record: Init loads the record, shows saved orders again,
 * settles whether this session may give orders, and then asks for the missing ones. Each serve
 * raises the served count, and reaching the total starts the cool-down. Nearly every method reads
 * the optional save record, which stays empty until LoadData fills it.
 */
#include "content/orders/welcome_back/welcome_back_session_order_handler.h"

#include <algorithm>

#include "content/orders/welcome_back/welcome_back_day_order_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"

namespace Orvyn::CoreGame::OrderSystem {

void WelcomeBackSessionOrderHandler::Init() {
    // The flag is set only once the unlock check passes, so a call made while the orders are
    // locked leaves a later call free to initialise.
    if (isInitilized || !IsActiveAndUnlocked()) return;
    isInitilized = true;
    LoadData();
    if (saveData->HasActiveOrders()) GenerateOrders(saveData->activeOrders);
    // This must precede the completion check: a cool-down started here makes a finished batch wait
    // instead of being replaced at once.
    HandleInitializationState();
    if (saveData->totalOrder > 0 && saveData->orderServed >= saveData->totalOrder) HandlePostBatchCompletionState();
    SetupBatchServeTypes(saveData->boardEmptySpaceCount);
    currentBatchServeTypeIndex = 0;
    CheckForNewOrders();
}

bool WelcomeBackSessionOrderHandler::IsActiveAndUnlocked() const {
    const WelcomeBackOrderDataSO* asset = orderDataSO.get();
    return asset &&
           IsUnlocked(asset->isSessionOrderEnable, asset->sessionOrderUnlockLevel, asset->sessionOrderUnlockAtDay);
}

std::int32_t WelcomeBackSessionOrderHandler::GetRemainingOrderCount() const {
    if (!_canGiveSessionOrderThisSession || !IsActiveAndUnlocked() || !saveData || saveData->IsInCooldown(Now()))
        return 0;
    return std::max(0, saveData->totalOrder - saveData->orderServed);
}

bool WelcomeBackSessionOrderHandler::HasActiveOrders() {
    if (!saveData) LoadData();
    return saveData->HasActiveOrders();
}

bool WelcomeBackSessionOrderHandler::CanCheckForNewOrders() const {
    // A total below 1 sets no limit here; with a total of 3, checks stop once 3 are served.
    return _canGiveSessionOrderThisSession && IsActiveAndUnlocked() && saveData && !saveData->IsInCooldown(Now()) &&
           (saveData->totalOrder < 1 || saveData->orderServed < saveData->totalOrder);
}

std::int32_t WelcomeBackSessionOrderHandler::GetActiveOrderCountAtATime() const {
    return saveData ? saveData->GetOrderCountToGenerate() : 0;
}

std::string WelcomeBackSessionOrderHandler::GetOrderId() {
    if (!saveData) return kErrorOrderId;
    // The counter lives in the save record, so a new batch gives wcs_0, then wcs_1, and numbering
    // goes on after a reload.
    return kOrderIdPrefix + std::to_string(saveData->currentOrderId++);
}

void WelcomeBackSessionOrderHandler::SaveData() {
    if (auto* data = GamePlayData()) data->SaveWelcomeBackSessionOrderData(saveData);
}

OrderPtr WelcomeBackSessionOrderHandler::MakeOrder(const OrderData& data) {
    return std::make_shared<WelcomeBackSessionOrder>(data, this);
}

void WelcomeBackSessionOrderHandler::OnOrderServedInSave(const std::string& orderId) {
    if (!saveData) return;
    // Orders without an id never match. An id that matches nothing leaves the served count alone,
    // so a repeated call for one order counts once.
    const std::size_t removed = std::erase_if(saveData->activeOrders, [&](const OrderPlayerData& order) {
        return !order.orderId.empty() && order.orderId == orderId;
    });
    if (removed > 0) ++saveData->orderServed;
    if (saveData->totalOrder > 0 && saveData->orderServed >= saveData->totalOrder) StartCooldown();
}

void WelcomeBackSessionOrderHandler::LoadData() {
    const auto* data = GamePlayData();
    if (data && data->GetWelcomeBackSessionOrderData()) {
        // This is a working copy; changes reach the data manager only through SaveData.
        saveData = *data->GetWelcomeBackSessionOrderData();
        return;
    }
    saveData = Persistence::WelcomeBackSessionOrderSaveData{};
    // The fresh record must exist first, because this call writes into it. The -1 marks the
    // empty-cell count as unknown, so the serve types are set up from the live board.
    InitializeForNewBatch(-1);
    saveData->coolDownEndTime = Engine::DateTime::MinValue();
    SaveData();
}

// Leaves the cool-down end to the caller. Without an asset the batch falls back to 3 orders, 1 at
// a time.
void WelcomeBackSessionOrderHandler::InitializeForNewBatch(std::int32_t emptySpaces) {
    const WelcomeBackOrderConfig* config = orderDataSO ? &orderDataSO->GetSessionOrderConfig() : nullptr;
    saveData->activeOrderAtaTime = config ? config->numberOfActiveOrders : 1;
    saveData->totalOrder = config ? config->totalOrders : 3;
    saveData->orderServed = 0;
    saveData->currentOrderId = 0;
    saveData->boardEmptySpaceCount = emptySpaces;
    saveData->activeOrders.clear();
}

void WelcomeBackSessionOrderHandler::StartCooldown() { saveData->coolDownEndTime = GetNewSessionCooldownEndTime(); }

void WelcomeBackSessionOrderHandler::HandleInitializationState() {
    const auto* day = FindOne<WelcomeBackDayOrderHandler>();
    // Without a day handler that has loaded its data, nothing can hold the session batch back.
    if (!day || !day->HasLoadedData()) {
        _canGiveSessionOrderThisSession = true;
        return;
    }
    _canGiveSessionOrderThisSession = day->CanSessionOrderInitilize();
    // A running day batch holds the next session batch back by a whole cool-down.
    if (!_canGiveSessionOrderThisSession) StartCooldown();
}

void WelcomeBackSessionOrderHandler::HandlePostBatchCompletionState() {
    if (!saveData->IsInCooldown(Now())) {
        PrepareForNewBatch();
        return;
    }
    // A cool-down still running is restarted at full length: with 600 seconds set and 100 left,
    // the wait becomes 600 again.
    saveData->coolDownEndTime = GetNewSessionCooldownEndTime();
    SaveData();
}

void WelcomeBackSessionOrderHandler::PrepareForNewBatch() {
    InitializeForNewBatch(LiveEmptySpaceCount());
    saveData->coolDownEndTime = Engine::DateTime::MinValue();
    SaveData();
}

// Without an asset the length is 0, so the end is the current time.
Engine::DateTime WelcomeBackSessionOrderHandler::GetNewSessionCooldownEndTime() const {
    const std::int32_t seconds = orderDataSO ? orderDataSO->sessionCoolDownTimeInSeconds : 0;
    return Now().AddSeconds(seconds);
}

}  // namespace Orvyn::CoreGame::OrderSystem
