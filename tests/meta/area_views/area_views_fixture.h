#pragma once

// The area list, the option chooser and the story picture built from their templates on a
// canvas, beside the area manager (its record only, nothing loaded), the asset states, and
// stand-ins for the task system, the downloader and the automatic popup queue.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/seams/popup_seams.h"
#include "engine/input/event_system.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "foundation/assets/asset_interfaces.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "meta/area_views/area_views_prefabs.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_manager.h"
#include "meta/areas/decor_prefabs.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/sprites/area_sprite_handler.h"
#include "meta/tasks/task_system_interfaces.h"
#include "support/engine_fixture.h"
#include "ui/guards/back_handler.h"
#include "ui/guards/buffering_screen.h"

namespace AreaViewsScene {

using namespace Orvyn::MetaGame;
using Orvyn::KestrunFramework::CustomBehaviour;

inline constexpr double kDt = 0.05;

inline void Seconds(double seconds) {
    // The margin absorbs rounding in the running sum, so 0.15 gives three steps and not a fourth.
    for (double t = 0; t < seconds - 1e-9; t += kDt) Engine::Step(kDt);
}

// The task manager as the cards see it: only the completion percentage counts.
class TaskFlowStandIn : public CustomBehaviour, public TaskSystem::ITaskFlow {
public:
    // Set it before opening the list: 66 is expected to read as "66%" on the current area's card
    // and to fill its bar to 0.66.
    std::int32_t percentage = 0;
    const Orvyn::TaskSystem::TaskAreaData* CurrentTaskAreaData() const override { return nullptr; }
    TaskSystem::TaskPayment CompleteTask(const Orvyn::TaskSystem::BaseTaskData&) override {
        return TaskSystem::TaskPayment::Refused;
    }
    void StartTask(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void SetNextTask(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void DeleteTaskPlayerData(const Orvyn::TaskSystem::BaseTaskData&) override {}
    void ChangeTaskState(const std::string&, TaskSystem::TaskState) override {}
    bool SaveData() override { return true; }
    bool IsEnoughLeafForTask() const override { return false; }
    std::int32_t GetCompletedTaskPercentage() const override { return percentage; }
    std::int32_t LastRewardClaimedPercentage() const override { return 0; }
    void OnOpenTodoTaskViewOpen() override {}
};

// Hands out handles the test drives.
class DownloaderStandIn : public CustomBehaviour, public Orvyn::Foundation::IDownloader {
public:
    // One entry for each request, in order. The handle is shared with the caller, so setting
    // progress, downloadStatus or IsDone on it here is what the requester sees; nothing finishes
    // until a test does so.
    std::vector<std::shared_ptr<Orvyn::Foundation::DownloadOperationHandle>> handles;
    std::shared_ptr<Orvyn::Foundation::DownloadOperationHandle> DownloadAsset(
        const Orvyn::Foundation::AssetAddress& address) override {
        handles.push_back(std::make_shared<Orvyn::Foundation::DownloadOperationHandle>(address));
        return handles.back();
    }
};

class AutoPopupsStandIn : public CustomBehaviour, public Orvyn::CoreGame::IAutoPopupHandler {
public:
    // Every call is kept in order, so a test can check the sequence: {false, true} means held
    // once, then released once.
    std::vector<bool> allowed;
    void SetCanShowAutoOpenPopup(bool canShow) override { allowed.push_back(canShow); }
    void RemoveMissingRef() override {}
};

class AreaViewsTest : public EngineTest {
protected:
    // These pointers stay null until Build runs, so each test must call it before touching them.
    // The scene's objects own the components; the fixture only points at them.
    AreaManager* areas = nullptr;
    AreaAssetStateHandler* states = nullptr;
    TaskFlowStandIn* tasks = nullptr;
    DownloaderStandIn* downloader = nullptr;
    AutoPopupsStandIn* popups = nullptr;
    Orvyn::UI::BackHandler* back = nullptr;
    AreasView* list = nullptr;
    OptionSelectionView* chooser = nullptr;
    DecorPrefabs::EditModeParts edit;
    Engine::Transform* canvas = nullptr;

    // Stays null unless Build was asked for the pictures.
    Engine::GameObject* buffering = nullptr;

    // The record is the area manager's saved text; `scanned` the areas the full scan counted.
    // With `pictures`, the area pictures' handler and the buffering screen are in the scene.
    void Build(const std::string& record, int scanned, bool pictures = false) {
        // Comes first because the components created below must not meet state from an earlier
        // scene.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
        canvas = root->transform();

        auto* services = Engine::GameObject::Create("Services");
        areas = Engine::GameObject::Create("Area Manager", services->transform())->AddComponent<AreaManager>();
        // The record goes in before the views are built and before the first step, so the current
        // area is already set when they first run.
        areas->SetSaveData(record);
        states = services->AddComponent<AreaAssetStateHandler>();
        // The scan's result is written by hand instead of running a scan. It may be lower than the
        // current area: 5 with a record at A7 still gives seven cards. A test of the time before
        // the scan passes 0 and clears the flag below after Build.
        states->TotalAreaNo = scanned;
        states->IsFullScanComplete = true;
        tasks = services->AddComponent<TaskFlowStandIn>();
        downloader = services->AddComponent<DownloaderStandIn>();
        popups = services->AddComponent<AutoPopupsStandIn>();
        back = services->AddComponent<Orvyn::UI::BackHandler>();
        if (pictures) {
            services->AddComponent<AreaSpriteHandler>();
            buffering = Engine::GameObject::Create("BufferingScreen");
            buffering->AddComponent<Orvyn::UI::BufferingScreen>();
            // Starts hidden; a test that waits for the pictures checks that it is hidden again at
            // the end.
            buffering->SetActive(false);
        }
        edit = DecorPrefabs::BuildAreaEditMode(Engine::GameObject::Create("Map")->transform(), canvas, {8.0f, 8.0f});

        // Registration comes ahead of the two view builds that follow.
        AreaViewsPrefabs::Register();
        list = AreaViewsPrefabs::BuildAreasView(canvas);
        chooser = AreaViewsPrefabs::BuildOptionSelectionView(canvas);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // The scan runs once every object above exists. An object added to this scene should be
        // created before this line if the library is to find it here.
        library->ScanScene();
        // One frame passes before the test gets control, so a test starts from a scene that has
        // already been stepped.
        Engine::Step(kDt);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Reset follows the base teardown, so the framework state is still in place while the
        // engine fixture cleans up.
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }

    // The names of the holder's active children, in order.
    std::vector<std::string> Holder() const {
        std::vector<std::string> names;
        Engine::Transform* holder = list->_parentRectTransform.get();
        for (int i = 0; i < holder->childCount(); ++i) {
            Engine::GameObject* child = holder->GetChild(i)->gameObject();
            // Hidden children are left out, so the result lists what the player would see and not
            // all that the holder contains.
            if (!child->activeSelf()) continue;
            auto* card = child->GetComponent<AreaView>();
            // A child without an area card is listed by its object name, which is how the
            // coming-soon card appears as "ComingSoonAreaView(Clone)" ahead of "A7", "A6" and so
            // on.
            names.push_back(card ? card->areaId : child->name());
        }
        return names;
    }
};

}  // namespace AreaViewsScene
