#pragma once

#include <string>

#include "engine/io/temp_data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"

// A main scene as the editor saves it: a root library, what the test builds, and the
// scene's library listing it; fresh preferences in a temporary data folder.
struct UiSceneTest : EngineTest {
    Engine::ScopedTempDataPath dataPath;
    Orvyn::KestrunFramework::StandardBehaviourLibrary* library = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::PlayerPrefs::Reload();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Engine::PlayerPrefs::Reload();
    }

    template <class Build>
    void BuildScene(Build&& build) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        build();
        library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
};
