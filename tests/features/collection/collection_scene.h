#pragma once

// The collection in a small scene of its own: the reward store with the pack counts saving to a
// data folder of the test, the collection manager with its pack drawer and analytics handler
// over two albums (A1: stars 1, 1, 2, 3; A2: stars 1, 2, 3), and stand-ins for the map areas
// (which areas are open) and the analytics side (journaled as "<event> <values>").

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/collection/all_collection_album_data_so.h"
#include "features/collection/all_pack_data_so.h"
#include "features/collection/area_album_unlock_condition.h"
#include "features/collection/collection_analytics_handler.h"
#include "features/collection/collection_manager.h"
#include "features/collection/collection_packet_data_handler.h"
#include "features/collection/i_collection_analytics.h"
#include "features/collection/pack_card_handler.h"
#include "meta/sprites/sprite_seams.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"

namespace CollectionScene {

using namespace Orvyn::Collections;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

inline AlbumCardData CardData(const char* id, int stars, int repeatPoints = 10) {
    AlbumCardData card;
    card.cardType = stars == 3 ? AlbumCardType::GoldCard : AlbumCardType::SilverCard;
    card.cardId = id;
    card.cardName = id;
    card.stars = stars;
    card.repeatPoints = repeatPoints;
    return card;
}

inline CollectionAlbumDataSO Album(const char* id, const char* area, std::vector<AlbumCardData> cards) {
    CollectionAlbumDataSO album;
    album.albumId = id;
    album.albumName = id;
    album.unlockCondition = std::make_shared<AreaAlbumUnlockCondition>(area);
    album.albumCards = std::move(cards);
    album.albumRewards = {Orvyn::Foundation::RewardData(std::string("CollectionPack2"), 1)};
    return album;
}

class Surroundings : public CustomBehaviour, public Orvyn::MetaGame::IAreaProgressSource, public ICollectionAnalytics {
public:
    std::set<std::string> openAreas{"A1"};
    std::vector<std::string> events;

    bool IsAreaLocked(const std::string& areaId) override { return !openAreas.contains(areaId); }
    Orvyn::MetaGame::AreaState GetAreaState(const std::string&) override { return {}; }
    void SendCollectionEvent(const std::string& eventName, const std::string&, const std::string& value1,
                             const std::string&, const std::string& value2, bool) override {
        events.push_back(eventName + " " + value1 + (value2.empty() ? "" : " " + value2));
    }
};

// The pack counts as the main scene's reward store keeps them: filed under no preference key.
inline CollectionPacketDataHandler* AddPackCounts(Orvyn::Persistence::RewardDataManager* rewards,
                                                  Orvyn::Persistence::RewardIdsSO& packIds) {
    auto* counts = Engine::GameObject::Create("Packs", rewards->gameObject()->transform())
                       ->AddComponent<CollectionPacketDataHandler>();
    counts->isSyncWithCloud = true;
    counts->rewardIdHelperSO = Engine::Ref<Orvyn::Persistence::RewardIdsSO>(&packIds);
    rewards->_dataHandlers.emplace_back(counts);
    return counts;
}

// The two albums of the collection's scenes.
inline void FillAlbums(AllCollectionAlbumDataSO& albums) {
    albums.wildCardPointCost = 100;
    albums.unlockAtAreaID = "A1";
    albums.collectionAlbumsList = {
        Album("Garden", "A1",
              {CardData("Ladybug", 1), CardData("Snail", 1), CardData("Tulip", 2, 25), CardData("Rainbow", 3, 50)}),
        Album("Seaside", "A2", {CardData("Shell", 1), CardData("Turtle", 2, 25), CardData("Whale", 3, 50)})};
}

class CollectionSceneTest : public FeatureSceneTest {
protected:
    Orvyn::Persistence::RewardIdsSO packIds;
    AllCollectionAlbumDataSO albums;
    AllPackDataSO packs;
    Engine::ScriptedRandom random;
    CollectionPacketDataHandler* counts = nullptr;
    CollectionManager* manager = nullptr;
    PackCardHandler* drawer = nullptr;
    Surroundings* around = nullptr;
    // Adds further components to the collection's object while the scene is built.
    std::function<void(Engine::GameObject*)> addToScene;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        packIds.rewardIds = {ComponentId("CollectionPack1"), ComponentId("CollectionPack2")};
        packIds.defaultValue = {0, 0};
        FillAlbums(albums);
    }

    // The scene, its records loaded from the data folder as the start does.
    void Start() {
        BuildScene([&] {
            counts = AddPackCounts(AddRewardStore(), packIds);
            Engine::GameObject* services = Engine::GameObject::Create("Collection");
            manager = services->AddComponent<CollectionManager>();
            manager->allCollectionAlbumDataSO = &albums;
            drawer = services->AddComponent<PackCardHandler>();
            drawer->allPackDataSO = &packs;
            drawer->random = &random;
            services->AddComponent<CollectionAnalyticsHandler>();
            around = services->AddComponent<Surroundings>();
            if (addToScene) addToScene(services);
        });
        LoadRecords({rewards, manager}, true);
        Engine::Step(0.0);
    }
    // A new process on the same data folder, with the preferences as the run left them (where
    // the tests write an older build's).
    void Restart() {
        Engine::PlayerPrefs::Save();
        NewProcess();
        Start();
    }

    static std::string Saved(const std::string& id) { return SavedFile(id).value_or("<none>"); }
};

}  // namespace CollectionScene
