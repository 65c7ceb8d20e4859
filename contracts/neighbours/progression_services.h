#pragma once

#include <functional>
#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Daily features and progression.

// Rave reviews (the handler of features/rave_reviews/; a scene without one puts no smileys on
// orders).
class IRaveReviewsHandler {
public:
    virtual ~IRaveReviewsHandler() = default;
    virtual void Init() = 0;
    virtual void OnCoreGamePlayStart() = 0;
    // Counts the smileys the served order carried.
    virtual void OnOrderServed(const std::string& orderId) = 0;
    // The claimed level's successor became current.
    virtual void OnLevelChanged(std::int32_t level) = 0;

    // What the order cards ask: the smileys an order carries (0 for none), each new assignment
    // (raised for every order; the card of that order shows it), where a served order's smileys
    // fly (the rave reviews button; none skips the flight) and their landing there (the button's
    // progress and its tooltip).
    virtual std::int32_t SmileyCountForOrder(const std::string& orderId) const {
        (void)orderId;
        return 0;
    }
    virtual void RegisterOnSmileyAssignedToOrder(const void* key,
                                                 std::function<void(const std::string&, std::int32_t)> onAssigned) {
        (void)key;
        (void)onAssigned;
    }
    virtual void UnRegisterOnSmileyAssignedToOrder(const void* key) { (void)key; }
    virtual Engine::Transform* SmileyTarget() const { return nullptr; }
    virtual void OnSmileyLanded() {}
};
// The collection (the collection manager of features/collection/; a scene without one has no
// collection).
class ICollectionManager {
public:
    virtual ~ICollectionManager() = default;
    virtual void Initialize() = 0;
};
// The login calendar (the daily reward manager of features/daily_reward/; a scene without one
// has no daily reward).
class IDailyRewardManager {
public:
    virtual ~IDailyRewardManager() = default;
    virtual void Init() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
};
// The bonus bank (the handler of features/bonus_bank/; a scene without one has no vault).
class IBonusBankHandler {
public:
    virtual ~IBonusBankHandler() = default;
    virtual void Init() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
};
// The season pass (the star pass handler of features/star_pass/; a scene without one runs no
// pass).
class IStarPassHandler {
public:
    virtual ~IStarPassHandler() = default;
    virtual void Init() = 0;
    virtual void OnLevelComplete(std::int32_t level) = 0;
};

}  // namespace Orvyn::CoreGame
