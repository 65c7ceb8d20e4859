#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_full_profile.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "persistence/data/i_game_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "support/engine_fixture.h"
#include "support/reward_store.h"

// A feature's components in a small scene of their own, as the main scene holds them: a data
// folder of the test for the saved files and the preferences, a scripted device clock, the
// component libraries over what the feature's fixture adds, and the reward store where the
// feature pays or is paid. What each feature's fixture keeps is its own: the components, the
// stand-ins journaling what the feature asks of the scene around it, and how its start runs.
// A restart is a new process on the same data folder.
class FeatureSceneTest : public EngineTest {
protected:
    explicit FeatureSceneTest(Engine::DateTime clockStart = Engine::FakeClock::DefaultUtc());

    Engine::ScopedTempDataPath dataPath;
    Engine::ScopedClock clock;
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;

    void SetUp() override;
    void TearDown() override;

    // Back to what a new process starts with: the preferences as last saved, no game clock
    // anchor, empty component libraries and the storage with saving on and nothing parked. A
    // feature whose records keep process-wide state adds its own reset.
    virtual void ResetProcess();
    // The game is killed where it stands (nothing more is written) and its process starts
    // over; the journal starts empty. The fixture's start then builds the scene again.
    void NewProcess();

    // Builds the scene under one construction scope: the root library, what `fill` adds, and
    // the main scene's library over all of it.
    static void BuildScene(const std::function<void()>& fill);
    // The "RewardDataManager" object, kept as `rewards`; its handlers come with AddRewards.
    Orvyn::Persistence::RewardDataManager* AddRewardStore();
    template <class T>
    T* AddRewards(const std::string& key, Orvyn::Persistence::RewardIdsSO& ids, bool syncWithCloud = false) {
        return RewardStore::AddHandler<T>(rewards, key, ids, syncWithCloud);
    }
    // The reward store's Init, then each record read from the data folder as the start does;
    // with `writeBack` each is saved again at once, as the start's first save writes them.
    void LoadRecords(std::initializer_list<Orvyn::Persistence::IGameDataManager*> records, bool writeBack = false);

    // The game clock reads the moment (the scripted server anchors it there).
    static void AnchorGameClock(Engine::DateTime utc);
    // Game time passes in frames of `frame` seconds, the device clock keeping pace.
    void Pass(double seconds, double frame = 1.0);
    // Frames of `frame` seconds with the device clock standing still.
    static void Frames(double seconds, double frame);

    std::int32_t Balance(const std::string& id) const { return rewards->GetRewardValue(id); }
    bool Journaled(const std::string& line) const;

    // The saved file of that data id, as written.
    static std::optional<std::string> SavedFile(std::string_view dataId);
    // The saved file read as a record; none without a file or with one that does not parse.
    template <class T>
    static std::optional<T> SavedAs(std::string_view dataId) {
        const std::optional<std::string> text = SavedFile(dataId);
        if (!text) return std::nullopt;
        return Engine::FullJson::FromJson<T>(*text);
    }

    static bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const Engine::Component* component) { return component && Shown(component->gameObject()); }
    static bool Shown(const Engine::Component& component) { return Shown(&component); }
    template <class T>
    static bool Shown(const Engine::Ref<T>& ref) {
        return Shown(ref.get());
    }
};

namespace FeatureScene {

// A store product asset built in place, its id (and, where given, its shipped price) the same
// in every shop variant.
std::shared_ptr<Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO> ProductAsset(const std::string& id,
                                                                             const std::string& price = "");
Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef Product(const std::string& id, const std::string& price = "");

}  // namespace FeatureScene
