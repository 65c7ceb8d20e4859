/*
 * Gives loading tests a fresh engine, a temporary data folder and both scenes registered by name.
 * Boot loads the loading scene and steps the engine until the view reports a start; the view
 * itself then brings in the main scene, whose builder counts its runs in mainBuilds. The
 * registries and the framework state are shared by the whole process, so TearDown has to empty
 * them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/data_assets.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/framework_state.h"
#include "gameflow/loading/loading_prefabs.h"
#include "gameflow/loading/scene_names.h"
#include "support/engine_fixture.h"

// The game's two scenes: the loading scene as it ships, and a main scene that holds only a
// marker object (the game manager's side is scripted by each test).
class LoadingSceneTest : public EngineTest {
protected:
    static constexpr const char* kMainMarker = "Main Marker";
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    // Counts how often the main scene was built, which tells a reload from a scene that merely
    // stayed loaded.
    int mainBuilds = 0;

    void SetUp() override {
        EngineTest::SetUp();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::CoreGame::LoadingPrefabs::Register();
        Engine::SceneManager::RegisterScene(Orvyn::CoreGame::SceneNames::kLoadingScene,
                                            &Orvyn::CoreGame::LoadingPrefabs::BuildLoadingScene);
        Engine::SceneManager::RegisterScene(Orvyn::CoreGame::SceneNames::kMainScene, [this](Engine::Scene&) {
            ++mainBuilds;
            Engine::GameObject::Create(kMainMarker);
        });
    }
    // The engine goes down first, while the registries and the data folder still exist. Clearing
    // the registry also drops the main scene's builder, which holds a pointer to this fixture.
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Engine::DataAssets::Clear();
        dataPath.reset();
    }

    // Boots at the loading scene and runs until the loading view has started.
    Orvyn::CoreGame::LoadingView* Boot(double dt) {
        Engine::SceneManager::LoadScene(Orvyn::CoreGame::SceneNames::kLoadingScene);
        // Ten steps at most, so a view that does not start fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 10 && !Started(); ++i) Engine::Step(dt);
        EXPECT_TRUE(Started());
        return Orvyn::CoreGame::LoadingView::Instance();
    }
    // A view can exist before it has started; a target fill above zero is taken as the sign that
    // it has.
    static bool Started() {
        auto* view = Orvyn::CoreGame::LoadingView::Instance();
        return view && view->fillValue() > 0;
    }
    static bool Loaded(const char* scene) {
        Engine::Scene* found = Engine::SceneManager::GetSceneByName(scene);
        return found && found->isLoaded();
    }
};
