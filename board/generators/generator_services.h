#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "contracts/ads/i_ad_availability.h"
#include "contracts/ads/i_generator_adverts.h"
#include "engine/time/date_time.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class ICoolDownSourceItem;

// What the board's generators ask of the energy, the energy multiplier, the adverts, the
// analytics and the cool-down reminders. Each is found in the scene library; where a subsystem
// has not landed, the placeholder below answers, so a generator works on any board.

// The energy store as a generator sees it.
class IGeneratorEnergy {
public:
    virtual ~IGeneratorEnergy() = default;
    virtual bool HaveEnoughEnergy(std::int32_t count) const = 0;
    // Takes the energy with the counters updated; false when the store refused it.
    virtual bool SpendEnergy(std::int32_t count) = 0;
    // The out-of-energy flow (tutorial, supercharge offer or the shortage popup).
    virtual void NotHaveEnoughEnergy() = 0;
};

// The energy multiplier of timed generators: how much a tap costs and what it makes of an item.
class ISourceEnergyMultiplier {
public:
    virtual ~ISourceEnergyMultiplier() = default;
    virtual std::int32_t GetEnergyCost() const = 0;
    virtual std::string GetSpawnItemId(const std::string& baseItemId) const = 0;
};

// The generators' analytics events and counters.
class IGeneratorAnalytics {
public:
    virtual ~IGeneratorAnalytics() = default;
    virtual void Source_Cooldown_Start(const std::string& itemType, const std::string& itemId) = 0;
    virtual void Source_Cooldown_End(const std::string& itemType, const std::string& itemId) = 0;
    virtual void Source_Cooldown_Ad_Attempt(const std::string& itemType, const std::string& itemId) = 0;
    virtual void Source_Cooldown_Ad_Success(const std::string& itemType, const std::string& itemId) = 0;
    virtual void Source_Cooldown_Gem_Spent(const std::string& itemType, const std::string& itemId) = 0;
    virtual void OnAdViewShown(const std::string& viewName) = 0;
    virtual void OnAdButtonClickCount(const std::string& viewName) = 0;
};

// The local reminder that a cooling generator is ready again.
class ISourceCoolDownNotifier {
public:
    virtual ~ISourceCoolDownNotifier() = default;
    virtual void SetNotificationData(Engine::DateTime dateTime, ICoolDownSourceItem* item) = 0;
    virtual void RemoveNotificationData(ICoolDownSourceItem* item) = 0;
};

// Energy read from the reward store ("Energy"); without a store nothing is affordable. Running
// out is only logged: the out-of-energy offers arrive with the energy.
class PlaceholderGeneratorEnergy final : public IGeneratorEnergy {
public:
    explicit PlaceholderGeneratorEnergy(const KestrunFramework::CustomBehaviour& asker) : asker_(asker) {}
    bool HaveEnoughEnergy(std::int32_t count) const override;
    bool SpendEnergy(std::int32_t count) override;
    void NotHaveEnoughEnergy() override;

private:
    const KestrunFramework::CustomBehaviour& asker_;
};

// The multiplier switched off: every tap costs 1 and keeps its item.
class PlaceholderSourceEnergyMultiplier final : public ISourceEnergyMultiplier {
public:
    std::int32_t GetEnergyCost() const override { return 1; }
    std::string GetSpawnItemId(const std::string& baseItemId) const override { return baseItemId; }
};

class PlaceholderGeneratorAnalytics final : public IGeneratorAnalytics {
public:
    void Source_Cooldown_Start(const std::string&, const std::string&) override {}
    void Source_Cooldown_End(const std::string&, const std::string&) override {}
    void Source_Cooldown_Ad_Attempt(const std::string&, const std::string&) override {}
    void Source_Cooldown_Ad_Success(const std::string&, const std::string&) override {}
    void Source_Cooldown_Gem_Spent(const std::string&, const std::string&) override {}
    void OnAdViewShown(const std::string&) override {}
    void OnAdButtonClickCount(const std::string&) override {}
};

// The services a generator uses, each the scene's own or the placeholder.
class GeneratorServices {
public:
    explicit GeneratorServices(const KestrunFramework::CustomBehaviour& asker);

    IGeneratorEnergy& Energy();
    ISourceEnergyMultiplier& Multiplier();
    // None without an advert manager in the scene.
    IGeneratorAdverts* Adverts();
    IGeneratorAnalytics& Analytics();
    // None without a reminder in the scene.
    ISourceCoolDownNotifier* Notifier();
    // False without an advert controller.
    bool IsAdAvailable(AdLocation location) const;

private:
    // A generator loaded where there is no scene library (a test, a side board) gets the
    // placeholders.
    template <class T>
    T* Find() const {
        return asker_.ml() ? asker_.FindOne<T>() : nullptr;
    }

    const KestrunFramework::CustomBehaviour& asker_;
    PlaceholderGeneratorEnergy energy_;
};

}  // namespace Orvyn::CoreGame
