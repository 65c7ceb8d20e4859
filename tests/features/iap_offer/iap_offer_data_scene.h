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
#include "engine/io/temp_data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/remote_config/ab_test.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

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

class OfferSceneTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath dataPath;
    OfferFacts* facts = nullptr;
    Orvyn::Foundation::TimeHandler* time = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        ResetProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetProcess();
    }
    static void ResetProcess() {
        Engine::PlayerPrefs::Reload();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
    }

    void Build(const std::function<void(Engine::GameObject*)>& addMore = {}) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        facts = services->AddComponent<OfferFacts>();
        time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
        time->CalendarDayCount = 1;
        if (addMore) addMore(services);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
};

}  // namespace IAPOfferDataScene
