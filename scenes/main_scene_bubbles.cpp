// The bubbles' part of the main scene: their tuning assets, the four remote configurations
// that replace the tuning at start-up, and the advert cap; the item registry of every board
// session reads the same assets.

#include "board/bubbles/bubble_ad_config.h"
#include "board/bubbles/bubble_ad_controller.h"
#include "board/bubbles/bubble_probability_config.h"
#include "board/bubbles/bubble_spawn_config.h"
#include "board/bubbles/bubble_unlock_config.h"
#include "board/grid/item_handler.h"
#include "engine/core/log.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

constexpr const char* kProbabilityAsset = "board/bubbles/bubble_probability";
constexpr const char* kAdConfigAsset = "board/bubbles/bubble_ad_config";
constexpr const char* kPriceStepFolder = "board/bubbles/price_steps";

// Both public functions below call this, so neither depends on the other having run first. The
// registrations therefore have to tolerate being repeated.
void RegisterBubbleAssets() {
    BubbleDataSO::RegisterType();
    BubbleProbabilityDataSO::RegisterType();
    BubbleAdConfigDataSO::RegisterType();
}

// Loads one tuning asset. A miss is logged with its address and the null reference is still
// returned, so the callers store it unchecked.
template <class T>
Engine::Ref<T> LoadBubbleAsset(const char* address) {
    Engine::Ref<T> asset = Engine::DataAssets::Load<T>(address);
    if (!asset) Engine::Log::Error("GameScenes: no bubble tuning at \"" + std::string(address) + "\"");
    return asset;
}

// In ascending order of their limits, as the price step search expects.
std::vector<Engine::Ref<BubbleDataSO>> PriceSteps() {
    std::vector<Engine::Ref<BubbleDataSO>> steps = Engine::DataAssets::LoadAll<BubbleDataSO>(kPriceStepFolder);
    // Null entries go before the sort, because its comparison reads through both references.
    std::erase_if(steps, [](const Engine::Ref<BubbleDataSO>& step) { return !step; });
    // Limits of 30, 10 and 20 come out as 10, 20 and 30. The sort is stable, so steps with equal
    // limits keep the order in which they were loaded.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a->maxBlastedBubble < b->maxBlastedBubble; });
    if (steps.empty())
        Engine::Log::Error("GameScenes: no bubble price steps under \"" + std::string(kPriceStepFolder) + "\"");
    return steps;
}

}  // namespace

void AddBubbleServices(MainSceneParts& parts) {
    RegisterBubbleAssets();
    // Loaded once and given to both the controller and its remote configuration, so values the
    // configuration writes into the asset are the ones the controller reads.
    auto adConfigAsset = LoadBubbleAsset<BubbleAdConfigDataSO>(kAdConfigAsset);
    Service<BubbleAdController>(parts.services, "BubbleAdController")->bubbleAdConfigDataSO = adConfigAsset;
    Service<BubbleAdConfig>(parts.services, "BubbleAdConfig")->bubbleAdConfigDataSO = adConfigAsset;
    Service<BubbleProbabilityConfig>(parts.services, "BubbleProbabilityConfig")->bubbleProbabilityDataSO =
        LoadBubbleAsset<BubbleProbabilityDataSO>(kProbabilityAsset);
    Service<BubbleSpawnConfig>(parts.services, "BubbleSpawnConfig");
    Service<BubbleUnlockConfig>(parts.services, "BubbleUnlockConfig")->bubbleDataSOs = PriceSteps();
}

// Loads from the same addresses as AddBubbleServices and takes nothing from the services. For a
// registry to see tuning that the remote configurations have replaced, those loads must hand back
// the same asset objects.
void ConfigureBubbles(ItemHandler& registry) {
    RegisterBubbleAssets();
    registry.bubbleDataSOs = PriceSteps();
    registry.bubbleProbabilityDataSO = LoadBubbleAsset<BubbleProbabilityDataSO>(kProbabilityAsset);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
