#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "persistence/gameplay/order_player_data.h"

namespace Orvyn::Persistence {

// How a welcome-back order picks its items: all from the board, or about half from the board
// and the rest easy items to make.
enum class OrderServeType : std::int32_t {
    InstantServe = 0,
    EasyServe = 1,
};

// The day batch of welcome-back orders: at most one a calendar day.
struct WelcomeBackDayOrderSaveData {
    bool isActive = false;
    // When a batch was last set up, finished or skipped; the minimum value means never.
    Engine::DateTime lastInitTime;
    OrderServeType nextServeType = OrderServeType::InstantServe;
    std::int32_t currentOrderId = 0;
    std::int32_t activeOrderAtaTime = 0;
    std::int32_t totalOrder = 0;
    std::int32_t orderServed = 0;
    std::vector<OrderPlayerData> activeOrders;
    // Empty board cells when the batch began; -1 when unknown.
    std::int32_t boardEmptySpaceCount = -1;

    bool HasActiveOrders() const { return isActive && totalOrder != orderServed && !activeOrders.empty(); }
    bool IsAllOrderComplete() const { return totalOrder == orderServed; }
    std::int32_t GetOrderCountToGenerate() const {
        const auto active = static_cast<std::int32_t>(activeOrders.size());
        if (active >= activeOrderAtaTime || totalOrder == orderServed) return 0;
        return std::max(0, std::min(activeOrderAtaTime - active, totalOrder - orderServed - active));
    }
};

MZ_JSON_RECORD(WelcomeBackDayOrderSaveData, isActive, lastInitTime, nextServeType, currentOrderId, activeOrderAtaTime,
               totalOrder, orderServed, activeOrders, boardEmptySpaceCount)

// The session batch of welcome-back orders: a fixed size, again after a cool-down.
struct WelcomeBackSessionOrderSaveData {
    std::int32_t activeOrderAtaTime = 0;
    std::int32_t totalOrder = 0;
    std::vector<OrderPlayerData> activeOrders;
    std::int32_t orderServed = 0;
    std::int32_t currentOrderId = 0;
    OrderServeType lastServeType = OrderServeType::InstantServe;
    // The end of the cool-down; the minimum value means none.
    Engine::DateTime coolDownEndTime;
    std::int32_t boardEmptySpaceCount = -1;

    bool HasActiveOrders() const { return !activeOrders.empty(); }
    bool IsAllOrderComplete() const { return totalOrder >= 1 && orderServed >= totalOrder; }
    bool IsInCooldown(Engine::DateTime now) const {
        return coolDownEndTime != Engine::DateTime::MinValue() && coolDownEndTime > now;
    }
    std::int32_t GetOrderCountToGenerate() const {
        if (IsAllOrderComplete()) return 0;
        const auto active = static_cast<std::int32_t>(activeOrders.size());
        const std::int32_t room = activeOrderAtaTime - active;
        const std::int32_t left = totalOrder - (orderServed + active);
        return room > 0 && left > 0 ? std::min(room, left) : 0;
    }
};

MZ_JSON_RECORD(WelcomeBackSessionOrderSaveData, activeOrderAtaTime, totalOrder, activeOrders, orderServed,
               currentOrderId, lastServeType, coolDownEndTime, boardEmptySpaceCount)

// A feature's record inside the board's record. One that does not read is dropped with a log
// line, so a damaged batch never costs the player the board and level saved beside it.
template <class T>
struct TolerantPart {
    std::optional<T> value;
};

}  // namespace Orvyn::Persistence

namespace Engine {

template <class T>
struct FullJsonAdapter<Orvyn::Persistence::TolerantPart<T>> {
    static Engine::JsonDetail::Json Write(const Orvyn::Persistence::TolerantPart<T>& part) {
        return part.value ? FullJson::ToValue(*part.value) : Engine::JsonDetail::Json(nullptr);
    }
    static bool Read(const Engine::JsonDetail::Json& json, Orvyn::Persistence::TolerantPart<T>& part) {
        part.value = json.is_object() ? FullJson::FromValue<T>(json) : std::nullopt;
        if (!part.value) Log::Error("CoreGamePlayData: a welcome-back batch that does not read was dropped");
        return true;
    }
};

}  // namespace Engine
