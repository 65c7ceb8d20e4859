/*
 * Checks how CoreGameLoader turns an asset load into a prefab handed to a callback, with the end
 * of the load in the test's hands. LoadGame leads to ScriptedLoader::BeginLoad, which keeps the
 * handle and starts nothing; Finish later fills in that handle, and Engine::Step moves the clock
 * to the loader's next look. Finish works on the newest handle, so LoadGame has to come first.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/async_handle.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "foundation/assets/asset_interfaces.h"
#include "gameflow/loading/core_game_loader.h"
#include "ui/sound/library_scene.h"

using Orvyn::CoreGame::CoreGameLoader;
using Orvyn::CoreGame::SceneObjectAsset;

namespace {

// An asset loader whose loads finish when the test says so.
class ScriptedLoader : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::ILoader {
public:
    std::vector<std::shared_ptr<Orvyn::Foundation::LoadOperationHandleBase>> loads;

    // A null asset plays a failed load: the status is Failed and no result is set, yet IsDone
    // still turns true, because a failed load is finished too.
    void Finish(Engine::Object* asset) {
        auto state = std::make_shared<Engine::detail::AsyncOperationState>();
        state->done = true;
        state->status = asset ? Engine::AsyncStatus::Succeeded : Engine::AsyncStatus::Failed;
        if (auto* typed = dynamic_cast<SceneObjectAsset*>(asset)) state->result = Engine::Ref<SceneObjectAsset>(typed);
        auto& handle = *loads.back();
        handle.loadHandle = Engine::AsyncHandle<>(state);
        handle.status = asset != nullptr;
        handle.IsDone = true;
    }

protected:
    void BeginLoad(std::shared_ptr<Orvyn::Foundation::LoadOperationHandleBase> handle, LoadStarter) override {
        loads.push_back(std::move(handle));
    }
    void UnloadHandle(std::shared_ptr<Orvyn::Foundation::LoadOperationHandleBase>) override {}
};

class CoreGameLoaderTest : public UiSceneTest {
protected:
    ScriptedLoader* assets = nullptr;
    CoreGameLoader* loader = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* object = Engine::GameObject::Create("Loaders");
            assets = object->AddComponent<ScriptedLoader>();
            loader = object->AddComponent<CoreGameLoader>();
        });
        Engine::Step(0.1);
    }
    void TearDown() override {
        // Prefabs are registered in a shared registry, so an entry left here would still be there
        // for the next test.
        Engine::Prefabs::Clear();
        UiSceneTest::TearDown();
    }
};

}  // namespace

// The load is watched at once and then once a second; the action gets the template only on
// the first look after the load is done.
TEST_F(CoreGameLoaderTest, HandsOverTheBoardTemplateAtTheFirstCheckAfterTheLoad) {
    Engine::Prefabs::Register("Board/CoreGamePlay", [] { return Engine::GameObject::Create("Board"); });
    SceneObjectAsset asset;
    asset.prefabAddress = "Board/CoreGamePlay";

    std::vector<std::string> received;
    loader->LoadGame([&](Engine::Prefab prefab) { received.push_back(prefab ? prefab.address() : "none"); });
    ASSERT_EQ(assets->loads.size(), 1u);
    EXPECT_EQ(assets->loads[0]->assetAddress.assetKey, "CoreGamePlay");

    // Counted from LoadGame, the looks fall at 0 s and 1 s. The load ends at 0.5 s, nothing has
    // arrived at 0.9 s, and the step to 1.1 s passes the second look.
    Engine::Step(0.5);
    assets->Finish(&asset);
    Engine::Step(0.4);
    EXPECT_TRUE(received.empty());
    Engine::Step(0.2);
    EXPECT_EQ(received, (std::vector<std::string>{"Board/CoreGamePlay"}));
    // Two more seconds leave room for further looks, which must not deliver the template again.
    Engine::Step(2);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(CoreGameLoaderTest, AFailedLoadHandsOverAnEmptyTemplate) {
    std::vector<bool> received;
    loader->LoadGame([&](Engine::Prefab prefab) { received.push_back(static_cast<bool>(prefab)); });
    assets->Finish(nullptr);
    Engine::LogCapture log;
    // The failure is logged at the look, not in Finish, so the capture has to exist before this
    // step crosses the one second mark.
    Engine::Step(1.1);
    EXPECT_EQ(received, (std::vector<bool>{false}));
    EXPECT_TRUE(log.Contains("did not load", Engine::LogLevel::Error));
}
