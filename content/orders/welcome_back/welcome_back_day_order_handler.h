#pragma once

#include <optional>

#include "content/orders/welcome_back/welcome_back_order_handler.h"
#include "persistence/gameplay/welcome_back_order_save_data.h"

namespace Orvyn::CoreGame::OrderSystem {

// The day batch: at the first board start of a new calendar day after at least a day away,
// a batch sized by the player's experience level and the days away; its orders show a few at
// a time until all are served.
class WelcomeBackDayOrderHandler : public WelcomeBackOrderHandler {
public:
    static constexpr const char* kOrderIdPrefix = "wcd_";

    // Once per board session.
    void Init() override;
    bool IsActiveAndUnlocked() const override;
    std::int32_t GetRemainingOrderCount() const override;
    ServeKind Kind() const override { return ServeKind::WelcomeBackDay; }
    // True before the day record is loaded or while no day batch runs.
    bool CanSessionOrderInitilize() const { return !saveData || !saveData->isActive; }
    bool HasLoadedData() const { return saveData.has_value(); }
    const std::optional<Persistence::WelcomeBackDayOrderSaveData>& SaveDataRecord() const { return saveData; }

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
    // A new day was reached: today's date is later than the last batch's.
    bool CanInitData() const;
    void ResetForNewBatch(std::int32_t emptySpaces);
    void ResetData();
    void SetAvailAbleOrderConfig();

    std::optional<Persistence::WelcomeBackDayOrderSaveData> saveData;
};

}  // namespace Orvyn::CoreGame::OrderSystem
