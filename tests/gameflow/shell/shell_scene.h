/*
 * Provides the scene in which the shell popups are tested: the real popup queue, reward store and
 * calendar, with scripted services around them that record calls or return set values. SetUp
 * prepares a temporary data folder, the phone, the languages and the clock. A test then calls
 * BuildScene with a function that adds its own popups, and usually Start, which loads the rewards
 * and switches the queue on. ResetProcess imitates a restart: it drops the scene and static state
 * but keeps what is on disk, so the scene must be built again afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/analytics/i_pop_up_analytics_handler.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "gameflow/popups/auto_popup_handler.h"
#include "gameflow/popups/i_popup_game_manager.h"
#include "gameflow/shell/welcome_back_reward_data_manager.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/phone/desktop_phone_services.h"
#include "platform/services.h"
#include "support/engine_fixture.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/views/base_view.h"

namespace ShellScene {

using Orvyn::KestrunFramework::CustomBehaviour;

// The game manager as the shell features see it: the level and the play mode.
struct ScriptedGameManager : CustomBehaviour, Orvyn::CoreGame::IPopupGameManager, Orvyn::Foundation::ICoreGameLevelSource {
    // Tests change this directly; it is read afresh on each call.
    std::int32_t level = 10;
    bool IsInCoreGame() const override { return true; }
    bool IsInMeta() const override { return false; }
    std::string CurrentGamePlay() const override { return "CORE_GAMEPLAY"; }
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

// A development build (so analytics lines are logged) of a chosen application version.
struct ScriptedDevelopment : CustomBehaviour, Orvyn::Foundation::IDevelopmentManager {
    std::int32_t version = 1;
    bool IsProductionBuild() const override { return false; }
    std::int32_t ApplicationVersion() const override { return version; }
};

// Writes each call as one line of text in a single list, so a test can check the order across both
// interfaces as well as the level passed.
struct ScriptedAnalytics : CustomBehaviour, Orvyn::CoreGame::IPopUpAnalyticsHandler, Orvyn::Foundation::ITessaraSdkAnalyticsHandler {
    std::vector<std::string> events;
    void RateUs_Show(std::int32_t level) override { events.push_back("RateUs_Show " + std::to_string(level)); }
    void RateUs_FiveStar_Click(std::int32_t level) override { events.push_back("RateUs_FiveStar_Click " + std::to_string(level)); }
    void RateUs_Complain_Click(std::int32_t level) override { events.push_back("RateUs_Complain_Click " + std::to_string(level)); }
    void RateUs_Close(std::int32_t level) override { events.push_back("RateUs_Close " + std::to_string(level)); }
    void OnPopupOpenInCoreGame(bool isItAutoPopup) override { events.push_back(isItAutoPopup ? "auto popup" : "popup"); }
};

// Records each flight and runs its callbacks at once, inside the call, so a claim that waits for
// its flight goes on without any engine steps. The entry is the bare id for a reward flight and
// the id with a count, such as "Coin x5", for a currency flight.
struct ScriptedFx : CustomBehaviour, Orvyn::Persistence::IFxItemFactory {
    std::vector<std::string> flights;
    void PlayRewardCollectionAnimation(const std::string& rewardId, Engine::Transform*, std::function<void()> end) override {
        flights.push_back(rewardId);
        // The callback may be empty, and calling an empty std::function throws.
        if (end) end();
    }
    void PlayCurrencyCollectAnimation(const std::string& itemId, Engine::Vector3, int objectCount, float,
                                      std::function<void()> first, std::function<void()> last) override {
        flights.push_back(itemId + " x" + std::to_string(objectCount));
        if (first) first();
        if (last) last();
    }
};

// A view that only opens and closes, to hold the popup queue.
class PlainView : public Orvyn::UI::BaseView {};

// A main scene of the shell features: the real popup queue (switched on) and reward store,
// the calendar, a common reward popup, a scripted game manager, developer settings,
// analytics and reward flights; a game clock anchored at a known time; the desktop phone
// services; and a localisation with English, French and Arabic.
class ShellSceneTest : public EngineTest {
protected:
    // Held by pointer so that TearDown can choose when the folder goes.
    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    Engine::ScopedClock clock{Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc)};
    std::shared_ptr<Platform::DesktopPhoneServices> phone;
    // This and the pointers below are set by BuildScene and belong to the scene's objects. They
    // are not cleared by ResetProcess, so do not use them between a reset and the next BuildScene.
    Orvyn::CoreGame::AutoPopupHandler* queue = nullptr;
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    Orvyn::Foundation::TimeHandler* timeHandler = nullptr;
    ScriptedGameManager* game = nullptr;
    ScriptedDevelopment* development = nullptr;
    ScriptedAnalytics* analytics = nullptr;
    ScriptedFx* fx = nullptr;
    Orvyn::UI::RewardCollectionPopup* rewardPopup = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Made before ResetProcess, which saves the preferences, so that the save goes to the
        // temporary folder.
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        phone = std::make_shared<Platform::DesktopPhoneServices>();
        Platform::Services::SetPhone(phone);
        // A new localisation for each test. Any language outside the three added below, such as
        // German, is one the game does not have.
        Engine::Localisation& localisation = Engine::Localisation::ResetMain();
        for (const char* name : {"English", "French", "Arabic"}) {
            Engine::LanguageData language;
            language.name = name;
            localisation.AddLanguage(language);
        }
        localisation.SetCurrentLanguage("English");
        ResetProcess();
        // Comes after ResetProcess, which resets CustomeTimer and would undo the anchor.
        SetGameClock(Engine::DateTime(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc));
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetProcess();
        Platform::Services::SetPhone(nullptr);
        Engine::Localisation::ReleaseMain();
        Engine::DataAssets::Clear();
        // Last, because the ResetProcess above still saves and reloads preferences in this folder.
        dataPath.reset();
    }

    // What a new process finds: no scene, nothing loaded, the files and preferences on disk.
    void ResetProcess() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::CoreGame::WelcomeBackRewardDataManager::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
        // Save comes before Reload, so values a test has set reach the disk and are read back as a
        // new process would read them; the other order would lose unsaved ones.
        Engine::PlayerPrefs::Save();
        Engine::PlayerPrefs::Reload();
    }

    // Anchors the game clock at the time (UTC; local time is the same with the clock's zone).
    void SetGameClock(Engine::DateTime utc) {
        // One hour in milliseconds. SetTickTime is called last, once the monotonic reading and the
        // start time are both in place.
        clock->SetMonotonicMs(3'600'000);
        Orvyn::Foundation::CustomeTimer::startTime = utc;
        Orvyn::Foundation::CustomeTimer::SetTickTime();
    }

    // Builds in a fixed order: the root library, the reward store and services, the test's own
    // features, and the scene library last. The features function can therefore use the service
    // pointers, and may itself be empty.
    void BuildScene(const std::function<void()>& features) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        rewards = Orvyn::Persistence::RewardDataManagerBuilder::BuildFromAsset();
        auto* services = Engine::GameObject::Create("Services");
        queue = services->AddComponent<Orvyn::CoreGame::AutoPopupHandler>();
        timeHandler = services->AddComponent<Orvyn::Foundation::TimeHandler>();
        game = services->AddComponent<ScriptedGameManager>();
        development = services->AddComponent<ScriptedDevelopment>();
        analytics = services->AddComponent<ScriptedAnalytics>();
        fx = services->AddComponent<ScriptedFx>();
        services->AddComponent<Orvyn::Foundation::AnalyticsManager>();
        auto* popupObject = Engine::GameObject::Create("RewardCollectionPopup");
        rewardPopup = popupObject->AddComponent<Orvyn::UI::RewardCollectionPopup>();
        // Hidden until a reward is offered, so a test can tell an opened popup from one that was
        // merely built.
        popupObject->SetActive(false);
        if (features) features();
        auto* library =
            Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Scans after the features have run, so their components are in the scene when it looks;
        // objects made after BuildScene are not.
        library->ScanScene();
    }

    // The start as the game runs it: the calendar, the reward store's load, the queue switched on.
    void Start() {
        // The queue is switched on last, so no automatic popup can open before the calendar and
        // the rewards are ready.
        timeHandler->Init();
        rewards->Init();
        // With nothing stored, as on a first start, the store is given an empty string.
        rewards->SetSaveData(Orvyn::Persistence::GameDataStorage::LoadData(rewards->GetId()).value_or(""));
        queue->SetCanShowAutoOpenPopup(true);
    }

    // The view is returned inactive, so it does not count as open until ShowView. T has to be a
    // component type, and calling this inside the BuildScene function lets the library scan take
    // in the new object.
    template <class T>
    T* MakeView(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        auto* view = object->AddComponent<T>();
        object->SetActive(false);
        return view;
    }

    // The tap on the reward popup, played to its end.
    void ClaimRewardPopup() {
        rewardPopup->OnTapToClaimClick();
        // Steps at most 40 times 0.1 seconds, four seconds of game time. A claim that never ends
        // cannot hang the test, but the loop reports nothing, so the caller has to check the
        // outcome.
        for (int i = 0; i < 40 && rewardPopup->IsClaiming(); ++i) Engine::Step(0.1f);
    }
};

}  // namespace ShellScene
