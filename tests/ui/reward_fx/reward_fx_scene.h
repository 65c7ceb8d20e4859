#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/rewards/i_ui_reward_updater.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"
#include "ui/reward_fx/currency_collect_animation.h"
#include "ui/reward_fx/currency_collect_animation_handler.h"
#include "ui/reward_fx/currency_reduction_animation.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_fx/i_flight_receivers.h"
#include "ui/reward_fx/reward_collection_animation.h"
#include "ui/reward_fx/reward_target_location.h"

namespace RewardFxScene {

using Engine::GameObject;
using Engine::Vector3;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
namespace UI = Orvyn::UI;

// Every line the scene's stand-ins and the tests' callbacks write, stamped with the clock.
struct Journal {
    // Kept in the order they were written and exactly as passed, so Has and Count match whole
    // lines and not parts of them.
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    bool Has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    // Each comparison adds 0 or 1, so with the lines "a", "b", "a" a count of "a" gives 2. Use it
    // where a repeated call matters, since Has cannot tell one from two.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

inline Journal* noteSink = nullptr;
inline void Note(const std::string& line) {
    if (noteSink) noteSink->Add(line);
}

// Records the new value it is given, not the change: a coin counter told 290 writes "counter
// Coin=290".
struct Counters : CustomBehaviour, Orvyn::Persistence::IUIRewardUpdater {
    void RaiseOnRewardChangeAction(const std::string& rewardId, std::int32_t newValue) override {
        Note("counter " + rewardId + "=" + std::to_string(newValue));
    }
};

struct BottomBar : CustomBehaviour, UI::IBottomBarView {
    Engine::Ref<Engine::Transform> levelButton;
    Engine::Transform* LevelButtonTransform() const override { return levelButton.get(); }
};

// Only SetLatestGiftReward leaves a line in the journal; the other two calls are accepted and have
// no effect.
struct GiftView : CustomBehaviour, UI::ICharacterGiftView {
    Engine::Ref<Engine::Transform> image;
    void DisableGiftBox() override {}
    void SetView() override {}
    void SetLatestGiftReward(const std::string& rewardId) override { Note("gift " + rewardId); }
    Engine::Transform* RewardImageTransform() const override { return image.get(); }
};

struct Level : CustomBehaviour, Orvyn::Foundation::ICoreGameLevelSource {
    // A constant level, so it does not depend on stored progress and reads 12 in each test.
    std::int32_t CurrentCoreGameLevel() const override { return 12; }
};

// The main scene of the flights: the reward store (coins and gems; the currency handler's
// component id is "Currency"), counters, the bottom bar with its level button at
// (500, -900), the gift box, target markers, the factory with its handler (icon sets for
// "Coin", "Gem" and "Ad"), the reduction animation and the main reward animation whose play
// button rests at (100, -800). No camera: canvas points are the animations' own space, and
// the animations sit at the origin, so canvas and world points agree.
class RewardFxTest : public EngineTest {
protected:
    // Binary-exact steps and times, so that waits end on whole frames.
    static constexpr double kFrame = 1.0 / 32;

    Journal lines;
    // As a member it is constructed before SetUp and destroyed after TearDown, so it is in place
    // for both calls of PlayerPrefs::Reload.
    Engine::ScopedTempDataPath dataPath;
    // Build makes the handler's Ref from this raw pointer, so SetUp has to fill it first.
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;

    // These pointers are null until Build assigns them; the objects belong to the scene, not to
    // the fixture.
    Orvyn::Persistence::RewardDataManager* store = nullptr;
    UI::FxItemFactory* factory = nullptr;
    UI::CurrencyCollectAnimationHandler* handler = nullptr;
    UI::CurrencyCollectAnimation* coinIcons = nullptr;
    UI::CurrencyReductionAnimation* reduction = nullptr;
    UI::RewardCollectionAnimation* rewards = nullptr;
    BottomBar* bottomBar = nullptr;
    GiftView* gifts = nullptr;
    GameObject* tapBlocker = nullptr;
    Engine::Transform* coinCounter = nullptr;
    Engine::Transform* gemCounter = nullptr;
    Engine::Transform* giftImage = nullptr;

    Engine::Prefab icon;
    Engine::Prefab rewardImage;

    void SetUp() override {
        EngineTest::SetUp();
        // Runs at both ends of a test, so values left by an earlier test don't reach this one and
        // its own don't reach the next.
        ResetProcess();
        noteSink = &lines;
        icon = Engine::Prefabs::Register("tests/reward_fx/icon", [] { return GameObject::Create("Icon"); });
        rewardImage = Engine::Prefabs::Register("tests/reward_fx/reward_image", [] {
            GameObject* root = GameObject::CreateWith<Engine::RectTransform>("Reward Image");
            root->AddComponent<Engine::Image>();
            return root;
        });
        currencyIds = std::make_unique<Orvyn::Persistence::RewardIdsSO>();
        // The two lists run in parallel: Coin starts at 250 and Gem at 15. An id added to one
        // needs its value at the same index in the other.
        currencyIds->rewardIds = {ComponentId("Coin"), ComponentId("Gem")};
        currencyIds->defaultValue = {250, 15};
    }
    void TearDown() override {
        // The base teardown goes first, while noteSink still points at a live journal, so lines
        // written during it have somewhere to go. The sink is cleared last, before the journal
        // member itself is destroyed.
        EngineTest::TearDown();
        ResetProcess();
        Engine::Prefabs::Clear();
        noteSink = nullptr;
    }
    static void ResetProcess() {
        Engine::PlayerPrefs::Reload();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Engine::SceneManager::ClearRegistry();
        Engine::DataAssets::Clear();
    }

    // Appends to the handler's list, so handler must already be assigned. The icon prefab must be
    // registered too, because the set takes it as its template.
    UI::CurrencyCollectAnimation* IconSet(const std::string& id, Engine::Transform* parent) {
        auto* set = GameObject::Create(id + " Icons", parent)->AddComponent<UI::CurrencyCollectAnimation>();
        set->iconTemplate = icon;
        set->poolCount = 5;
        // The delays are whole frames: 0.25 s is 8 frames of 1/32 s, and 0.125 s is 4.
        set->_itemCollectDelay = 0.25f;
        set->_itemAnimationDelay = 0.125f;
        set->_moveSpeed = 2.0f;
        set->_spreadSpeed = 5.0f;
        handler->currencyAnimationDatas.emplace_back(ComponentId(id), set);
        return set;
    }

    // The object is switched off only after its position and id are set, so an inactive marker is
    // as complete as an active one.
    Engine::Transform* Marker(const std::string& id, const Vector3& at, bool active) {
        GameObject* object = GameObject::Create(id + " Target");
        object->transform()->SetPosition(at);
        object->AddComponent<UI::RewardTargetLocation>()->id = ComponentId(id);
        object->SetActive(active);
        return object->transform();
    }

    // Builds the scene; `more` adds objects before the library scans it.
    template <class More>
    void Build(More&& more) {
        {
            // The inner braces end this scope before the store's Init and the first step, so both
            // run after all objects are created and wired.
            Engine::ConstructionScope scope;
            GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            GameObject* storeObject = GameObject::Create("RewardDataManager");
            store = storeObject->AddComponent<Orvyn::Persistence::RewardDataManager>();
            store->id = ComponentId("RewardDataManager");
            auto* currency =
                GameObject::Create("Currency", storeObject->transform())->AddComponent<Orvyn::Persistence::CurrencyDataHandler>();
            currency->id = ComponentId("Currency");
            currency->_prefsKeyString = ComponentId("Currency");
            currency->isSyncWithCloud = true;
            currency->rewardIdHelperSO = Engine::Ref<Orvyn::Persistence::RewardIdsSO>(currencyIds.get());
            // Being a child object is not enough for this wiring: the handler is also entered in
            // the store's list explicitly.
            store->_dataHandlers.emplace_back(currency);

            GameObject* services = GameObject::Create("Services");
            services->AddComponent<Counters>();
            services->AddComponent<Orvyn::Foundation::AnalyticsManager>();
            services->AddComponent<Level>();
            bottomBar = services->AddComponent<BottomBar>();
            GameObject* button = GameObject::Create("Level Button");
            button->transform()->SetPosition({500, -900, 0});
            bottomBar->levelButton = button->transform();
            gifts = services->AddComponent<GiftView>();
            giftImage = GameObject::Create("Gift Image")->transform();
            giftImage->SetPosition({-300, -200, 0});
            gifts->image = giftImage;

            GameObject* fx = GameObject::Create("Fx");
            factory = fx->AddComponent<UI::FxItemFactory>();
            // Has to exist before the IconSet calls below, which parent their objects to it and
            // register themselves in its list.
            handler = GameObject::Create("Currency Fx", fx->transform())->AddComponent<UI::CurrencyCollectAnimationHandler>();
            factory->currencyCollectAnimationHandler = handler;
            coinIcons = IconSet("Coin", handler->transform());
            IconSet("Gem", handler->transform());
            // "Ad" has icons but no entry in currencyIds and no marker made here, unlike "Coin"
            // and "Gem".
            IconSet("Ad", handler->transform());

            reduction = GameObject::Create("Reduction", fx->transform())->AddComponent<UI::CurrencyReductionAnimation>();
            reduction->iconTemplate = icon;
            reduction->_animationTime = 0.5f;
            reduction->_itemMoveDelay = 0.125f;
            factory->currencyReductionAnimation = reduction;

            rewards = GameObject::Create("Reward Fx", fx->transform())->AddComponent<UI::RewardCollectionAnimation>();
            rewards->_rewardImage = rewardImage;
            rewards->_itemCollectDelay = 0.25f;
            rewards->_itemMoveDelay = 0.125f;
            rewards->_speed = 2.0f;
            rewards->_moveSpeed = 4.0f;
            rewards->_animTime = 0.25f;
            // The parent carries the resting position; the play button below it gets none of its
            // own.
            GameObject* buttonParent = GameObject::Create("Play Button Parent", rewards->transform());
            buttonParent->transform()->SetPosition({100, -800, 0});
            GameObject* playButton = GameObject::CreateWith<Engine::RectTransform>("Play Button", buttonParent->transform());
            rewards->_playButton = playButton->AddComponent<Engine::Image>();
            GameObject* levelText = GameObject::CreateWith<Engine::RectTransform>("Level", playButton->transform());
            rewards->_levelNumberText = levelText->AddComponent<Engine::Text>();
            // Switched off once its image and level text are in place. The text is a child, so it
            // is hidden along with the button.
            playButton->SetActive(false);
            tapBlocker = GameObject::Create("Tap Blocker", rewards->transform());
            tapBlocker->SetActive(false);
            rewards->_tapBlockingGO = tapBlocker;
            factory->rewardCollectionAnimation = rewards;

            coinCounter = Marker("Coin", {-50, 900, 0}, false);
            // A second marker with the id "Coin": the one above is inactive at (-50, 900), this
            // one is active at (40, 900), so the scene holds a duplicate id whose entries differ
            // in state. "Gem" gets a single, inactive marker.
            Marker("Coin", {40, 900, 0}, true);
            coinCounter = nullptr;
            gemCounter = Marker("Gem", {200, 900, 0}, false);
            // Runs when the fixture's objects are already wired, so the callback can use factory,
            // handler or rewards, and what it adds is still there for ScanScene.
            more();

            auto* library = GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
        }
        store->Init();
        store->SetSaveData("");
        // One frame passes before the journal is emptied, so lines from start-up are not mixed
        // with those a test causes.
        Engine::Step(kFrame);
        lines.lines.clear();
    }
    void Build() {
        Build([] {});
    }

    // Frames until the condition holds (or the limit); the elapsed time in seconds.
    template <class Condition>
    static double StepUntil(Condition&& done, double limit = 5.0) {
        // The condition is checked before the first step, so one that already holds returns 0.
        // Reaching the limit is not reported as a failure: the default returns 5.0 after 160
        // frames, and the caller has to check the time or the condition itself.
        double elapsed = 0;
        while (!done() && elapsed < limit) {
            Engine::Step(kFrame);
            elapsed += kFrame;
        }
        return elapsed;
    }
    static void Seconds(double seconds) {
        // Rounds up to whole frames: 0.25 s takes 8 steps, while 0.1 s takes 4 and so lasts 0.125
        // s. The small margin keeps a rounding error in the argument from adding a frame; zero or
        // less runs none.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }
    // The callback holds its own copy of the text and looks up noteSink when called, not when
    // made.
    std::function<void()> Say(const std::string& line) {
        return [line] { Note(line); };
    }
    int ActiveIcons(const UI::CurrencyCollectAnimation* set) const {
        int n = 0;
        // Empty pool entries are skipped. It reads each icon's own active flag, so it counts icons
        // switched on individually.
        for (const auto& i : set->poolObjects()) n += i && i->gameObject()->activeSelf();
        return n;
    }
};

}  // namespace RewardFxScene
