/*
 * Tests the conditions attached to data entries and the cache that registers object trees made at
 * run time. The first test follows a condition from its scripted manager through JSON to the case
 * where the manager cannot be found. The others cache a tree, look its components up by id,
 * release them and destroy the tree, with null, inactive and already destroyed objects among the
 * input. They work on the library built by the shared fixture, and one of them drops it on
 * purpose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "condition_support.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/scene/destroy.h"
#include "foundation/conditions/base_data_conditions.h"
#include "foundation/conditions/behaviour_reference_cache.h"

using namespace Orvyn::Foundation;
using ConditionTestSupport::ConditionTest;
using ConditionTestSupport::Plain;
using Orvyn::KestrunFramework::CustomBehaviour;

namespace {

// An entry of a data asset that is used only while its condition passes.
struct RewardSetEntry {
    int rewardCount = 0;
    // The JSON type tag decides which derived class this points to; a JSON null leaves it empty.
    std::shared_ptr<BaseDataConditions> condition;
};
// Fields are written in the order listed here, which the exact text comparison below depends on.
MZ_JSON_RECORD(RewardSetEntry, rewardCount, condition)

}  // namespace

TEST_F(ConditionTest, DataConditionsFollowTheirFeatureAndReadFromTheirTag) {
    EXPECT_TRUE(TrueDataConditions().IsConditionPassed());
    // The same object answers false and then true after the manager is switched on, so the result
    // is not kept between calls.
    CollectionDataConditions collection;
    EXPECT_FALSE(collection.IsConditionPassed());
    collections->active = true;
    EXPECT_TRUE(collection.IsConditionPassed());

    const auto entries = Engine::FullJson::FromJson<std::vector<RewardSetEntry>>(
        R"([{"rewardCount":1,"condition":{"$type":"CollectionDataConditions"}},
            {"rewardCount":2,"condition":{"$type":"TrueDataConditions"}},
            {"rewardCount":3,"condition":null}])");
    // These checks stop the test before the lines below dereference or index something that is not
    // there.
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u);
    ASSERT_TRUE((*entries)[0].condition);
    // The cast shows which class was really built; it gives null for any other type.
    EXPECT_NE(dynamic_cast<CollectionDataConditions*>((*entries)[0].condition.get()), nullptr);
    EXPECT_NE(dynamic_cast<TrueDataConditions*>((*entries)[1].condition.get()), nullptr);
    EXPECT_EQ((*entries)[2].condition, nullptr);
    // Writing puts the type tag back, so an entry can be read again as the same class.
    EXPECT_EQ(Engine::FullJson::ToJson((*entries)[1]), R"({"rewardCount":2,"condition":{"$type":"TrueDataConditions"}})");

    Engine::LogCapture log;
    // An unknown tag, or a bare string where the tagged object belongs, fails the whole entry
    // instead of yielding one with an empty condition.
    EXPECT_FALSE(Engine::FullJson::FromJson<RewardSetEntry>(R"({"condition":{"$type":"MoonPhaseConditions"}})"));
    EXPECT_FALSE(Engine::FullJson::FromJson<RewardSetEntry>(R"({"condition":"TrueDataConditions"})"));

    // Drops whatever the failed reads logged, so the count below covers only the missing manager.
    log.Clear();
    // The manager's flag is still true, so the false results below come from the failed lookup
    // alone.
    library->CleanReferencesExplicitlyOf(collections);
    EXPECT_FALSE(collection.IsConditionPassed());
    EXPECT_FALSE(collection.IsConditionPassed());  // evaluated every frame: one line, not one a frame
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("CollectionDataConditions requires Orvyn::Foundation::ICollectionManager", Engine::LogLevel::Error));
}

TEST_F(ConditionTest, CachedSubtreesAreFoundUntilReleased) {
    // A null root gives no list at all, which a caller can tell from an empty one; releasing null
    // does nothing.
    EXPECT_EQ(BehaviourReferenceCache::CacheBehaviours(nullptr, true), std::nullopt);
    BehaviourReferenceCache::ReleaseAndDestroy(nullptr);

    // An event's interface made at run time: a root with an active and an inactive child.
    Engine::GameObject* root = Engine::GameObject::Create("Event Root");
    auto* rootView = root->AddComponent<Plain>();
    // The ids are set before caching because the components are registered under them.
    rootView->id = Orvyn::KestrunFramework::ComponentId("EventRoot");
    Engine::GameObject* shown = Engine::GameObject::Create("Shown", root->transform());
    auto* button = shown->AddComponent<Plain>();
    button->id = Orvyn::KestrunFramework::ComponentId("EventButton");
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root->transform());
    auto* popup = hidden->AddComponent<Plain>();
    popup->id = Orvyn::KestrunFramework::ComponentId("EventPopup");
    // With the child inactive, the second argument of CacheBehaviours decides whether the popup is
    // included.
    hidden->SetActive(false);

    auto activeOnly = BehaviourReferenceCache::CacheBehaviours(root, false);
    ASSERT_TRUE(activeOnly);
    // The root and the shown child, parent first; the hidden child is left out.
    ASSERT_EQ(activeOnly->size(), 2u);
    EXPECT_EQ((*activeOnly)[0].get(), rootView);
    EXPECT_EQ((*activeOnly)[1].get(), button);
    // After caching, the id carries the instance id of the owning object, the value that object
    // lookups take.
    EXPECT_EQ(button->id._goInsId, shown->GetInstanceID());
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Plain>(
                  Orvyn::KestrunFramework::LookupScope::Id(Orvyn::KestrunFramework::ComponentId("EventButton"))),
              button);
    EXPECT_THROW(CustomBehaviour::FindOneInLibrary<Plain>(
                     Orvyn::KestrunFramework::LookupScope::Id(Orvyn::KestrunFramework::ComponentId("EventPopup"))),
                 Orvyn::KestrunFramework::FrameworkError);  // never registered

    // The tree is cached again while two of its components are already registered. The list still
    // names all three, and no second registration remains, as the release below shows.
    auto all = BehaviourReferenceCache::CacheBehaviours(root, true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3u);
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Plain>(
                  Orvyn::KestrunFramework::LookupScope::Id(Orvyn::KestrunFramework::ComponentId("EventPopup"))),
              popup);

    // Release works from the list it is given and empties it. The popup is not in this list, so it
    // stays registered.
    BehaviourReferenceCache::ReleaseBehaviours(*activeOnly);
    EXPECT_TRUE(activeOnly->empty());
    // Once registered, an id stays known after release: the lookup returns null here, where the
    // never registered id threw.
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Plain>(
                  Orvyn::KestrunFramework::LookupScope::Id(Orvyn::KestrunFramework::ComponentId("EventButton"))),
              nullptr);
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Plain>(
                  Orvyn::KestrunFramework::LookupScope::Id(Orvyn::KestrunFramework::ComponentId("EventPopup"))),
              popup);

    // Unlike the raw pointer, this handle turns false when the object is destroyed, so it can
    // still be tested and passed on afterwards.
    const Engine::Ref<Engine::GameObject> handle(root);
    BehaviourReferenceCache::ReleaseAndDestroy(handle);
    EXPECT_FALSE(handle);
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Plain>(
                  Orvyn::KestrunFramework::LookupScope::Id(Orvyn::KestrunFramework::ComponentId("EventPopup"))),
              nullptr);
    // The destroyed tree held the only components of this type, so even a lookup without an id
    // finds none.
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Plain>(), nullptr);
    BehaviourReferenceCache::ReleaseBehaviours(*all);  // entries of the destroyed subtree are passed over
    // A handle to a destroyed object is accepted just like null.
    BehaviourReferenceCache::ReleaseAndDestroy(handle);
}

TEST_F(ConditionTest, CachingNeedsALibrary) {
    // Drops the library that SetUp scanned, so caching has nowhere to register and throws.
    // Releasing and destroying must still work, or such an object could not be removed.
    Orvyn::KestrunFramework::FrameworkState::Reset();
    Engine::GameObject* root = Engine::GameObject::Create("Event Root");
    root->AddComponent<Plain>();
    EXPECT_THROW(BehaviourReferenceCache::CacheBehaviours(root, true), Orvyn::KestrunFramework::FrameworkError);
    const Engine::Ref<Engine::GameObject> handle(root);
    BehaviourReferenceCache::ReleaseAndDestroy(handle);
    EXPECT_FALSE(handle);
}
