#pragma once

// A test area on a small map: three decor tasks (a bench and a tree, and flowers in three
// options), a reveal sequence with delays of 0.5, 2 and 2 seconds, area edit mode over it,
// and stand-ins for what the decor reaches that is built later (the area manager, which
// shows this area and keeps its record, the task system, the option selection view, the
// home view and the top bar), each journaling its calls.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/seams/home_seams.h"
#include "engine/anim/animation_library.h"
#include "engine/core/bind_to.h"
#include "engine/input/event_system.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/input/input_injector.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "meta/areas/area.h"
#include "meta/areas/area_data.h"
#include "meta/areas/area_seams.h"
#include "meta/areas/decor_look.h"
#include "meta/areas/decor_prefabs.h"
#include "support/engine_fixture.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/back_handler.h"
#include "ui/guards/touch_blocker.h"

namespace AreaTestScene {

using namespace Orvyn::MetaGame;
using Orvyn::KestrunFramework::CustomBehaviour;

inline constexpr double kDt = 0.05;

// Steps while the time run so far is short of the target, so a length that is no multiple of kDt
// is rounded up: 0.12 takes three steps. The 1e-9 absorbs rounding in the sum; without it, ten
// steps that add up to slightly less than 0.5 would be followed by an eleventh.
inline void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kDt) Engine::Step(kDt);
}

// The area manager as far as the decor sees it: it shows one area and keeps the record.
class ShownAreaManager : public CustomBehaviour, public IAreaDecorManager {
public:
    // Must be set before the calls that forward to it, since they use it without a check; SetUp
    // does so once the area exists.
    Engine::Ref<Area> shown;
    // The id has to match the one SetUp gives the area, because this record's current progress is
    // what Load passes to that area.
    AreaData record = AreaData::CreateDefault("A1");
    std::vector<std::string>* journal = nullptr;
    int saves = 0;
    int unloads = 0;

    // The calls without an area id go to the area on screen and leave the record alone; the two
    // with an area id below write the record and do not touch the area.
    void MarkTaskComplete(const std::string& taskId) override { shown->MarkDecoreItemComplete(taskId); }
    void SetTaskSelectedOption(const std::string& taskId, std::int32_t index) override {
        shown->SetDecoreItemSelectedOption(taskId, index);
    }
    void MarkAreaTaskComplete(const std::string& areaId, const std::string& taskId) override {
        record.MarkTaskComplete(areaId, taskId);
    }
    void SetAreaTaskSelectedOption(const std::string& areaId, const std::string& taskId, std::int32_t index) override {
        record.SetTaskSelectedOption(areaId, taskId, index);
    }
    // Writes nothing to storage: a test sees a save through the counter and its place in the
    // journal, and the caller is told it succeeded.
    bool SaveData() override {
        ++saves;
        Note("save");
        return true;
    }
    void RegisterIconActions(NeighbourAction show, NeighbourAction hide) override {
        shown->RegisterIconAction(std::move(show), std::move(hide));
    }
    void RaiseShowIconsAction() override { shown->RaiseOnDecoreIconsShow(); }
    void RaiseHideIconsAction() override { shown->RaiseOnDecoreIconsHide(); }
    void UnloadVisitedArea() override {
        ++unloads;
        Note("unload");
    }
    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// Notes a confirmed decor with the option the area record holds for it then (0: none stored).
class TaskManagerStandIn : public CustomBehaviour, public IDecorTaskManager {
public:
    std::vector<std::string>* journal = nullptr;
    // Points into the manager's own record, so a confirmation sees what was written there just
    // before.
    AreaData* record = nullptr;
    // The option is read at the moment of the call, so the line also shows whether it was stored
    // before the confirmation: with option 2 stored for T3 it reads "task.confirm T3 2". A missing
    // record or missing current progress gives -1, which keeps that case apart from 0.
    void ConfirmDecor(const std::string& taskId) override {
        const auto progress = record ? record->GetCurrentAreaPlayerData() : nullptr;
        journal->push_back("task.confirm " + taskId + " " +
                           std::to_string(progress ? progress->GetSelectedOptionIndex(taskId) : -1));
    }
    void UpdateCompleteTaskUI() override { journal->push_back("task.ui"); }
};

// Keeps what it was opened with; a test answers for the player through the kept actions.
class OptionViewStandIn : public CustomBehaviour, public IOptionSelectionView {
public:
    // These hold the latest registration; a new one replaces all three.
    IndexAction onSuccess;
    NeighbourAction onClose;
    IndexAction onOptionChange;
    int opened = 0;
    // Stays -1 until the first SetView, so a view that never opened differs from one opened at
    // index 0.
    std::int32_t shownIndex = -1;
    bool canClose = false;
    size_t optionCount = 0;

    void RegisterActions(IndexAction success, NeighbourAction close, IndexAction change) override {
        onSuccess = std::move(success);
        onClose = std::move(close);
        onOptionChange = std::move(change);
    }
    void SetView(const std::vector<OptionData>& options, std::int32_t index, bool closable) override {
        ++opened;
        optionCount = options.size();
        shownIndex = index;
        canClose = closable;
    }
};

class HomeViewStandIn : public CustomBehaviour, public Orvyn::CoreGame::IHomeView {
public:
    std::vector<std::string>* journal = nullptr;
    void Init() override {}
    void ShowView() override { journal->push_back("home.show"); }
    void HideView() override { journal->push_back("home.hide"); }
};

class TopViewStandIn : public CustomBehaviour, public Orvyn::UI::ITopView {
public:
    std::vector<std::string>* journal = nullptr;
    // The callbacks passed to show and hide are dropped without being called, so nothing that
    // waits for them goes on in these tests.
    void ShowTopBar(std::function<void()>) override { journal->push_back("top.show"); }
    void HideTopBar(std::function<void()>) override { journal->push_back("top.hide"); }
    void SetTopBarButtons(bool, bool, bool, bool, bool) override {}
    void SetTopBarPlusButtons(bool, bool, bool, bool) override {}
    void SetCanvasLayer(int, bool) override {}
    void ResetCanvasLayer() override {}
};

class AreaTest : public EngineTest {
protected:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    // The raw pointers here refer to components of the scene built by SetUp and do not own them.
    Engine::Camera* camera = nullptr;
    Area* area = nullptr;
    ShownAreaManager* manager = nullptr;
    TaskManagerStandIn* tasks = nullptr;
    OptionViewStandIn* optionView = nullptr;
    Orvyn::UI::TouchBlocker* blocker = nullptr;
    Engine::EventSystem* events = nullptr;
    DecorPrefabs::EditModeParts edit;
    SimpleDecoreItem* bench = nullptr;
    SimpleDecoreItem* tree = nullptr;
    DecoreItemWithOption* flowers = nullptr;
    // Owned here because the flowers item is given a plain pointer to it; it has to outlive that
    // item.
    std::unique_ptr<DecoreOptionDataSO> flowerOptions;

    void SetUp() override {
        EngineTest::SetUp();
        // Framework state is shared between tests, so it is cleared before this scene registers
        // anything.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::Screen::SetSize(kWidth, kHeight);
        flowerOptions = std::make_unique<DecoreOptionDataSO>();
        // The order matches the looks given to the flowers below: index 1 is the sunflowers in
        // both lists.
        flowerOptions->optionDatas = {{"meta/decor/tulips"}, {"meta/decor/sunflowers"}, {"meta/decor/roses"}};

        // Lives until SetUp returns, so the objects, their wiring and the final scan all fall
        // within one construction scope.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        auto* eye = Engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetTaggedMainCamera(true);
        // Half the visible height: 10 world units cover 1280 pixels, or 128 pixels a unit. The 720
        // pixels of width then show about 2.8 units to each side, which keeps the decor at x -2
        // and 2 in view.
        camera->SetOrthographicSize(5.0f);
        // Finds hits on world objects such as the decor, while the raycaster on the canvas finds
        // those on UI.
        eye->AddComponent<Engine::Physics2DRaycaster>();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

        Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();

        auto* services = Engine::GameObject::Create("Services");
        manager = services->AddComponent<ShownAreaManager>();
        manager->journal = &journal;
        tasks = services->AddComponent<TaskManagerStandIn>();
        tasks->journal = &journal;
        // The address of the manager's record, not a copy; a copy would miss later changes.
        tasks->record = &manager->record;
        optionView = services->AddComponent<OptionViewStandIn>();
        services->AddComponent<HomeViewStandIn>()->journal = &journal;
        services->AddComponent<TopViewStandIn>()->journal = &journal;
        services->AddComponent<Orvyn::UI::BackHandler>();
        blocker = services->AddComponent<Orvyn::UI::TouchBlocker>();
        blocker->eventSystem = events;

        auto* map = Engine::GameObject::Create("Map");
        edit = DecorPrefabs::BuildAreaEditMode(map->transform(), canvas->transform(), {8.0f, 8.0f});

        // The area template, as its bundle will hold it.
        auto* root = Engine::GameObject::Create("A1", map->transform());
        area = root->AddComponent<Area>();
        area->id = Orvyn::KestrunFramework::ComponentId("A1");
        bench = DecorPrefabs::BuildSimpleItem(root->transform(), "T1", {-2.0f, 1.0f, 0.0f},
                                              {"meta/decor/base_wood", "meta/decor/bench", ""});
        tree = DecorPrefabs::BuildSimpleItem(root->transform(), "T2", {2.0f, 1.0f, 0.0f},
                                             {"meta/decor/base_grass", "meta/decor/tree", ""});
        flowers = DecorPrefabs::BuildOptionItem(root->transform(), "T3", {0.0f, -2.0f, 0.0f},
                                                {{"meta/decor/base_grass", "meta/decor/tulips", ""},
                                                 {"meta/decor/base_grass", "meta/decor/sunflowers", ""},
                                                 {"meta/decor/base_grass", "meta/decor/roses", ""}},
                                                flowerOptions.get());
        area->_baseDecoreItems = {bench, tree, flowers};
        // Entries are tied to the decor by task id, so these ids must match those passed to the
        // builders above.
        area->_revealSequenceDatas = {{Orvyn::KestrunFramework::ComponentId("T1"), 0.5f},
                                      {Orvyn::KestrunFramework::ComponentId("T2"), 2.0f},
                                      {Orvyn::KestrunFramework::ComponentId("T3"), 2.0f}};
        manager->shown = area;

        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Comes last, when the components and the references between them are in place; an object
        // created later would not be part of this scan.
        library->ScanScene();
    }
    void TearDown() override {
        // The base teardown goes first, then the framework state, and the option data last,
        // because the flowers item still points to it while the scene exists.
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        flowerOptions.reset();
    }

    // Init and load as the area manager does, from the record's current progress.
    void Load() {
        // Init must come before LoadArea, which needs the progress. A test that marks T1 complete
        // in the record before calling Load starts with that progress.
        area->Init(manager->record.GetCurrentAreaPlayerData());
        area->LoadArea();
        Engine::Step(kDt);
    }

    // Relies on the look sitting on the same object as the animator behaviour.
    static DecorLook* LookOf(Orvyn::MetaGame::Animation::BaseAnimatorPlayBehaviour* behaviour) {
        return behaviour->gameObject()->GetComponent<DecorLook>();
    }
    static bool Shown(SimpleDecoreItem* item) { return LookOf(item->animatorPlayBehaviour.get())->IsShown(); }
    // The index is not checked; valid values are 0 to 2, in the order of flowerOptions.
    bool OptionShown(size_t option) const {
        return LookOf(flowers->_decoreOptionObjects[option]->animatorPlayBehaviour.get())->IsShown();
    }
    // With just the sunflowers showing this gives {false, true, false}, so one comparison also
    // catches two options shown at once.
    std::vector<bool> OptionsShown() const { return {OptionShown(0), OptionShown(1), OptionShown(2)}; }
    // Reads the icon's own active flag, which says nothing about inactive parents.
    bool IconShown() const { return flowers->_decoreIcon->gameObject()->activeSelf(); }
    Engine::ParticleSystem* EffectOf(Orvyn::MetaGame::Animation::BaseAnimatorPlayBehaviour* behaviour) const {
        // Takes the first effect and needs the list to hold at least one.
        return behaviour->_taskCompletionEffects.front().get();
    }

    // Drops the depth, leaving the pixel position of a world point for pointer input.
    Engine::Vector2 ScreenOf(const Engine::Vector3& world) const {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Searching backwards from position 0 can match at the start of the line alone, so this is a
    // prefix test: "task." picks both "task.confirm T1 0" and "task.ui". The lines keep their
    // journal order, and an empty prefix returns them all.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& line : journal)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }
};

}  // namespace AreaTestScene
