#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/orders/base_order_handler.h"
#include "content/orders/welcome_back/welcome_back_order_data_so.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/ref.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"

namespace Orvyn::Persistence {
class CoreGamePlayDataManager;
}
namespace Orvyn::Foundation {
class TimeHandler;
}

namespace Orvyn::CoreGame::OrderSystem {

// What the two welcome-back kinds share: which board items to ask for, the serve-type cycle,
// the pay of a serve (its leaf, never a level's progress; the events' extras hear the level
// manager's onServed) and the delayed refill of the batch after a serve.
class WelcomeBackOrderHandler : public BaseOrderHandler {
public:
    Engine::Ref<WelcomeBackOrderDataSO> orderDataSO;
    // Tests script the draws; the engine's generator otherwise.
    Engine::RandomSource* random = nullptr;

    // Generates and shows the orders the batch is missing.
    void CheckForNewOrders() override;
    // Pays and removes the order, saves, and schedules the next check. Reached from the level
    // manager's Serve, through the order's own serve.
    virtual void OnOrderServe(const std::string& orderId);
    virtual bool IsActiveAndUnlocked() const = 0;
    // The kind of the batch's serves, which the level manager's Serve is told.
    virtual ServeKind Kind() const = 0;
    virtual std::int32_t GetRemainingOrderCount() const = 0;

    // The orders the batch still misses, `count` at most; empty when nothing fits.
    std::vector<OrderPlayerData> TryGenerateOrders(std::int32_t count);
    OrderServeType GetOrderServeType();

protected:
    virtual bool CanCheckForNewOrders() const = 0;
    virtual std::int32_t GetActiveOrderCountAtATime() const = 0;
    virtual std::vector<OrderPlayerData>* ActiveOrders() = 0;
    virtual std::string GetOrderId() = 0;
    virtual void SaveData() = 0;
    // Builds the order of the handler's kind.
    virtual OrderPtr MakeOrder(const OrderData& data) = 0;
    // The save's part of a serve, after the base part paid and removed the order.
    virtual void OnOrderServedInSave(const std::string& orderId) = 0;

    void GenerateOrders(const std::vector<OrderPlayerData>& orders);
    void GenerateOrderView(const OrderPtr& order);
    // The cycle from the saved empty-cell count, or the live one when that is unknown.
    void SetupBatchServeTypes(std::int32_t savedEmptySpaces);
    std::int32_t LiveEmptySpaceCount() const;
    bool IsUnlocked(bool enabled, std::int32_t unlockLevel, std::int32_t unlockAtDay) const;

    Persistence::CoreGamePlayDataManager* GamePlayData() const;
    Foundation::TimeHandler* Time() const;
    static Engine::DateTime Now();
    Engine::RandomSource& Random() const { return random ? *random : Engine::Random::Source(); }

    std::optional<std::vector<OrderServeType>> currentBatchServeTypes;
    std::int32_t currentBatchServeTypeIndex = 0;
    bool isInitilized = false;

private:
    std::vector<std::string> FilterEligibleItemsForNewOrders(const std::vector<std::string>& items) const;
    std::vector<std::string> GetAllEligibleItemsForOrder(const std::vector<std::int32_t>& levels) const;
    std::vector<OrderPlayerData> GetOrderWithServableItem(std::int32_t count, std::vector<std::string>& candidates);
    std::vector<OrderPlayerData> GetOrderWithSourceItem(std::int32_t count, const std::vector<std::string>& items);
    OrderPlayerData CreateOrderData(std::vector<std::string> items);
    std::int32_t GetRandomCharacter();
    void PayServe(const BaseOrder& order) const;
    Engine::Routine DelayAndCheckForNewOrders(float seconds);
};

// The order of both kinds: serving it goes through its handler, which pays it.
class WelcomeBackOrder : public BaseOrder {
public:
    WelcomeBackOrder(OrderData data, WelcomeBackOrderHandler* handler) : BaseOrder(std::move(data)), _handler(handler) {}
    Orvyn::OrderType OrderType() const override { return Orvyn::OrderType::WelcomeBack; }
    void OrderServe() override;
    // Its handler's kind; the day's when the handler is gone.
    ServeKind Kind() const;

private:
    Engine::Ref<WelcomeBackOrderHandler> _handler;
};

class WelcomeBackDayOrder final : public WelcomeBackOrder {
public:
    using WelcomeBackOrder::WelcomeBackOrder;
};

class WelcomeBackSessionOrder final : public WelcomeBackOrder {
public:
    using WelcomeBackOrder::WelcomeBackOrder;
};

}  // namespace Orvyn::CoreGame::OrderSystem
