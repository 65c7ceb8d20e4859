/*
 * Runs the day batch of welcome-back orders on top of the shared handler. Init loads the record
 * and then either starts a new batch or rebuilds the saved orders; open session orders rule out a
 * new batch and end Init before the check for new orders. The batch lives in one saved record,
 * which the base class reaches through the overrides when it makes or serves orders. Changes to
 * that record reach the data manager through SaveData, so a save has to follow them.
 */
#include "content/orders/welcome_back/welcome_back_day_order_handler.h"

#include <algorithm>

#include "content/orders/welcome_back/welcome_back_session_order_handler.h"
#include "foundation/time/time_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame::OrderSystem {

void WelcomeBackDayOrderHandler::Init() {
    // The flag is set past the unlock check, so a call made while the orders are locked does not
    // use up the one start.
    if (isInitilized || !IsActiveAndUnlocked()) return;
    isInitilized = true;
    // Gives saveData a value, which CanInitData and the reset methods read without a check.
    LoadData();
    // Open session orders keep today's day batch away; the day counts as checked.
    auto* session = FindOne<WelcomeBackSessionOrderHandler>();
    const bool sessionOrdersOpen = session && session->HasActiveOrders();
    if (!sessionOrdersOpen && CanInitData()) {
        // A new batch clears the saved orders of the last one, so they are not built either:
        // shown without a record they would vanish at the next start, count as serves of the
        // new batch and share its ids.
        ResetForNewBatch(LiveEmptySpaceCount());
        SetAvailAbleOrderConfig();
        // The cycle is chosen from the count ResetForNewBatch has just stored, then started at its
        // first type.
        SetupBatchServeTypes(saveData->boardEmptySpaceCount);
        currentBatchServeTypeIndex = 0;
        SaveData();
    } else {
        // The cycle is set up with a new batch only: a batch running since an earlier start
        // goes on with board-only orders.
        if (saveData->HasActiveOrders()) GenerateOrders(saveData->activeOrders);
    }
    if (sessionOrdersOpen) {
        // Today's date here makes CanInitData false for sessions begun today, even once the
        // session orders are served.
        saveData->lastInitTime = Now();
        SaveData();
        return;
    }
    CheckForNewOrders();
}

bool WelcomeBackDayOrderHandler::IsActiveAndUnlocked() const {
    const WelcomeBackOrderDataSO* asset = orderDataSO.get();
    return asset && IsUnlocked(asset->isDayOrderEnable, asset->dayOrderUnlockLevel, asset->dayOrderUnlockAtDay);
}

std::int32_t WelcomeBackDayOrderHandler::GetRemainingOrderCount() const {
    if (!IsActiveAndUnlocked() || !saveData || !saveData->isActive) return 0;
    return std::max(0, saveData->totalOrder - saveData->orderServed);
}

bool WelcomeBackDayOrderHandler::CanCheckForNewOrders() const {
    return IsActiveAndUnlocked() && saveData && saveData->isActive;
}

std::int32_t WelcomeBackDayOrderHandler::GetActiveOrderCountAtATime() const {
    return saveData ? saveData->GetOrderCountToGenerate() : 0;
}

std::string WelcomeBackDayOrderHandler::GetOrderId() {
    if (!saveData) return std::string(kOrderIdPrefix) + "error";
    // The first order after a reset is wcd_0, the next wcd_1. The counter is part of the record,
    // so without a save after this call the ids would repeat at the next start.
    return kOrderIdPrefix + std::to_string(saveData->currentOrderId++);
}

void WelcomeBackDayOrderHandler::SaveData() {
    if (auto* data = GamePlayData()) data->SaveWelcomeBackDayOrderData(saveData);
}

OrderPtr WelcomeBackDayOrderHandler::MakeOrder(const OrderData& data) {
    return std::make_shared<WelcomeBackDayOrder>(data, this);
}

void WelcomeBackDayOrderHandler::OnOrderServedInSave(const std::string& orderId) {
    if (!saveData) return;
    std::erase_if(saveData->activeOrders, [&](const OrderPlayerData& order) { return order.orderId == orderId; });
    ++saveData->orderServed;
    // With totalOrder 6, the sixth serve makes the counts equal and ends the batch: isActive turns
    // false, so the delayed check of the base makes no more orders.
    if (saveData->totalOrder == saveData->orderServed) ResetData();
}

void WelcomeBackDayOrderHandler::LoadData() {
    const auto* data = GamePlayData();
    saveData = data && data->GetWelcomeBackDayOrderData() ? *data->GetWelcomeBackDayOrderData()
                                                          : Persistence::WelcomeBackDayOrderSaveData{};
}

bool WelcomeBackDayOrderHandler::CanInitData() const {
    if (saveData->lastInitTime == Engine::DateTime::MinValue()) return true;
    const auto* time = Time();
    // Dates are compared, not hours: a last batch at 23:50 and a session start at 00:10 the next
    // day is enough, while a session begun before midnight still counts as the old day.
    return time && time->GetSessionStartTime().Date() > saveData->lastInitTime.Date();
}

void WelcomeBackDayOrderHandler::ResetForNewBatch(std::int32_t emptySpaces) {
    ResetData();
    saveData->boardEmptySpaceCount = emptySpaces;
}

void WelcomeBackDayOrderHandler::ResetData() {
    saveData->lastInitTime = Now();
    saveData->nextServeType = OrderServeType::InstantServe;
    saveData->currentOrderId = 0;
    saveData->orderServed = 0;
    saveData->isActive = false;
    saveData->activeOrders.clear();
}

void WelcomeBackDayOrderHandler::SetAvailAbleOrderConfig() {
    const auto* time = Time();
    auto* store = FindOne<Persistence::RewardDataManager>();
    if (!time || !store || !orderDataSO) return;
    const std::int32_t days = WelcomeBackOrderDataSO::GetOfflineDayCount(Now(), time->LastGameStartTime);
    const std::optional<WelcomeBackOrderConfig> config =
        orderDataSO->IsDayServeOrderAvailable(days, days == 0 ? 0 : store->GetRewardValue("XP Level"));
    // isActive stays false from the reset, so the day passes without a batch.
    if (!config) return;
    saveData->isActive = true;
    saveData->activeOrderAtaTime = config->numberOfActiveOrders;
    saveData->totalOrder = config->totalOrders;
}

}  // namespace Orvyn::CoreGame::OrderSystem
