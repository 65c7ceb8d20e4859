/*
 * Provides the scene the tutorial tests play in and the scripted neighbours that record what
 * tutorials ask of them. A tap goes from InputInjector through the event system to
 * HighlighterRelay, which runs the handler held by ScriptedElements; the step that registered it
 * then ends and the manager moves on. A test calls BuildScene, then Start, and activates tutorials
 * after that. NewProcess followed by another BuildScene plays a restart: memory is cleared, while
 * the files in the temporary data folder stay.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/analytics/i_tutorial_analytics_handler.h"
#include "contracts/neighbours/account_services.h"
#include "contracts/tutorial/i_board_cell.h"
#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/input/input_injector.h"
#include "engine/input/pointer_event_data.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/popups/auto_popup_handler.h"
#include "gameflow/tutorial/base_tutorial_step.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "persistence/data/i_game_data_manager.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"
#include "ui/guards/back_handler.h"

namespace TutorialScene {

using Orvyn::CoreGame::ITutorialElementHandler;
using Orvyn::CoreGame::Tutorial;
using Orvyn::CoreGame::TutorialManager;
using Orvyn::CoreGame::TutorialState;
using Orvyn::KestrunFramework::CustomBehaviour;
using Type = Orvyn::CoreGame::Tutorials::TutorialType;
using Journal = std::vector<std::string>;

// The tutorial presentation: keeps the handlers the steps register and what it was asked to
// show, and hands on the input that the highlighter relay receives.
class ScriptedElements : public CustomBehaviour, public ITutorialElementHandler {
public:
    // May stay null, in which case Note records nothing; BuildScene points it at the fixture's
    // journal.
    Journal* journal = nullptr;
    bool background = false;
    // Keeps the last value the background was shown with, also after it is hidden; -1 means that
    // it was never shown.
    float alpha = -1.0f;
    // Reads "tap:name", "hold:name" or "drag:start->end" with the names of the target objects, or
    // "none" while no hand shows.
    std::string hand = "none";
    // One handler for each kind of event: a new registration replaces the one before it, so two
    // steps cannot both hear the same tap.
    Action tap, pointerDown, pointerUp, endDrag;
    int forcedStops = 0;

    void SetActivateBackGround(bool active, float value) override {
        background = active;
        if (active) alpha = value;
    }
    // Hides the background and the hand but leaves the handlers registered; they go through
    // DeregisterOnHighlighterActions. A test that finds tap empty after a forced stop has
    // therefore seen the step clean up after itself.
    void StopTutorialFourceFully() override {
        ++forcedStops;
        background = false;
        hand = "none";
        Note("elements.StopTutorialFourceFully");
    }
    void RegisterOnHighlighterTap(Action onTap, bool activateBackground) override {
        tap = std::move(onTap);
        // A tap step chooses whether the board is dimmed; the other three registrations below
        // always show the background.
        SetActivateBackGround(activateBackground, 0.8f);
    }
    void RegisterOnHighligherPointerDown(Action action) override {
        pointerDown = std::move(action);
        SetActivateBackGround(true, 0.8f);
    }
    void RegisterOnHighlighterPointerUp(Action action) override {
        pointerUp = std::move(action);
        SetActivateBackGround(true, 0.8f);
    }
    void RegisterOnHighlighterEndDrag(Action action) override {
        endDrag = std::move(action);
        SetActivateBackGround(true, 0.8f);
    }
    void DeregisterOnHighlighterActions() override { tap = pointerDown = pointerUp = endDrag = nullptr; }
    void SetActiveTapHand(bool active, Engine::Transform* target) override { Hand(active, "tap", target); }
    void SetActiveHoldHand(bool active, Engine::Transform* target) override { Hand(active, "hold", target); }
    void SetActiveDragHand(bool active, Engine::Transform* start, Engine::Transform* end) override {
        // Hiding gives "none" whichever kind of hand was showing, so a late hide of one kind also
        // wipes the hand that another call has just shown.
        hand = active ? "drag:" + NameOf(start) + "->" + NameOf(end) : "none";
    }

    static void Run(const Action& action) {
        if (action) {
            // Runs a copy, because a handler may end its step, which deregisters or replaces the
            // very action being run; without the copy that would destroy it in the middle of its
            // own call.
            Action copy = action;
            copy();
        }
    }

private:
    void Hand(bool active, const char* kind, Engine::Transform* target) {
        hand = active ? std::string(kind) + ":" + NameOf(target) : "none";
    }
    // A missing target is written as "null", so a step without one shows up in a comparison
    // instead of crashing the test.
    static std::string NameOf(Engine::Transform* transform) { return transform ? transform->gameObject()->name() : "null"; }
    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// The highlighter's input relay: a full-screen image whose pointer events reach the
// presentation's handlers, as the highlighter objects do.
class HighlighterRelay : public Engine::Behaviour,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerClickHandler,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    Engine::Ref<ScriptedElements> elements;
    // The board under the highlighter, told of every drag before the step is.
    std::function<void(Engine::Vector2 from, Engine::Vector2 to)> onDrop;
    Engine::Vector2 dragStart;

    void OnPointerDown(Engine::PointerEventData&) override { ScriptedElements::Run(elements->pointerDown); }
    void OnPointerUp(Engine::PointerEventData&) override { ScriptedElements::Run(elements->pointerUp); }
    void OnPointerClick(Engine::PointerEventData&) override { ScriptedElements::Run(elements->tap); }
    // Takes the point where the pointer went down, since it has already moved by the time a drag
    // begins; onDrop then gets the cell that was grabbed.
    void OnBeginDrag(Engine::PointerEventData& data) override { dragStart = data.pressPosition; }
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& data) override {
        // With this order a merge made by onDrop is already on the cells when the step's handler
        // looks at them.
        if (onDrop) onDrop(dragStart, data.position);
        ScriptedElements::Run(elements->endDrag);
    }
};

class ScriptedCloudSync : public CustomBehaviour, public Orvyn::CoreGame::ICloudSyncManager {
public:
    int inits = 0;
    bool savingOnAtInit = false;
    // Counts the call and leaves the passed action unrun, so nothing that waits for the sync to
    // finish happens in these tests.
    void Init(Orvyn::CoreGame::NeighbourAction) override {
        ++inits;
        // Sampled during the call, because the order of cloud sync and the return of saving cannot
        // be told afterwards.
        savingOnAtInit = Orvyn::Persistence::GameDataStorage::CanDataSave();
    }
};

class ScriptedAnalytics : public CustomBehaviour, public Orvyn::CoreGame::ITutorialAnalyticsHandler {
public:
    // Holds the reports in the order they arrived, so one comparison checks their order, their
    // number and their step numbers together.
    Journal lines;
    void TutorialStep_Start(const std::string& category, std::int32_t stepNo) override {
        lines.push_back("start " + category + " " + std::to_string(stepNo));
    }
    void TutorialStep_Complete(const std::string& category, std::int32_t stepNo) override {
        lines.push_back("complete " + category + " " + std::to_string(stepNo));
    }
    void TutorialComplete(Type type) override { lines.push_back("done " + Orvyn::CoreGame::TutorialTypeName(type)); }
};

// Another data manager of the game, saving whenever the player makes progress.
class ProgressDataManager : public CustomBehaviour, public Orvyn::Persistence::IGameDataManager {
public:
    std::string progress;
    std::string GetId() override { return "ProgressDataManager"; }
    std::string GetSaveData() override { return progress; }
    bool SetSaveData(const std::string& data) override {
        // An empty text, as when nothing was saved, becomes "start", which lets a test tell an
        // untouched record from a stored one.
        progress = data.empty() ? "start" : data;
        return true;
    }
    bool SaveData() override { return Orvyn::Persistence::GameDataStorage::SaveData(this); }
    // Saves at once, as a feature of the game would in the middle of a tutorial; while saving is
    // off, the storage parks the text.
    void Progress(const std::string& value) {
        progress = value;
        SaveData();
    }
};

// A board cell as the merge step sees it, drawn as a square at a screen position.
class ScriptedCell : public CustomBehaviour, public Orvyn::CoreGame::IBoardCell {
public:
    std::optional<std::int32_t> level;
    bool colliderEnabled = true;
    Engine::Vector2 centre;

    Engine::Transform* GetCellTransform() override { return transform(); }
    std::optional<std::int32_t> GetItemLevel() const override { return level; }
    void SetItemColliderEnabled(bool enabled) override { colliderEnabled = enabled; }
    bool Contains(Engine::Vector2 point) const {
        // The square is 100 wide with its edges left out: a centre at x 540 takes points between
        // 490 and 590 but neither of those two. Cells with centres 100 apart therefore never both
        // claim a point.
        return point.x > centre.x - 50 && point.x < centre.x + 50 && point.y > centre.y - 50 && point.y < centre.y + 50;
    }
};

// A record of a view the automatic popup queue opens.
class QueuedView : public Orvyn::UI::BaseView {};

// The main scene of a test: the library, a canvas with the highlighter relay over the whole
// screen and an event system, the real data managers, popup queue, back handler and tutorial
// manager, and scripted presentation, cloud sync and analytics. Starting it runs the start-up
// part the tutorials need: the records load, then the manager's Init.
class TutorialSceneTest : public EngineTest {
protected:
    static constexpr double kDt = 1.0 / 50.0;
    // The middle of the 1080 by 1920 screen set in NewProcess. The relay covers the whole canvas,
    // so the point needs no link to any step's target.
    static constexpr Engine::Vector2 kHighlighter{540.0f, 960.0f};

    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    std::unique_ptr<Engine::ScopedClock> clock;
    // These pointers do not own what they point at; the objects belong to the scene. After
    // NewProcess they must not be used until BuildScene has filled them again.
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    HighlighterRelay* relay = nullptr;
    Orvyn::Persistence::MainDataManager* mainData = nullptr;
    ProgressDataManager* progress = nullptr;
    Orvyn::CoreGame::AutoPopupHandler* popups = nullptr;
    Orvyn::UI::BackHandler* backHandler = nullptr;
    TutorialManager* manager = nullptr;
    ScriptedElements* elements = nullptr;
    ScriptedCloudSync* cloud = nullptr;
    ScriptedAnalytics* analytics = nullptr;
    Engine::GameObject* services = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The folder and the clock come before NewProcess, which reads the fake clock for the
        // timer's start time. They are made once per test, so a second NewProcess finds the same
        // files and the same time.
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        clock = std::make_unique<Engine::ScopedClock>(Engine::DateTime(2026, 3, 2, 9, 30, 0, Engine::DateTimeKind::Utc));
        NewProcess();
    }
    void TearDown() override {
        // The engine goes down first, while the fake clock and the temporary folder still exist,
        // so whatever runs during its teardown does not meet the real time or the real data
        // folder.
        EngineTest::TearDown();
        ClearProcessState();
        Engine::Screen::Reset();
        clock.reset();
        dataPath.reset();
    }

    // These are process-wide statics that no scene object owns, so they would otherwise leak from
    // one test into the next, parked saves included.
    static void ClearProcessState() {
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
    }
    // What a fresh start of the game finds: the files on disk, nothing in memory.
    void NewProcess() {
        Engine::ResetEngine();
        ClearProcessState();
        Engine::Screen::SetSize(1080, 1920);
        // Must follow ClearProcessState, whose timer reset would undo it.
        Orvyn::Foundation::CustomeTimer::startTime = clock->Fake().UtcNow();
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }

    // Builds the scene as the editor would have saved it; `tutorials` adds the tutorials.
    void BuildScene(const std::function<void()>& tutorials) {
        {
            // The block closes the scope before the first frame is stepped, so that frame runs on
            // a finished scene in which links such as relay->elements and the library's scene id
            // are already set.
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas = canvasObject->AddComponent<Engine::Canvas>();
            canvasObject->AddComponent<Engine::GraphicRaycaster>();
            eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            auto* highlighter = Engine::GameObject::CreateWith<Engine::RectTransform>("Highlighter", canvas->transform());
            // Stretched from corner (0, 0) to corner (1, 1) of its parent, so it fills the canvas
            // at any screen size.
            static_cast<Engine::RectTransform*>(highlighter->transform())->SetRectValues({0, 0}, {1, 1}, {0, 0}, {0, 0});
            // The image gives the raycaster something to hit; without it no pointer event would
            // reach the relay on the same object.
            highlighter->AddComponent<Engine::Image>();
            relay = highlighter->AddComponent<HighlighterRelay>();

            services = Engine::GameObject::Create("Services");
            mainData = Service<Orvyn::Persistence::MainDataManager>("MainDataManager");
            progress = Service<ProgressDataManager>("ProgressDataManager");
            popups = Service<Orvyn::CoreGame::AutoPopupHandler>("AutoPopupHandler");
            backHandler = Service<Orvyn::UI::BackHandler>("BackHandler");
            elements = Service<ScriptedElements>("TutorialElementHandler");
            elements->journal = &journal;
            cloud = Service<ScriptedCloudSync>("CloudSyncManager");
            analytics = Service<ScriptedAnalytics>("TutorialAnalyticsHandler");
            manager = Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
            relay->elements = elements;
            // Runs once the canvas, services and manager exist, so a test may also hang its own
            // objects on them here. An empty function is allowed and gives a scene without
            // tutorials.
            if (tutorials) tutorials();
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            // The scan comes last so that it also meets the tutorials and whatever else the test
            // has added.
            library->ScanScene();
        }
        Engine::Step(kDt);
    }
    // The start-up's part: every record loads, then the tutorials register.
    void Start() {
        // The records must be loaded before the manager registers the tutorials, or a tutorial
        // would not find its stored step. A test that wants a stored record writes the file
        // between BuildScene and this call.
        mainData->Init();
        manager->Init();
    }

    template <class T>
    T* Service(const char* name) {
        auto* component = Engine::GameObject::Create(name, services->transform())->AddComponent<T>();
        // The object and the component id carry the same name; the id has to be set before
        // BuildScene's scan goes over the components.
        component->id = Orvyn::KestrunFramework::ComponentId(name);
        return component;
    }

    // A tutorial object as the editor saves it: inactive until the manager's Init, its steps
    // on child objects.
    Tutorial* MakeTutorial(Type type, int repeatTime = 1, bool startSave = true, bool exitSave = true) {
        auto* object = Engine::GameObject::Create(Orvyn::CoreGame::TutorialTypeName(type));
        object->SetActive(false);
        auto* tutorial = object->AddComponent<Tutorial>();
        tutorial->type = type;
        // The number of full runs before the tutorial counts as Completed; with 3, the first two
        // runs leave it NotComplete.
        tutorial->repeatTime = repeatTime;
        tutorial->startSaveData = startSave;
        tutorial->exitSaveData = exitSave;
        return tutorial;
    }
    template <class Step = Orvyn::CoreGame::TapTutotialStep>
    Step* AddStep(Tutorial* tutorial, const std::string& name, bool canDataSave = true) {
        auto* step = Engine::GameObject::Create(name, tutorial->transform())->template AddComponent<Step>();
        step->_canDataSave = canDataSave;
        // The hand points at the step's own object, so tests see which step shows.
        if constexpr (requires { step->targetTransform; }) step->targetTransform = step->transform();
        // Step types differ in the name of this field. The check is made at compile time, so one
        // template serves types with either name and those with neither.
        if constexpr (requires { step->_targetTransform; }) step->_targetTransform = step->transform();
        // Steps play in the order of the AddStep calls, and that order also gives the index used
        // by the record and by SetStepTarget.
        tutorial->tutorialSteps.emplace_back(step);
        return step;
    }
    // A tutorial of tap steps named "<type>.1", "<type>.2"...
    Tutorial* TapTutorial(Type type, int steps, int repeatTime = 1, bool startSave = true) {
        Tutorial* tutorial = MakeTutorial(type, repeatTime, startSave);
        for (int i = 1; i <= steps; ++i) AddStep(tutorial, Orvyn::CoreGame::TutorialTypeName(type) + "." + std::to_string(i));
        return tutorial;
    }

    static void Frame() { Engine::Step(kDt); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Lets the step's delay pass, then taps the highlighter.
    static void TapHighlighter() {
        // Without this frame the tap would come before the step listens. The frame after the tap
        // lets its results settle before the test looks, so one call takes two frames, 0.04
        // seconds, and ends one tap step.
        Frame();
        Engine::InputInjector::Tap(kHighlighter);
        Frame();
    }
    // Moves the fake clock and steps no frame, so a test has to call Frame for the scene to
    // notice.
    void AdvanceClock(double seconds) { clock->Fake().Advance(Engine::TimeSpan::FromSeconds(seconds)); }

    TutorialState StoredState(Type type) const { return manager->GetTutorialState(type); }
    Orvyn::CoreGame::TutorialPlayerData Record(Type type) const {
        auto data = manager->GetTutorialPlayerData(type);
        // Gives a copy, which later changes do not touch, so a test must ask again after each
        // action. A type without a record gives a default one, which looks the same as an
        // untouched record.
        return data ? *data : Orvyn::CoreGame::TutorialPlayerData{};
    }
    static std::optional<std::string> OnDisk(const std::string& id) {
        // The file itself: LoadData would prefer a parked text.
        if (!Orvyn::Persistence::GameDataStorage::HasFile(id)) return std::nullopt;
        // No file gives nullopt and an empty file gives an empty text, so a comparison tells the
        // two apart.
        return Engine::Files::ReadAllText(Orvyn::Persistence::GameDataStorage::GetFilePath(id));
    }
};

}  // namespace TutorialScene
