#pragma once

#include <functional>
#include <optional>

#include "foundation/values/reward_records.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

struct OrderData;

// What an order card of the merge board asks of a live event that adds an extra reward to its
// orders (dog rescue, slot machine, dice roll, multi-stage and dig boards): which extra an order
// carries, when that changes, and where the extra flies when the order is served. The event's
// interface derives from it; an event that has not landed answers with these defaults, so its
// extra never shows.
class IOrderExtraSource {
public:
    enum class Moment { Started, Ended };

    virtual ~IOrderExtraSource() = default;
    // The extra the event puts on this order now; none while the event gives none.
    virtual std::optional<Foundation::RewardData> OrderExtraFor(const OrderData& order) const {
        (void)order;
        return std::nullopt;
    }
    // The event's start (the card asks again) and its end or completion by the player (the
    // card hides the extra). The key removes the listener again.
    virtual void RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) {
        (void)key;
        (void)onMoment;
    }
    virtual void UnRegisterOnOrderExtraMoment(const void* key) { (void)key; }
    // Where a served order's extra flies: the event's counter in the interface; none skips
    // the flight.
    virtual Engine::Transform* OrderExtraTarget() const { return nullptr; }
    // The extra has landed on its counter (a notification, a feedback on the icon).
    virtual void OnOrderExtraLanded(const Foundation::RewardData& reward) { (void)reward; }
};

}  // namespace Orvyn::CoreGame
