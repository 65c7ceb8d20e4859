#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprites.h"
#include "engine/loop/time.h"
#include "engine/localisation/localised_text.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/prefab.h"
#include "engine/time/clock.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/text.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/i_reward_flights.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/views/view_scene.h"

namespace RewardPopupScene {

using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;

// The store keeps handlers by their class name: these stand for the card-pack and the
// character-queue handlers of later features, counting like a currency.
class CollectionPacketDataHandler : public Orvyn::Persistence::CurrencyDataHandler {};
class CharacterDataHandler : public Orvyn::Persistence::CurrencyDataHandler {};

// The fly factory: every request goes to the journal with the game time; a pack opening
// waits until the test closes the pack view.
class ScriptedFlights : public CustomBehaviour, public Orvyn::UI::IRewardFlights {
public:
    // Must be set before the first request, because calling an empty std::function throws;
    // AddRewardServices sets it.
    std::function<void(const std::string&)> note;
    // Completions of packs still open, oldest first. An entry may be an empty action, which
    // ClosePackView checks for.
    std::vector<Action> openPacks;
    // Game time of each flight, in the order requested. Pack openings are not flights and add
    // nothing here.
    std::vector<double> flightTimes;
    // As the factory does without a pack view: the opening completes inside the call.
    bool packsCompleteAtOnce = false;

    void PlayCollectionPacketAnimation(const std::string& rewardId, Action onAnimationComplete) override {
        // Written before the completion can run, so in either mode the "pack" line precedes what
        // the completion itself writes.
        note("pack " + rewardId);
        // In this mode nothing is queued, so there is no pack left for ClosePackView to close.
        if (packsCompleteAtOnce) {
            if (onAnimationComplete) onAnimationComplete();
            return;
        }
        openPacks.push_back(std::move(onAnimationComplete));
    }
    // The target and the completion are ignored: a caller that waits for this flight to finish is
    // never called back. The same holds for the other two flights.
    void PlayRewardCollectionAnimation(const std::string& rewardId, Engine::Transform*, Action) override {
        Flew("to play button " + rewardId);
    }
    void PlayCharacterRewardCollectionAnimation(const std::string& rewardId, Engine::Transform*, Action) override {
        Flew("to gift stack " + rewardId);
    }
    void PlayCurrencyCollectAnimation(const std::string& itemId, Engine::Vector3, int objectCount, float spreadValue,
                                      Action, Action) override {
        // The spread is cut to a whole number, so 5 coins with a spread of 1.9 read "fly currency
        // Coin x5 spread 1". The start position is not recorded.
        Flew("currency " + itemId + " x" + std::to_string(objectCount) + " spread " +
             std::to_string(static_cast<int>(spreadValue)));
    }
    // Closes the pack view that opened first.
    void ClosePackView() {
        // A fatal assertion leaves only this function; the calling test is marked failed but
        // carries on with its next statement.
        ASSERT_FALSE(openPacks.empty());
        // Taken out of the queue before it is called, so a completion that opens another pack can
        // append to openPacks without disturbing this one. With packs A and B open, the first call
        // closes A and the second B.
        Action done = std::move(openPacks.front());
        openPacks.erase(openPacks.begin());
        if (done) done();
    }

private:
    void Flew(const std::string& what) {
        // Each flight adds one time and one "fly" line together, so the n-th time belongs to the
        // n-th "fly" line.
        flightTimes.push_back(Engine::Time::time());
        note("fly " + what);
    }
};

// Both flags start false and are read at each call, so a test can change the mode while a popup is
// open.
class ScriptedPlayMode : public CustomBehaviour, public Orvyn::UI::IPlayModeSource {
public:
    bool meta = false;
    bool mineBoard = false;
    bool IsInMeta() const override { return meta; }
    bool IsInMineBoardGameplay() const override { return mineBoard; }
};

// The board's sprite table: the sample reward sprites.
class SampleSprites : public CustomBehaviour, public Orvyn::UI::ISpriteHandler {
public:
    Engine::Sprite* GetItemSprite(const std::string& id) override {
        // The id becomes part of the asset name: "Coin" looks up "reward_popup/Coin".
        return Engine::Sprites::Get("reward_popup/" + id).get();
    }
};

// SetUp registers the template under this key and MakeRewardPopup fetches it by the same key, so
// both must use this constant.
inline constexpr const char* kWidgetTemplate = "tests/reward_popup/RewardItemView";

// A reward widget as the editor builds it: an icon and an amount text.
inline Engine::GameObject* BuildRewardWidget(Engine::Transform* parent) {
    // The parent may be null: the prefab factory builds a free-standing widget, while
    // MakeRewardPopup passes the grid.
    auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("RewardItemView", parent);
    // The downcast is valid only because CreateWith made the object with a RectTransform. The same
    // holds for the casts on the children below.
    static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta({120, 120});
    auto* view = root->AddComponent<Orvyn::UI::RewardItemView>();
    auto* icon = Engine::GameObject::CreateWith<Engine::RectTransform>("Icon", root->transform());
    static_cast<Engine::RectTransform*>(icon->transform())->SetSizeDelta({96, 96});
    view->_rewardImage = icon->AddComponent<Engine::Image>();
    auto* amount = Engine::GameObject::CreateWith<Engine::RectTransform>("Amount", root->transform());
    static_cast<Engine::RectTransform*>(amount->transform())->SetSizeDelta({120, 40});
    // Placed 60 units down, half the widget's height of 120, so the amount does not sit over the
    // middle of the icon.
    amount->transform()->SetLocalPosition({0, -60, 0});
    Engine::Text* text = amount->AddComponent<Engine::Text>();
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetFontSize(28);
    view->_rewardText = text;
    return root;
}

// Without a position the text stays at its parent's origin. The size and font are defaults that a
// caller may change afterwards, as the popup title does.
inline Engine::Text* TextChild(const std::string& name, Engine::Transform* parent, Engine::Vector3 at = {}) {
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    static_cast<Engine::RectTransform*>(object->transform())->SetSizeDelta({120, 40});
    object->transform()->SetLocalPosition(at);
    Engine::Text* text = object->AddComponent<Engine::Text>();
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetFontSize(28);
    return text;
}

// The main scene with the reward store (coins, gems, energy and the two boosts as counted
// values; "Pack_1" as a card pack; "Wood_1" as a gift-queue item), the scripted fly factory,
// play mode and sprite table. The game clock reads 10 March 2025, 18:00 (zone offset 0).
class RewardPopupSceneTest : public ViewScene::ViewSceneTest {
protected:
    // Held by pointer so that TearDown can end the fixed time at a chosen point rather than when
    // the fixture is destroyed.
    std::unique_ptr<Engine::ScopedClock> clock;
    // The fixture owns the three id assets; the handlers get Refs made from their addresses, so
    // these must be filled before AddRewardServices dereferences them.
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> packIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> characterIds;
    // Null until AddRewardServices has run.
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    ScriptedFlights* flights = nullptr;
    ScriptedPlayMode* playMode = nullptr;

    void SetUp() override {
        ViewSceneTest::SetUp();
        clock = std::make_unique<Engine::ScopedClock>(Engine::DateTime(2025, 3, 10, 18, 0, 0, Engine::DateTimeKind::Utc));
        (*clock)->SetMonotonicMs(3'600'000);
        Orvyn::Foundation::CustomeTimer::Reset();
        // The same instant as the clock above, so no time lies between the timer's start and now
        // when a test begins. It is set after Reset and before SetTickTime.
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2025, 3, 10, 18, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Engine::Prefabs::Register(kWidgetTemplate, [] { return BuildRewardWidget(nullptr); });
        // Ids and defaults pair up by position: Coin 100, Gem 10, Energy 50 and both boosts 0.
        currencyIds = Ids({"Coin", "Gem", "Energy", "EnergyCapBoost", "PuzzleMaster2x"}, {100, 10, 50, 0, 0});
        packIds = Ids({"Pack_1"}, {2});
        characterIds = Ids({"Wood_1"}, {0});
    }
    void TearDown() override {
        // The scene's teardown goes first and the clock last, so the resets in between still run
        // under the fixed time.
        ViewSceneTest::TearDown();
        Engine::Prefabs::Clear();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Engine::PlayerPrefs::Reload();
        clock.reset();
    }

    // Both lists are taken by value and moved into the asset. Their lengths are not compared, so
    // the caller has to pass one default for each id.
    static std::unique_ptr<Orvyn::Persistence::RewardIdsSO> Ids(std::vector<std::string> ids,
                                                                std::vector<std::int32_t> defaults) {
        auto asset = std::make_unique<Orvyn::Persistence::RewardIdsSO>();
        for (std::string& id : ids) asset->rewardIds.emplace_back(std::move(id));
        asset->defaultValue = std::move(defaults);
        return asset;
    }

    // Inside BuildScene: the services every reward view asks for.
    void AddRewardServices() {
        auto* store = Engine::GameObject::Create("RewardDataManager");
        // Assigned before the AddHandler calls, which append to this store's list.
        rewards = store->AddComponent<Orvyn::Persistence::RewardDataManager>();
        rewards->id = ComponentId("RewardDataManager");
        AddHandler<Orvyn::Persistence::CurrencyDataHandler>(store, "Currency", *currencyIds);
        AddHandler<CollectionPacketDataHandler>(store, "CollectionPacket", *packIds);
        AddHandler<CharacterDataHandler>(store, "Character", *characterIds);
        auto* services = Engine::GameObject::Create("RewardServices");
        flights = services->AddComponent<ScriptedFlights>();
        // The lambda keeps a pointer to the fixture, so it is valid only while the fixture lives.
        flights->note = [this](const std::string& line) { Journal(line); };
        playMode = services->AddComponent<ScriptedPlayMode>();
        services->AddComponent<SampleSprites>();
    }
    // After BuildScene: the store maps its ids and takes its defaults.
    void StartRewardStore() {
        // Needs AddRewardServices to have run, since rewards is null before that; Init comes
        // before the save data.
        rewards->Init();
        rewards->SetSaveData("");
    }

    // T selects the handler's class, which is how the store tells the three apart. The key serves
    // as both object name and prefs key, so two handlers in a store need different keys.
    template <class T>
    void AddHandler(Engine::GameObject* store, const std::string& key, Orvyn::Persistence::RewardIdsSO& ids) {
        T* handler = Engine::GameObject::Create(key, store->transform())->template AddComponent<T>();
        handler->_prefsKeyString = ComponentId(key);
        handler->rewardIdHelperSO = Engine::Ref<Orvyn::Persistence::RewardIdsSO>(&ids);
        rewards->_dataHandlers.emplace_back(handler);
    }

    // A reward popup as the editor lays it out: a panel, the title, the grid of widgets with
    // the one placed widget, and (for the reward popup) the two boost widgets.
    template <class TPopup>
    TPopup* MakeRewardPopup(const std::string& name) {
        TPopup* popup = MakeView<TPopup>(name);
        // The cast selects the transform() of BaseView for whichever popup type is built. It is
        // repeated wherever a child is attached to the popup.
        Engine::GameObject* panel = Engine::GameObject::CreateWith<Engine::RectTransform>("Panel", static_cast<Orvyn::UI::BaseView*>(popup)->transform());
        static_cast<Engine::RectTransform*>(panel->transform())->SetSizeDelta({640, 420});
        panel->AddComponent<Engine::Image>()->SetColor(kPanel);
        Engine::GameObject* grid = Engine::GameObject::CreateWith<Engine::RectTransform>("Rewards", static_cast<Orvyn::UI::BaseView*>(popup)->transform());
        static_cast<Engine::RectTransform*>(grid->transform())->SetSizeDelta({600, 300});
        Engine::GridLayoutGroup* layout = grid->AddComponent<Engine::GridLayoutGroup>();
        // With cells of 140 and gaps of 10, four columns take 590 of the grid's 600 width and two
        // rows take 290 of its 300 height, so eight widgets fit.
        layout->SetCellSize({140, 140});
        layout->SetSpacing({10, 10});
        layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
        popup->gridLayout = layout;
        popup->_rewardViewParent = grid;
        // Looks up what SetUp registered, so a popup has to be built before TearDown clears the
        // prefabs.
        popup->_rewardViewTemplate = Engine::Prefabs::Get(kWidgetTemplate);
        // The placed widget is a child of the grid and also the first entry of the list, so the
        // popup starts with one view it can fill.
        popup->_rewardViews.emplace_back(static_cast<Engine::GameObject*>(BuildRewardWidget(grid->transform()))->GetComponent<Orvyn::UI::RewardItemView>());
        // For other popup types this branch is discarded at compile time, so they need not have
        // the title and boost fields it uses.
        if constexpr (std::is_same_v<TPopup, Orvyn::UI::RewardCollectionPopup>) {
            Engine::Text* title = TextChild("Title", static_cast<Orvyn::UI::BaseView*>(popup)->transform(), {0, 170, 0});
            // Replaces the 120 by 40 that TextChild sets, to make room for the larger title font.
            static_cast<Engine::RectTransform*>(title->transform())->SetSizeDelta({560, 60});
            title->SetFontSize(40);
            popup->_titleText = title->gameObject()->AddComponent<Engine::LocalisedText>();
            Engine::GameObject* energy = Engine::GameObject::CreateWith<Engine::RectTransform>("EnergyCapBoostView", static_cast<Orvyn::UI::BaseView*>(popup)->transform());
            Orvyn::UI::RewardCollectionEnergyCapBoostRewardView* energyView = energy->AddComponent<Orvyn::UI::RewardCollectionEnergyCapBoostRewardView>();
            energyView->_energyCapPlusText = TextChild("Plus", energy->transform());
            // Set 40 units below the text above it; both are 40 high, so they meet without
            // overlapping. The second boost widget uses the same layout.
            energyView->_durationText = TextChild("Duration", energy->transform(), {0, -40, 0});
            // Starts hidden, after its texts are wired, so a test can see whether the popup turned
            // it on. The puzzle widget below starts the same way.
            energy->SetActive(false);
            popup->_energyCapBoostRewardView = energyView;
            Engine::GameObject* puzzle = Engine::GameObject::CreateWith<Engine::RectTransform>("PuzzleMasterView", static_cast<Orvyn::UI::BaseView*>(popup)->transform());
            Orvyn::UI::RewardCollectionPuzzleMasterPoint2xRewardView* puzzleView = puzzle->AddComponent<Orvyn::UI::RewardCollectionPuzzleMasterPoint2xRewardView>();
            puzzleView->_multiplierText = TextChild("Multiplier", puzzle->transform());
            puzzleView->_durationText = TextChild("Duration", puzzle->transform(), {0, -40, 0});
            puzzle->SetActive(false);
            popup->_puzzleMasterPoint2xRewardView = puzzleView;
        }
        return popup;
    }

    static inline const Engine::Color kPanel{0.22f, 0.27f, 0.52f, 1.0f};
};

}  // namespace RewardPopupScene
