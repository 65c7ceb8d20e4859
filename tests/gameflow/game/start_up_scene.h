/*
 * Builds the main scene around the game manager, surrounds it with scripted components and records
 * calls from both in one trace, so their relative order can be checked. SetUp resets the static
 * state and installs the HTTP client and the board template; BuildScene then writes the save and
 * creates the objects, and Seconds moves time on. Anything the start reads, such as the HTTP
 * responder or the scene options, has to be in place before BuildScene. Some components finish by
 * themselves after a delay, while others wait for the test to release, raise or tap them.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/routine/routine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/game/core_game_play_manager.h"
#include "gameflow/game/game_manager.h"
#include "persistence/connectivity/i_network_error_popup.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/http/scripted_http_client.h"
#include "platform/services.h"
#include "scenes/service_steps.h"
#include "support/engine_fixture.h"
#include "support/shipped_game/start_up_tables.h"

namespace StartUpScene {

using namespace StartUpTables;
using Orvyn::CoreGame::GameManager;
using Orvyn::CoreGame::NeighbourAction;

// SetUp registers the board factory under this key and BuildScene fetches it by the same key, so
// both must use this constant.
inline constexpr const char* kBoardTemplate = "Tests/CoreGamePlay";

// The scripted components write their calls into the same trace as the game manager.
struct Traced {
    // Not owned. While it is null, Note does nothing, so a component works before BuildScene or
    // SetUp has connected it.
    Trace* trace = nullptr;
    void Note(const std::string& line) const {
        if (trace) trace->push_back(line);
    }
};

// The loading view: keeps every target it is given and completes, as the bar does, when the
// target reaches 1.
class ScriptedLoadingView : public Orvyn::CoreGame::ILoadingView, public Traced {
public:
    std::vector<float> targets;
    // Counts how often the completion action ran, not how often a target of 1 arrived.
    int completions = 0;

    void Init(NeighbourAction onLoadComplete) override { _onLoadComplete = std::move(onLoadComplete); }
    void SetLoadingPercentage(float value) override {
        targets.push_back(value);
        // A target such as 0.875 is only recorded. A target of 1 with no action left is recorded
        // too, but completes nothing.
        if (value < 1.0f || !_onLoadComplete) return;
        ++completions;
        // The member is emptied before the call, so an action that sets the percentage again
        // cannot complete the load a second time.
        NeighbourAction action = std::exchange(_onLoadComplete, nullptr);
        action();
    }

private:
    NeighbourAction _onLoadComplete;
};

// The curtain: fully shown and gone a tenth of a second after it is asked.
class ScriptedTransitionView : public Orvyn::KestrunFramework::CustomBehaviour,
                               public Orvyn::CoreGame::ITransitionView,
                               public Traced {
public:
    // Asking only starts the coroutine; the action never runs inside the ShowView or HideView call
    // itself.
    void ShowView(NeighbourAction onShown) override { StartCoroutine(After("curtain.shown", std::move(onShown))); }
    void HideView(NeighbourAction onHidden) override { StartCoroutine(After("curtain.gone", std::move(onHidden))); }

private:
    // The parameters are taken by value because they must live in the coroutine across the wait;
    // references to the caller's arguments would dangle by then.
    Engine::Routine After(std::string note, NeighbourAction action) {
        co_await Engine::WaitForSeconds(0.1);
        // Written before the action, so in the trace curtain.shown or curtain.gone precedes
        // whatever the action causes. The row appears even when there is no action.
        Note(note);
        if (action) action();
    }
};

class ScriptedTutorialManager : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ITutorialManager {
public:
    // One answer for every tutorial type. False sends the start to the merge board, true to the
    // map screen.
    bool ftueCompleted = false;
    void Init() override {}
    bool IsTutorialCompleted(Orvyn::CoreGame::TutorialType) const override { return ftueCompleted; }
    void ActiveTutorial(Orvyn::CoreGame::TutorialType) override {}
};

// Cloud sync that keeps its completion until the test releases it.
// Sign-in that succeeds at once, so the chain reaches cloud sync.
class InstantLoginManager : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ILoginManager {
public:
    // Reports success inside Init, so the next step of the chain runs before this call returns.
    void Init(std::function<void()> onSuccess) override {
        if (onSuccess) onSuccess();
    }
};

// The action stays in place after Release, so a second Release delivers the same callback again;
// this is how a test checks that a step counts once. Release before Init does nothing.
class HeldCloudSyncManager : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ICloudSyncManager {
public:
    NeighbourAction held;
    void Init(NeighbourAction onLoadComplete) override { held = std::move(onLoadComplete); }
    void Release() const {
        if (held) held();
    }
};

// The level manager, which keeps the level-change callbacks and raises them on demand.
class ScriptedLevelManager : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ICoreLevelManager {
public:
    Engine::OwnedSignal<ScriptedLevelManager, std::int32_t> onLevelChange;
    void Init() override {}
    void RegisterOnLevelChangeAction(const Engine::Object* owner, Orvyn::CoreGame::LevelAction action,
                                     Engine::SignalKey key) override {
        onLevelChange.Add(owner, std::move(action), key);
    }
    void DeRegisterOnLevelChangeAction(Engine::SignalKey key) override { onLevelChange.RemoveFirst(key); }
    // Runs the callbacks inside the call, so their effects can be checked on the next line without
    // advancing time.
    void RaiseLevel(std::int32_t level) const { onLevelChange.Invoke(level); }
    bool IsLevelCompleted() override { return false; }
    bool IsOrderServed(const std::string&) const override { return false; }
    void Serve(const std::string&, Orvyn::CoreGame::ServeKind) override {}
    // Stays 1 whatever level is raised. The level a raise carries reaches the game manager only
    // through the callback's argument.
    std::int32_t GetCurrentLevelNo() const override { return 1; }
    const Orvyn::CoreGame::LevelDataSO* GetCurrentLevelDataSO() const override { return nullptr; }
    void ShowLevelCompleteView() override {}
    void OnLevelCompleteAnalyticsEvent() override {}
    std::vector<Orvyn::Foundation::RewardData> GetCurrentLevelRewardData() const override { return {}; }
    void ClaimLevel(std::int32_t) override {}
};

// A finished level waiting to be claimed on the board.
class ScriptedLevelCompleteView : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ILevelCompleteView {};

// The update gate's three outcomes, as the gate leaves them for the start-up.
enum class GateOutcome { Off, Optional, Forced };
// Off hands out the remote values and starts the managers, which lets all 8 loading steps finish.
// Optional only hands out the values, so the bar stops at 7 until the test calls InitManagers
// itself. Forced does neither and leaves the count at 1.
class ScriptedUpdateConfig : public Orvyn::KestrunFramework::CustomBehaviour,
                             public Orvyn::CoreGame::IApplicationUpdateConfig,
                             public Traced {
public:
    GateOutcome outcome = GateOutcome::Off;
    // Kept so that a test can check which configuration text reached the gate.
    std::string received;

    std::string DefaultConfigString() const override {
        return R"({"isEnable":false,"latestVersion":0,"minimumRequiredVersion":0})";
    }
    void Init(const std::string& configString) override {
        received = configString;
        GameManager* manager = FindOne<GameManager>();
        if (outcome == GateOutcome::Forced) return;
        // The values go out before the managers start, because the start-up expects the remote
        // services to be ready by then.
        manager->RemoteConfigManager()->FetchAndUpdateData();
        if (outcome == GateOutcome::Off) manager->InitManagers();
    }
};

// The remote services as a start with nothing fetched leaves them: the update gate gets its
// default text and the values are handed out when it asks; a scene without a gate goes on as
// one that is off.
class ScriptedRemoteServices : public Orvyn::KestrunFramework::CustomBehaviour,
                               public Orvyn::CoreGame::IRemoteServicesManager,
                               public Orvyn::CoreGame::IRemoteConfigManager {
public:
    // Counts every request, including those that find no kept action to run.
    int handOuts = 0;

    void Init(NeighbourAction onRemoteServicesReady) override {
        // Must be stored before the gate is initialised: the gate can call FetchAndUpdateData from
        // within its Init, and with nothing kept yet the ready action would not run.
        _kept = std::move(onRemoteServicesReady);
        if (auto* gate = FindOne<Orvyn::CoreGame::IApplicationUpdateConfig>()) {
            gate->Init(gate->DefaultConfigString());
            // With a gate in the scene, the gate alone decides whether the managers start, so the
            // lines below must not run as well.
            return;
        }
        FetchAndUpdateData();
        if (GameManager* manager = FindOne<GameManager>()) manager->InitManagers();
    }
    void FetchAndUpdateData() override {
        ++handOuts;
        // Taking the action out before calling it means each Init leads to at most one ready
        // callback, however often the values are requested.
        if (NeighbourAction action = std::exchange(_kept, nullptr)) action();
    }

private:
    NeighbourAction _kept;
};

// BuildScene assigns it to the checker directly, so the checker does not have to look it up.
class ScriptedNetworkErrorPopup : public Engine::Behaviour, public Orvyn::Persistence::INetworkErrorPopup {
public:
    // Rises on each ShowView even if the popup is already active, so a value of 1 after a long
    // wait shows that it was not opened repeatedly.
    int shows = 0;
    bool active = false;
    Orvyn::Persistence::NetworkErrorRetry retry;

    bool IsPopupActive() const override { return active; }
    void ShowView(Orvyn::Persistence::NetworkErrorRetry value) override {
        ++shows;
        active = true;
        retry = std::move(value);
    }
    void HideView() override { active = false; }
    // Runs the kept retry but leaves the popup active; only HideView closes it, so a failed retry
    // leaves it showing. ShowView must have come first, as it supplies the retry.
    void TapRetry() const { retry.retry(); }
};

// What a scene holds besides the game manager and the connectivity gate.
struct SceneOptions {
    // The defaults describe a returning player at level 7 with the tutorial done, who ends up on
    // the map screen.
    bool ftueCompleted = true;
    bool holdCloudSync = false;
    bool levelManager = false;
    // Empty means no gate component at all, in which case ScriptedRemoteServices carries on by
    // itself. That differs from a gate whose outcome is Off, though both start the managers.
    std::optional<GateOutcome> updateGate;
    // The saved core level; none leaves the player without a level record.
    std::optional<int> savedLevel = 7;
    bool levelCompleteWaiting = false;
    // More components, made on the services object before the library is scanned.
    std::function<void(Engine::GameObject* services)> extraServices;

    // Only marks the tutorial as unfinished; the saved level 7 stays unless NoSavedLevel is
    // chained too. Each of these methods returns the object itself, so a chain on a temporary must
    // be used within the same expression.
    SceneOptions& NewPlayer() { return ftueCompleted = false, *this; }
    SceneOptions& NoSavedLevel() { return savedLevel.reset(), *this; }
    SceneOptions& HoldCloudSync() { return holdCloudSync = true, *this; }
    SceneOptions& WithLevelManager() { return levelManager = true, *this; }
    SceneOptions& WithLevelCompleteWaiting() { return levelCompleteWaiting = true, *this; }
    SceneOptions& WithUpdateGate(GateOutcome outcome) { return updateGate = outcome, *this; }
};

// The main scene of a start-up, from the creation of the game manager, on a scripted HTTP
// client and a fake clock; managers not in the scene answer through their placeholders.
class StartUpTest : public EngineTest {
protected:
    // The frame step, small enough that the curtain's 0.1 s wait spans more than one frame.
    static constexpr double kDt = 0.05;

    Engine::ScopedClock clock{kServerNow};
    // A pointer rather than a plain member, because one test runs TearDown and SetUp again in its
    // body and each round needs a fresh folder.
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    // Shared with Platform::Services, so a test can change the responder or read the requests
    // while the game is using the client.
    std::shared_ptr<Platform::ScriptedHttpClient> http = std::make_shared<Platform::ScriptedHttpClient>();
    Trace trace;
    ScriptedLoadingView loadingView;

    // These pointers are not owned and are null until BuildScene fills them. The cloudSync, levels
    // and updateGate pointers are filled only when their option is set.
    GameManager* game = nullptr;
    Orvyn::Persistence::InternetChecker* checker = nullptr;
    ScriptedNetworkErrorPopup* popup = nullptr;
    ScriptedTutorialManager* tutorial = nullptr;
    HeldCloudSyncManager* cloudSync = nullptr;
    ScriptedLevelManager* levels = nullptr;
    ScriptedUpdateConfig* updateGate = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        Platform::Services::SetHttp(http);
        // Online is the default answer. A test that needs the endpoint down replaces the responder
        // after SetUp and before BuildScene.
        http->SetResponder([](const Platform::HttpRequest&) { return Online(); });
        loadingView.trace = &trace;
        Engine::Prefabs::Register(kBoardTemplate, [] {
            Engine::GameObject* root = Engine::GameObject::Create("CoreGamePlay");
            root->AddComponent<Orvyn::CoreGame::CoreGamePlayManager>();
            return root;
        });
    }
    // The data folder goes last, so it still exists while the storage state is reset. The trace
    // and the loading view are not cleared here, so a test that starts a second round must do that
    // itself.
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Engine::Prefabs::Clear();
        Platform::Services::Reset();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        dataPath.reset();
    }

    // Writes the save in the form the board's data manager reads, with no served orders and the
    // other sections null. SaveLevel(7) gives "levelNo":7.
    void SaveLevel(int level) {
        Engine::Files::CreateDirectories(Orvyn::Persistence::GameDataStorage::RootFolderPath());
        Engine::Files::WriteAllText(Orvyn::Persistence::GameDataStorage::GetFilePath("CoreGamePlayDataManager"),
                                    R"({"levelData":{"levelNo":)" + std::to_string(level) +
                                        R"(,"servedOrderIdList":[]},"boardData":null,"storageData":null,)"
                                        R"("welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
    }

    // Builds the main scene; the game manager starts when its component wakes.
    void BuildScene(const SceneOptions& options = {}) {
        // The save must be on disk before the data managers wake. Without a saved level no file is
        // written, and the player starts at level 1.
        if (options.savedLevel) SaveLevel(*options.savedLevel);
        // Holds back the components' waking until this method ends, so fields set after
        // AddComponent, such as the URL, the popup and callTrace, are in place when the start
        // begins. The first trace rows are therefore already there when BuildScene returns.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        popup = Engine::GameObject::Create("Network Error Popup")->AddComponent<ScriptedNetworkErrorPopup>();
        checker = services->AddComponent<Orvyn::Persistence::InternetChecker>();
        checker->_URL = kEndpoint;
        checker->_networkErrorPopup = popup;
        services->AddComponent<Orvyn::Persistence::CoreGamePlayDataManager>();
        services->AddComponent<Orvyn::Persistence::MainDataManager>();
        services->AddComponent<Orvyn::CoreGame::ServiceSteps>();
        services->AddComponent<ScriptedRemoteServices>();
        Engine::GameObject::Create("Transition View")->AddComponent<ScriptedTransitionView>()->trace = &trace;
        tutorial = services->AddComponent<ScriptedTutorialManager>();
        tutorial->ftueCompleted = options.ftueCompleted;
        if (options.holdCloudSync) {
            services->AddComponent<InstantLoginManager>();
            cloudSync = services->AddComponent<HeldCloudSyncManager>();
        }
        if (options.levelManager) levels = services->AddComponent<ScriptedLevelManager>();
        // The component's presence is the whole signal; it has no state to set.
        if (options.levelCompleteWaiting) Engine::GameObject::Create("Level Complete")->AddComponent<ScriptedLevelCompleteView>();
        if (options.extraServices) options.extraServices(services);
        if (options.updateGate) {
            updateGate = services->AddComponent<ScriptedUpdateConfig>();
            updateGate->outcome = *options.updateGate;
            updateGate->trace = &trace;
        }
        Engine::GameObject* boardParent = Engine::GameObject::Create("Board Parent");
        game = Engine::GameObject::Create("Game Manager")->AddComponent<GameManager>();
        game->_normalCoreGamePlayManager = Engine::Prefabs::Get(kBoardTemplate);
        game->_boardManagerParentTransform = boardParent->transform();
        // Returns the fixture's own member, so a test that assigns a new view to loadingView needs
        // no rewiring.
        game->loadingViewSource = [this] { return &loadingView; };
        // The view is copied into a string, as the text it points to need not outlive the call.
        game->callTrace = [this](std::string_view call) { trace.emplace_back(call); };
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Comes last so that the scan finds every component created above; one added later would
        // be missed by lookups through the library.
        library->ScanScene();
    }

    static void Seconds(double seconds) { RunFor(seconds, kDt); }

    // The helpers of start_up_tables.h over this scene's trace.
    Trace Filtered(const Trace& table) const { return StartUpTables::Filtered(trace, table); }
    // The namespace in front is needed in these wrappers: inside the class the plain name finds
    // the member, which hides the function of the same name.
    Trace FirstOf(const Trace& table) const { return StartUpTables::FirstOf(trace, table); }
    long Count(const std::string& call) const { return StartUpTables::Count(trace, call); }
    // Gives -1 for a row that is not in the trace. As -1 is below every real position, an order
    // check does not prove that the earlier row is there.
    long IndexOf(const std::string& call, long from = 0) const { return StartUpTables::IndexOf(trace, call, from); }
    Trace From(const std::string& call) const { return StartUpTables::From(trace, call); }
};

}  // namespace StartUpScene
