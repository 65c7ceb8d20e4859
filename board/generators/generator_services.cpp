/*
 * Gives generators one way to reach energy, multiplier, adverts, analytics and reminders, whether
 * or not the scene has them. Each lookup prefers the scene's own service; energy, multiplier and
 * analytics then fall back to a placeholder, while adverts and reminders yield null for the caller
 * to test.
 */
#include "board/generators/generator_services.h"

#include "engine/core/log.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame {

bool PlaceholderGeneratorEnergy::HaveEnoughEnergy(std::int32_t count) const {
    auto* rewards = asker_.ml() ? asker_.FindOne<Persistence::RewardDataManager>() : nullptr;
    // An exact match is enough: a count of 5 passes with 5 in the store and fails with 4.
    return rewards && rewards->GetRewardValue(Foundation::TaskEngine::kEnergy) >= count;
}

bool PlaceholderGeneratorEnergy::SpendEnergy(std::int32_t count) {
    auto* rewards = asker_.ml() ? asker_.FindOne<Persistence::RewardDataManager>() : nullptr;
    if (!rewards) return false;
    bool paid = false;
    // The answer writes to a local by reference, so it must arrive before this call returns.
    rewards->SubtractRewardValue(Foundation::TaskEngine::kEnergy, count, true, [&paid](bool ok) { paid = ok; });
    return paid;
}

void PlaceholderGeneratorEnergy::NotHaveEnoughEnergy() {
    Engine::Log::Info("GameEnergyHandler: not enough energy for the generator");
}

GeneratorServices::GeneratorServices(const KestrunFramework::CustomBehaviour& asker) : asker_(asker), energy_(asker) {}

IGeneratorEnergy& GeneratorServices::Energy() {
    if (auto* found = Find<IGeneratorEnergy>()) return *found;
    // This placeholder lives inside the object, so the returned reference must not outlast it.
    return energy_;
}

ISourceEnergyMultiplier& GeneratorServices::Multiplier() {
    // Stateless, so one instance serves every asker, unlike the energy placeholder, which keeps
    // its asker.
    static PlaceholderSourceEnergyMultiplier placeholder;
    if (auto* found = Find<ISourceEnergyMultiplier>()) return *found;
    return placeholder;
}

IGeneratorAdverts* GeneratorServices::Adverts() { return Find<IGeneratorAdverts>(); }

IGeneratorAnalytics& GeneratorServices::Analytics() {
    static PlaceholderGeneratorAnalytics placeholder;
    if (auto* found = Find<IGeneratorAnalytics>()) return *found;
    return placeholder;
}

ISourceCoolDownNotifier* GeneratorServices::Notifier() { return Find<ISourceCoolDownNotifier>(); }

bool GeneratorServices::IsAdAvailable(AdLocation location) const {
    const auto* ads = Find<IAdAvailability>();
    return ads && ads->IsAdAvailable(location);
}

}  // namespace Orvyn::CoreGame
