#pragma once

#include <optional>

#include "content/orders/welcome_back/welcome_back_order_handler.h"
#include "persistence/gameplay/welcome_back_order_save_data.h"

namespace Orvyn::CoreGame::OrderSystem {

// The session batch: a batch of fixed size, again at the first board start a cool-down after
// the last one ended, and none in a session in which a day batch runs.
class WelcomeBackSessionOrderHandler : public WelcomeBackOrderHandler {
public:
    static constexpr const char* kOrderIdPrefix = "wcs_";
    static constexpr const char* kErrorOrderId = "wcs_error";

    // Once per board session.
    void Init() override;
    bool IsActiveAndUnlocked() const override;
    std::int32_t GetRemainingOrderCount() const override;
    ServeKind Kind() const override { return ServeKind::WelcomeBackSession; }
    // Loads the session record first when it is not loaded yet.
    bool HasActiveOrders();
    bool CanGiveSessionOrderThisSession() const { return _canGiveSessionOrderThisSession; }
    const std::optional<Persistence::WelcomeBackSessionOrderSaveData>& SaveDataRecord() const { return saveData; }

protected:
    bool CanCheckForNewOrders() const override;
    std::int32_t GetActiveOrderCountAtATime() const override;
    std::vector<OrderPlayerData>* ActiveOrders() override { return saveData ? &saveData->activeOrders : nullptr; }
    std::string GetOrderId() override;
    void SaveData() override;
    OrderPtr MakeOrder(const OrderData& data) override;
    void OnOrderServedInSave(const std::string& orderId) override;

private:
    void LoadData();
    void InitializeForNewBatch(std::int32_t emptySpaces);
    void StartCooldown();
    void HandleInitializationState();
    void HandlePostBatchCompletionState();
    void PrepareForNewBatch();
    Engine::DateTime GetNewSessionCooldownEndTime() const;

    std::optional<Persistence::WelcomeBackSessionOrderSaveData> saveData;
    bool _canGiveSessionOrderThisSession = false;
};

}  // namespace Orvyn::CoreGame::OrderSystem
