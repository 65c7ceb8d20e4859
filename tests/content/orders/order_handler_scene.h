/*
 * Runs the real order handlers against scripted neighbours, so a test can read back who was called
 * and in what order. BuildScene parses a level string into ScriptedLevels, puts the strip, the
 * spies and both handlers on one object and lets the scene library scan it. A test then presets
 * served ids if it needs them and calls Init on the order handler itself. ScriptedLevels and
 * NeighbourSpies append to the log the fixture owns, while the strip keeps its own counts.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/level_formats_fixture.h"
#include "content/orders/game_order_handler.h"
#include "content/orders/normal_order_handler.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "order_fixture.h"
#include "support/engine_fixture.h"

namespace content_test {

using Orvyn::KestrunFramework::CustomBehaviour;

// One log of every neighbour's calls, so their order shows.
struct CallLog {
    std::vector<std::string> calls;
};

// The level manager as the handlers see it: a level read from its string, the served ids.
class ScriptedLevels : public CustomBehaviour, public Orvyn::CoreGame::ICoreLevelManager {
public:
    // Has to be set before a serve or a level-complete call, which write through it; BuildScene
    // does so right after adding the component.
    CallLog* log = nullptr;
    std::unique_ptr<Orvyn::CoreGame::LevelDataSO> level;
    // Ids in the order they were served. A test may fill this before Init to start from a partly
    // played level.
    std::vector<std::string> served;

    void Init() override {}
    void RegisterOnLevelChangeAction(const Engine::Object*, Orvyn::CoreGame::LevelAction, Engine::SignalKey) override {}
    void DeRegisterOnLevelChangeAction(Engine::SignalKey) override {}
    // Worked out from served on each call: of two orders, L12_O1 alone gives false, and adding
    // L12_O2 gives true. Without a level the answer is false; a level with no orders counts as
    // completed.
    bool IsLevelCompleted() override {
        if (!level) return false;
        for (const auto& order : level->orderDatas)
            if (!IsOrderServed(order.orderId)) return false;
        return true;
    }
    bool IsOrderServed(const std::string& orderId) const override {
        return std::find(served.begin(), served.end(), orderId) != served.end();
    }
    // As the level manager's serve: the order leaves the strip's handler, is recorded, and
    // onServed reaches the order's listeners.
    void Serve(const std::string& orderId, Orvyn::CoreGame::ServeKind) override {
        // Looked up at each serve, so a scene without this handler still records the id and raises
        // the event.
        auto* orders = FindOne<Orvyn::CoreGame::OrderSystem::NormalOrderHandler>();
        const auto taken = orders ? orders->TakeServedOrder(orderId) : std::nullopt;
        served.push_back(orderId);
        log->calls.push_back("levels.served " + orderId);
        Orvyn::CoreGame::ServeEvent event;
        event.orderId = orderId;
        // Points into the local taken, which ends with this call, so a listener must copy whatever
        // it wants to keep. Null when no order was taken for the id.
        event.order = taken ? &*taken : nullptr;
        // Raised last, so a listener that asks IsOrderServed or reads the log already finds this
        // serve there.
        RaiseServed(event);
    }
    std::int32_t GetCurrentLevelNo() const override { return level ? level->levelNo : 0; }
    const Orvyn::CoreGame::LevelDataSO* GetCurrentLevelDataSO() const override { return level.get(); }
    void ShowLevelCompleteView() override { log->calls.push_back("levels.complete view"); }
    void OnLevelCompleteAnalyticsEvent() override { log->calls.push_back("levels.complete analytics"); }
    std::vector<Orvyn::Foundation::RewardData> GetCurrentLevelRewardData() const override { return {}; }
    void ClaimLevel(std::int32_t) override {}
};

// Lets the strip be added to a game object. It is built without a Heard, so a re-sort here only
// raises the arranged count.
class StripComponent : public CustomBehaviour, public RecordingStrip {};

class NeighbourSpies : public CustomBehaviour,
                       public Orvyn::CoreGame::IRaveReviewsHandler,
                       public Orvyn::Foundation::ITessaraSdkAnalyticsHandler,
                       public Orvyn::CoreGame::IInterstitialAdManager,
                       public Orvyn::CoreGame::ITutorialChain {
public:
    CallLog* log = nullptr;
    // The answer for whatever tutorial types are asked about; the list passed in is ignored.
    bool metaTutorialDone = false;

    void Init() override {}
    void OnCoreGamePlayStart() override {}
    void OnOrderServed(const std::string& orderId) override { log->calls.push_back("reviews.served " + orderId); }
    void OnLevelChanged(std::int32_t) override {}
    void OnOrderCompleted(const Orvyn::CoreGame::OrderData* order, Orvyn::Foundation::OrderCompleteTrackingType) override {
        log->calls.push_back("analytics.order " + (order ? order->orderId : std::string("none")));
    }
    void OnPopupOpenInCoreGame(bool automatic) override {
        log->calls.push_back(std::string("analytics.popup ") + (automatic ? "auto" : "player"));
    }
    void ShowInterstitialAd(Orvyn::CoreGame::InterstitialAdPlaceType place) override {
        log->calls.push_back("ad " + std::to_string(static_cast<int>(place)));
    }
    bool IsAnyTutorialCompleted(const std::vector<Orvyn::CoreGame::TutorialType>&) const override {
        return metaTutorialDone;
    }
    // Logs how many types came in, not which ones: a list of three reads "tutorials 3".
    void ActiveTutorialList(const std::vector<Orvyn::CoreGame::TutorialType>& types) override {
        log->calls.push_back("tutorials " + std::to_string(types.size()));
    }
};

// The board's order handlers in a scene library with the neighbours scripted; no board
// registry, so every order sees none of its items.
class OrderHandlerSceneTest : public EngineTest {
protected:
    CallLog log;
    FakeLevelItemChecks checks;
    // These pointers are null until BuildScene sets them, and the fixture does not delete what
    // they point to.
    ScriptedLevels* levels = nullptr;
    StripComponent* strip = nullptr;
    NeighbourSpies* spies = nullptr;
    Orvyn::CoreGame::OrderSystem::NormalOrderHandler* normal = nullptr;
    Orvyn::CoreGame::OrderSystem::GameOrderHandler* orders = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        // BuildScene hands checks to the parser, so the known items have to be in place before a
        // scene is built.
        checks.known = AllSampleItems();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Framework state and the scene registry are reached through static calls, not owned by
        // the fixture, so what is left in them would carry over into the next test of the same
        // process.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
    }

    // The scene; `configure` sets the normal handler's editor values before it wakes.
    template <class Configure>
    void BuildScene(std::int32_t levelNo, std::string_view levelString, Configure&& configure) {
        // Stays open until the function returns, so the added components, the fields set on them
        // and the configure call all fall inside it.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* board = Engine::GameObject::Create("CoreGamePlay");
        levels = board->AddComponent<ScriptedLevels>();
        levels->log = &log;
        levels->level = std::make_unique<Orvyn::CoreGame::LevelDataSO>();
        // Set ahead of the parse because the order ids carry it: level 12 gives L12_O1, L12_O2.
        levels->level->levelNo = levelNo;
        Orvyn::CoreGame::LevelDataRuntimeValidationResult result;
        std::string error;
        Orvyn::CoreGame::LevelReadServices services{&checks, nullptr};
        // A failed parse prints the error and returns from BuildScene here, before strip, spies,
        // orders and normal are set. ASSERT_TRUE needs the function to return void.
        ASSERT_TRUE(Orvyn::CoreGame::LevelDataStringParser::TryParseIntoLevelDataSO(levels->level.get(), levelString,
                                                                                   nullptr, result, error, services))
            << error;
        strip = board->AddComponent<StripComponent>();
        spies = board->AddComponent<NeighbourSpies>();
        spies->log = &log;
        orders = board->AddComponent<Orvyn::CoreGame::OrderSystem::GameOrderHandler>();
        normal = board->AddComponent<Orvyn::CoreGame::OrderSystem::NormalOrderHandler>();
        // The facade reaches the normal handler through this list, so both components must exist
        // by now.
        orders->_orderHandlers.emplace_back(normal);
        configure(*normal);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Comes last so that the scan finds every component already added and configured.
        library->ScanScene();
    }
    void BuildScene(std::int32_t levelNo, std::string_view levelString) {
        BuildScene(levelNo, levelString, [](Orvyn::CoreGame::OrderSystem::NormalOrderHandler&) {});
    }

    // Keeps the handler's own order, so comparing the result checks sequence as well as content.
    std::vector<std::string> OrderIds() const {
        std::vector<std::string> ids;
        for (const auto& order : normal->Orders()) ids.push_back(order->OrderId());
        return ids;
    }
};

}  // namespace content_test
