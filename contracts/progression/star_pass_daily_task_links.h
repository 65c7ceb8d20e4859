#pragma once

#include <cstdint>
#include <string>

#include "engine/time/date_time.h"

namespace Orvyn::Feature::DailyTask {

// The season pass's purchase kinds, counted over the player's lifetime: the chef pass (VIP),
// the super pass (Plus) and the daily-task premium alone (Supplement).
enum class SeasonPassPurchaseType : std::int32_t {
    VIP = 0,
    Plus = 1,
    Supplement = 2,
};

// How the star pass and the daily tasks reach each other. The daily tasks exist only while a
// pass runs: the star pass starts them when a pass starts or resumes and ends them with the
// pass; their claims pay "ChefPassPoint", which the pass counts through its listener on that
// reward id. Each side is a component of the main scene, found in the scene library on use.

// The star pass as the daily tasks and their premium offer use it (StarPassHandler).
class IDailyTaskStarPass {
public:
    virtual ~IDailyTaskStarPass() = default;
    virtual bool IsEnable() const = 0;
    virtual std::int32_t UnlockLevel() const = 0;
    // A pass runs now (not saved); the daily tasks' readiness.
    virtual bool IsAnyPassActive() const = 0;
    // The running pass's start and end on the game clock; the days are counted from the start.
    virtual Engine::DateTime CurruntPassStarTime() const = 0;
    virtual Engine::DateTime CurruntPassEndTime() const = 0;
    virtual bool IsDailyTaskPremiumPurchased() const = 0;
    virtual void PurchaseDailyTaskPremiumPass() = 0;
    virtual void IncrementPurchaseLifetime(SeasonPassPurchaseType purchaseType) = 0;
    // The pass has levels reached but not claimed (the popup's pass dot).
    virtual bool IsAnyRewardRemainClaim() const = 0;
    virtual bool IsStarPassPurchased() const = 0;
    // The star pass window and its purchase offer.
    virtual void ShowStarPassView() = 0;
    virtual void ShowStarPassPurchaseOffer() = 0;
};

// The daily tasks as the star pass uses them (DailyTaskManager and its popup).
class IStarPassDailyTasks {
public:
    virtual ~IStarPassDailyTasks() = default;
    // A pass has started or resumed; its times are set.
    virtual void Init() = 0;
    virtual void OnStarPassEnd() = 0;
    virtual std::int32_t GetNumberOfUnclaimedTask() const = 0;
    // The super pass's store product id.
    virtual std::string GetSuperPassIAPID() const = 0;
    // Grants the daily-task premium and its rewards.
    virtual void PurchasePremiumTask() = 0;
    virtual bool IsPremiumTaskPurchased() const = 0;
    // True when the daily tasks hold the premium pass's grant for orders no tap waits for
    // (and show it); the star pass then registers none of its own for that product.
    virtual bool GrantsPremiumOrders() const { return false; }
    // The daily task popup: shown, hidden, and its two dots (the pass's, the tasks').
    virtual void ShowDailyTaskPopup() = 0;
    virtual void HideDailyTaskPopup() = 0;
    virtual void SetNotificationIcon(bool passDot, bool taskDot) = 0;
};

}  // namespace Orvyn::Feature::DailyTask
