/*
 * Runs a feature's scene through one or more process lives: state is reset, the scene built,
 * records loaded from the data folder, and time stepped frame by frame. SetUp, TearDown and
 * NewProcess all go through the virtual ResetProcess, so a feature's own reset runs at each of
 * them. The data folder lives as long as the fixture, which is how a restart finds what was saved.
 */
#include "support/feature_scene.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "persistence/storage/game_data_storage.h"

using Orvyn::Persistence::GameDataStorage;

FeatureSceneTest::FeatureSceneTest(Engine::DateTime clockStart) : clock(clockStart) {}

void FeatureSceneTest::SetUp() {
    EngineTest::SetUp();
    ResetProcess();
}

void FeatureSceneTest::TearDown() {
    // Objects go before the state they use: their last callbacks may still touch it, and what they
    // leave there is cleared after.
    EngineTest::TearDown();
    ResetProcess();
}

void FeatureSceneTest::ResetProcess() {
    Engine::PlayerPrefs::Reload();
    Orvyn::Foundation::CustomeTimer::Reset();
    Orvyn::KestrunFramework::FrameworkState::Reset();
    GameDataStorage::ResetState();
}

void FeatureSceneTest::NewProcess() {
    Engine::ResetEngine();
    ResetProcess();
    // Cleared last, since destroying the old scene's objects can still write lines to it.
    journal.clear();
}

void FeatureSceneTest::BuildScene(const std::function<void()>& fill) {
    Engine::ConstructionScope scope;
    Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
    fill();
    // Made after `fill`, so that the scan finds the feature's components already in the scene.
    auto* library =
        Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
    library->_sceneId.id = "Main";
    library->ScanScene();
}

Orvyn::Persistence::RewardDataManager* FeatureSceneTest::AddRewardStore() {
    rewards = RewardStore::Create();
    return rewards;
}

void FeatureSceneTest::LoadRecords(std::initializer_list<Orvyn::Persistence::IGameDataManager*> records,
                                   bool writeBack) {
    if (rewards) rewards->Init();
    for (Orvyn::Persistence::IGameDataManager* record : records) {
        // A record without a file is handed an empty text rather than skipped.
        record->SetSaveData(GameDataStorage::LoadData(record->GetId()).value_or(""));
        if (writeBack) GameDataStorage::SaveData(record);
    }
}

void FeatureSceneTest::AnchorGameClock(Engine::DateTime utc) {
    // SpecifyKind relabels the moment without shifting it: 12:00 of whatever kind becomes 12:00
    // UTC.
    Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime::SpecifyKind(utc, Engine::DateTimeKind::Utc);
    Orvyn::Foundation::CustomeTimer::SetTickTime();
}

void FeatureSceneTest::Pass(double seconds, double frame) {
    // Whole frames only: 2.5 seconds in frames of 1 runs three (done = 0, 1, 2), so 3 seconds
    // pass. The clock moves first, so that the frame's code reads the new time. `frame` must be
    // above zero or the loop never ends.
    for (double done = 0; done < seconds; done += frame) {
        clock->Advance(Engine::TimeSpan::FromSeconds(frame));
        Engine::Step(frame);
    }
}

void FeatureSceneTest::Frames(double seconds, double frame) {
    for (double done = 0; done < seconds; done += frame) Engine::Step(frame);
}

bool FeatureSceneTest::Journaled(const std::string& line) const {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
}

std::optional<std::string> FeatureSceneTest::SavedFile(std::string_view dataId) {
    return GameDataStorage::LoadData(std::string(dataId));
}

namespace FeatureScene {

std::shared_ptr<Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO> ProductAsset(const std::string& id,
                                                                             const std::string& price) {
    auto product = std::make_shared<Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO>();
    product->_packIdAndroid = product->_packIdAndroidAB1 = product->_packIdAndroidAB2 = product->_packIdAndroidAB3 = id;
    if (!price.empty())
        product->defaultPriceAndroid = product->defaultPriceAndroidAB1 = product->defaultPriceAndroidAB2 =
            product->defaultPriceAndroidAB3 = price;
    // Called last, once the ids and prices it may read are set.
    product->OnLoaded();
    return product;
}

Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef Product(const std::string& id, const std::string& price) {
    return Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef::InPlace(ProductAsset(id, price));
}

}  // namespace FeatureScene
