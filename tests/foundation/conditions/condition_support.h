/*
 * Gives the condition tests a controlled clock, fresh preferences and a scanned scene with a
 * scripted level source and collection manager. Conditions find these two through the library, so
 * a test steers them by writing their public fields or by removing them from the library.
 * SetLocalNow sets the game time separately, and a test that depends on the date has to call it
 * first.
 */
#pragma once

#include <cstdint>

#include "engine/io/temp_data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_collection_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "support/engine_fixture.h"

namespace ConditionTestSupport {

using Orvyn::KestrunFramework::CustomBehaviour;

// Reached by conditions through its interface; a test writes level directly to choose the next
// answer.
struct ScriptedLevelSource : CustomBehaviour, Orvyn::Foundation::ICoreGameLevelSource {
    std::int32_t level = 1;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

struct ScriptedCollectionManager : CustomBehaviour, Orvyn::Foundation::ICollectionManager {
    // Off at first, so a collection condition fails until a test switches it on.
    bool active = false;
    bool IsSystemActive() const override { return active; }
};

// Implements no interface; it serves tests that only need a component with an id.
struct Plain : CustomBehaviour {};

// A fake device in a zone five and a half hours ahead of UTC, a game clock anchored by the
// tests, fresh preferences (so the zone is captured anew) and a main scene with its library.
struct ConditionTest : EngineTest {
    // The fake clock is built with this offset and SetLocalNow subtracts it. If the two differed,
    // the tests' local times would be shifted.
    static inline const Engine::TimeSpan kZone = Engine::TimeSpan(5, 30, 0);

    // As a member it is constructed before SetUp and destroyed after TearDown, so both preference
    // reloads run while the temporary path is in place.
    Engine::ScopedTempDataPath dataPath;
    Engine::ScopedClock clock{Engine::FakeClock::DefaultUtc(), kZone};
    Orvyn::KestrunFramework::StandardBehaviourLibrary* library = nullptr;
    ScriptedLevelSource* levelSource = nullptr;
    ScriptedCollectionManager* collections = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::PlayerPrefs::Reload();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        clock->SetMonotonicMs(3'600'000);
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        levelSource = Engine::GameObject::Create("Game Manager")->AddComponent<ScriptedLevelSource>();
        collections = Engine::GameObject::Create("Collections")->AddComponent<ScriptedCollectionManager>();
        library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Scanned last, once the level source and the collection manager exist, so that conditions
        // can find them.
        library->ScanScene();
    }
    void TearDown() override {
        Orvyn::Foundation::CustomeTimer::Reset();
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Engine::PlayerPrefs::Reload();
    }

    // Anchors the game clock so that the player's local time is `local`.
    static void SetLocalNow(Engine::DateTime local) {
        // Noon local time is stored as 06:30 UTC. The subtraction alone does not mark the result
        // as UTC, hence the explicit kind.
        Orvyn::Foundation::CustomeTimer::startTime =
            Engine::DateTime::SpecifyKind(local - kZone, Engine::DateTimeKind::Utc);
        // Goes with the write to startTime: the two together form the anchor from which game time
        // runs on.
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }
};

}  // namespace ConditionTestSupport
