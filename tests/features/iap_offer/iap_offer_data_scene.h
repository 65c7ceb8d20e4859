#pragma once

// The offers' data in a small scene of its own: a stand-in for the game's facts the triggers
// and the progress read (the core level, the map's area, the A/B variant), the game clock's
// day bookkeeping, and a data folder of the test for the saved record and the preferences.
// Build() adds the test's own components beside them before the library scans the scene.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contracts/neighbours/meta_services.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/remote_config/ab_test.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"

namespace IAPOfferDataScene {

class OfferFacts : public Orvyn::KestrunFramework::CustomBehaviour,
                   public Orvyn::Foundation::ICoreGameLevelSource,
                   public Orvyn::CoreGame::IAreaManager,
                   public Orvyn::Foundation::IABTestHandler {
public:
    std::int32_t level = 1;
    std::string areaId = "A1";
    std::string variant = "CONTROL";
    std::vector<std::string> registered;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    void InitData(Orvyn::CoreGame::NeighbourAction onDone) override {
        if (onDone) onDone();
    }
    std::string CurrentAreaId() const override { return areaId; }
    void AddABTest(const Orvyn::Foundation::ABTest& test) override {
        for (const auto& type : test.variants) registered.push_back(type.stringId);
    }
    std::string GetABTestType(const std::string&, Orvyn::Foundation::ABTestConfigIDType) override { return variant; }
    bool HasABTest(const std::string&) const override { return !registered.empty(); }
};

class OfferSceneTest : public FeatureSceneTest {
protected:
    OfferFacts* facts = nullptr;
    Orvyn::Foundation::TimeHandler* time = nullptr;

    void Build(const std::function<void(Engine::GameObject*)>& addMore = {}) {
        BuildScene([&] {
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            facts = services->AddComponent<OfferFacts>();
            time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            time->CalendarDayCount = 1;
            if (addMore) addMore(services);
        });
    }
};

}  // namespace IAPOfferDataScene
