#pragma once

// The pack shop and the wild cards over the real collection manager, in a small scene of their
// own: the reward store (gems and the pack counts) saving to a data folder of the test, the
// manager with its pack drawer and analytics handler over two albums (Garden open at area A1,
// Seaside locked behind A2; collection_scene.h), the shop with its prices, the wild-card bar,
// popups and screen on a canvas, and a stand-in for what lies around them: the map areas, the
// analytics side, the pack opening view, the collection screen's thumbnails and the reward
// store's shortage offer, each journaled.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "collection_scene.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/collection/area_album_unlock_condition.h"
#include "features/collection/collection_analytics_handler.h"
#include "features/collection/collection_manager.h"
#include "features/collection/collection_packet_data_handler.h"
#include "features/collection/i_collection_analytics.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/pack_card_handler.h"
#include "features/collection/star_fix_card.h"
#include "features/collection/views/collection_pack_purchase_handler.h"
#include "features/collection/views/collection_shop_prefabs.h"
#include "features/collection/views/i_wild_card_screen.h"
#include "features/collection/views/wild_card_prefabs.h"
#include "meta/sprites/sprite_seams.h"
#include "persistence/rewards/i_currency_shortage_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"
#include "ui/helpers/rect_of.h"

namespace CollectionViewsScene {

using namespace Orvyn::Collections;
using CollectionScene::Album;
using CollectionScene::CardData;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

// One component answers for six neighbours, sitting on the same object as the manager.
// CollectionScene has a class of the same name, which is why only Album and CardData are taken
// from that namespace above.
class Surroundings : public CustomBehaviour,
                     public Orvyn::MetaGame::IAreaProgressSource,
                     public ICollectionAnalytics,
                     public IPacketUnlockView,
                     public IWildCardScreen,
                     public Orvyn::Persistence::ICurrencyShortagePopupHandler {
public:
    // Areas not in this set count as locked. A test opens Seaside by inserting "A2".
    std::set<std::string> openAreas{"A1"};
    std::vector<std::string> events;
    std::vector<std::string> opened;
    std::vector<std::string> shortages;
    // Calls to the wild-card screen in one shared list, so a test can check their order across
    // different methods, for example "block" before "centre 1".
    std::vector<std::string> screen;
    // The order stands for the order on the screen: Garden is index 0, Seaside is index 1.
    std::vector<std::string> thumbnails{"Garden", "Seaside"};

    bool IsAreaLocked(const std::string& areaId) override { return !openAreas.contains(areaId); }
    Orvyn::MetaGame::AreaState GetAreaState(const std::string&) override { return {}; }
    // Keeps the event name and the two values, and drops the other arguments. An empty second
    // value adds no trailing space, which matters because tests compare whole strings.
    void SendCollectionEvent(const std::string& eventName, const std::string&, const std::string& value1,
                             const std::string&, const std::string& value2, bool) override {
        events.push_back(eventName + " " + value1 + (value2.empty() ? "" : " " + value2));
    }
    // Only notes the pack id. No view appears and this call grants no cards, so tests see that an
    // opening was asked for, not its result.
    void ShowView(const std::string& packId) override { opened.push_back(packId); }
    // The action is dropped and never runs, so nothing that waits for the opening view to hide
    // will happen in this scene.
    void RegisterAfterHideOnce(std::function<void()>) override {}
    std::vector<std::string> ThumbnailAlbumIds() const override { return thumbnails; }
    // There is no thumbnail to point at, so callers get null here.
    Engine::Transform* GetAlbumThumbView(const std::string&) override { return nullptr; }
    void CenterOnThumbnail(int index, float) override { screen.push_back("centre " + std::to_string(index)); }
    void RefreshThumbnails(const std::string& albumId) override { screen.push_back("refresh " + albumId); }
    // Leaves no trace in the journal, unlike the other screen calls that change something.
    void SetTextValues() override {}
    void SetView() override { screen.push_back("set view"); }
    void ShowWildCardInfo() override { screen.push_back("info"); }
    void BlockInput(bool blocked) override { screen.push_back(blocked ? "block" : "unblock"); }
    void HandlePopup(const std::string& rewardName) override { shortages.push_back(rewardName); }
};

// The data objects are members held by value because the components keep plain pointers to them;
// they have to outlive the scene and also serve the one built by Restart.
class CollectionViewsSceneTest : public FeatureSceneTest {
protected:
    Orvyn::Persistence::RewardIdsSO packIds;
    Orvyn::Persistence::RewardIdsSO currencyIds;
    AllCollectionAlbumDataSO albums;
    AllPackDataSO packs;
    CollectionPackPurchaseDataSO prices;
    // The pack drawer takes its draws from here, so a test decides them.
    Engine::ScriptedRandom random;
    // This pointer and those below are null until Start. Restart sets them again, so copies a test
    // took earlier must not be used afterwards.
    CollectionManager* manager = nullptr;
    Surroundings* around = nullptr;
    CollectionPackPurchaseView* shop = nullptr;
    PacketInfoView* info = nullptr;
    WildCardProgressUI* bar = nullptr;
    WildCardWonView* won = nullptr;
    WildCardUseView* use = nullptr;
    WildCardView* chooser = nullptr;
    WildCardRevelView* reveal = nullptr;
    Engine::GameObject* canvas = nullptr;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        // The templates have to be registered before Start builds the wild-card views.
        WildCardPrefabs::RegisterTemplates();
        packIds.rewardIds = {ComponentId("CollectionPack1"), ComponentId("CollectionPack2")};
        // One default for each id above, in the same order; the two lists must stay the same
        // length.
        packIds.defaultValue = {0, 0};
        currencyIds.rewardIds = {ComponentId("Gem")};
        currencyIds.defaultValue = {0};
        CollectionScene::FillAlbums(albums);
        // Each card's sprite path is built from its id: Ladybug gets
        // "collection/cards/Garden_Ladybug".
        for (CollectionAlbumDataSO& album : albums.collectionAlbumsList)
            for (AlbumCardData& card : album.albumCards) card.objectSprite = "collection/cards/Garden_" + card.cardId;
        PackDataSO small;
        small.packId = "CollectionPack1";
        small.packName = "Card Pack";
        small.noOfCardsInPack = 3;
        // Pairs of stars and weight, adding up to 100: 60 for one star, 30 for two, 10 for three.
        small.starProbabilities = {{1, 60}, {2, 30}, {3, 10}};
        // A copy, so the golden pack keeps the same star weights; only its id, name, card count
        // and fixed cards differ.
        PackDataSO golden = small;
        golden.packId = "CollectionPack2";
        golden.packName = "Golden Card Pack";
        golden.noOfCardsInPack = 4;
        auto fixed = std::make_shared<StarFixCard>();
        fixed->_starCount = 3;
        fixed->_cardSprite = "collection/fixed/three_star";
        // Both entries share one StarFixCard object, so a change to it would show in both.
        golden.baseFixCard = {fixed, fixed};
        packs.packDataSOs = {small, golden};
        // Prices are matched to packs by id. Both are in Gem, which must also be in currencyIds
        // for the store to count it.
        prices._collectionPackPurchaseDatas = {
            {"CollectionPack1", Orvyn::Foundation::RewardData(std::string("Gem"), 20)},
            {"CollectionPack2", Orvyn::Foundation::RewardData(std::string("Gem"), 50)}};
    }

    // Components are created inside BuildScene and wired there by hand. The views must exist
    // before the seller and the layout lines refer to them.
    void Start() {
        BuildScene([&] {
            CollectionScene::AddPackCounts(AddRewardStore(), packIds);
            // Adds the gem counter to the same reward store that holds the pack counts.
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", currencyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Collection");
            manager = services->AddComponent<CollectionManager>();
            manager->allCollectionAlbumDataSO = &albums;
            auto* drawer = services->AddComponent<PackCardHandler>();
            drawer->allPackDataSO = &packs;
            drawer->random = &random;
            services->AddComponent<CollectionAnalyticsHandler>();
            around = services->AddComponent<Surroundings>();
            canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            shop = CollectionShopPrefabs::BuildShop(canvas->transform());
            auto* seller = services->AddComponent<CollectionPackPurchaseHandler>();
            seller->_collectionPackPurchaseDataSO = &prices;
            // The ids on offer, in shop order. There are two of them, so further entries of the
            // shop have no pack.
            seller->_purchaseItems = {"CollectionPack1", "CollectionPack2"};
            seller->_collectionPackPurchaseView = Engine::Ref<CollectionPackPurchaseView>(shop);
            bar = WildCardPrefabs::BuildProgress(canvas->transform());
            // The shop above the bar, as the collection screen stacks them.
            Orvyn::UI::RectOf(shop->gameObject())->SetAnchoredPosition({0, 300});
            Orvyn::UI::RectOf(bar->gameObject())->SetAnchoredPosition({0, -300});
            WildCardPrefabs::AddDistribution(canvas);
            info = CollectionShopPrefabs::BuildInfoView(canvas->transform());
            won = WildCardPrefabs::BuildWonView(canvas->transform());
            use = WildCardPrefabs::BuildUseView(canvas->transform());
            chooser = WildCardPrefabs::BuildWildCardView(canvas->transform());
            reveal = WildCardPrefabs::BuildRevelView(canvas->transform());
            WildCardPrefabs::BuildWildCardUI(canvas->transform());
        });
        // Loading needs the finished scene, since it takes the reward store and the manager
        // themselves. On a restart this is where the earlier run's saved state comes back.
        LoadRecords({rewards, manager}, true);
        // A frame of zero length: the components get their first update while no time passes for
        // animations.
        Engine::Step(0.0);
        // As the manager's start of an open system does.
        if (auto* seller = manager->FindOne<CollectionPackPurchaseHandler>()) seller->Init();
    }
    // A new process on the same data folder, with the preferences as the run left them.
    void Restart() {
        // Saved before the process is replaced, so that preferences set during the run are there
        // for the next one.
        Engine::PlayerPrefs::Save();
        NewProcess();
        // SetUp does not run again on a restart, so the templates are registered here for the new
        // process.
        WildCardPrefabs::RegisterTemplates();
        Start();
    }
    // Fixed steps of a thirtieth of a second, so one second is 30 frames and timings do not depend
    // on the machine.
    static void Frames(double seconds) { FeatureSceneTest::Frames(seconds, 1.0 / 30); }
    std::int32_t Gems() { return Balance("Gem"); }
};

}  // namespace CollectionViewsScene
