#include "board/generators/generator_services.h"

#include "engine/core/log.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame {

bool PlaceholderGeneratorEnergy::HaveEnoughEnergy(std::int32_t count) const {
    auto* rewards = asker_.FindOne<Persistence::RewardDataManager>();
    return rewards && rewards->GetRewardValue(Foundation::TaskEngine::kEnergy) >= count;
}

bool PlaceholderGeneratorEnergy::SpendEnergy(std::int32_t count) {
    auto* rewards = asker_.FindOne<Persistence::RewardDataManager>();
    if (!rewards) return false;
    bool paid = false;
    rewards->SubtractRewardValue(Foundation::TaskEngine::kEnergy, count, true, [&paid](bool ok) { paid = ok; });
    return paid;
}

void PlaceholderGeneratorEnergy::NotHaveEnoughEnergy() {
    Engine::Log::Info("GameEnergyHandler: not enough energy for the generator");
}

GeneratorServices::GeneratorServices(const KestrunFramework::CustomBehaviour& asker) : asker_(asker), energy_(asker) {}

IGeneratorEnergy& GeneratorServices::Energy() {
    if (auto* found = asker_.FindOne<IGeneratorEnergy>()) return *found;
    return energy_;
}

ISourceEnergyMultiplier& GeneratorServices::Multiplier() {
    static PlaceholderSourceEnergyMultiplier placeholder;
    if (auto* found = asker_.FindOne<ISourceEnergyMultiplier>()) return *found;
    return placeholder;
}

IGeneratorAdverts& GeneratorServices::Adverts() {
    static PlaceholderGeneratorAdverts placeholder;
    if (auto* found = asker_.FindOne<IGeneratorAdverts>()) return *found;
    return placeholder;
}

IGeneratorAnalytics& GeneratorServices::Analytics() {
    static PlaceholderGeneratorAnalytics placeholder;
    if (auto* found = asker_.FindOne<IGeneratorAnalytics>()) return *found;
    return placeholder;
}

ISourceCoolDownNotifier* GeneratorServices::Notifier() { return asker_.FindOne<ISourceCoolDownNotifier>(); }

bool GeneratorServices::IsAdAvailable(AdLocation location) const {
    const auto* ads = asker_.FindOne<IAdAvailability>();
    return ads && ads->IsAdAvailable(location);
}

}  // namespace Orvyn::CoreGame
