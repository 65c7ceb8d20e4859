/*
 * Checks how components look each other up by type, id, scene and owning object, both from an
 * instance and through the static forms. A test builds a small scene inside a construction scope,
 * lets a scene library scan it and then queries the result. Finding nothing gives null or an empty
 * list, Require adds an error to the log, and a lookup in an unknown scene or without a library
 * throws FrameworkError. The library state is static and outlives a test, so the fixture resets it
 * before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"

using namespace Orvyn::KestrunFramework;
using Engine::GameObject;
using Engine::LogLevel;

namespace {

// No component here implements this interface, so a lookup for it has to come back empty. The
// second interface below gives a different missing type for the same caller.
struct IMissing {
    virtual ~IMissing() = default;
};
struct IAlsoMissing {
    virtual ~IAlsoMissing() = default;
};
// Shop is never added to an object, which makes it a real component type that the library cannot
// find.
struct Shop : CustomBehaviour {};
struct Tile : CustomBehaviour {};
struct Hud : CustomBehaviour {};

struct LookupTest : EngineTest {
    // These three stay null unless a test calls BuildMain.
    Tile* first = nullptr;
    Tile* second = nullptr;
    Hud* hud = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The static forms must start without a current library; one left over from an earlier
        // test would keep the guard test from seeing its exception.
        FrameworkState::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The state is dropped only after the base fixture has torn down, so that teardown still
        // runs with the library the test used.
        FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
    }

    // Two tiles (the second under the id "Gem") and a HUD in the scene "Main".
    void BuildMain() {
        // The scope stays open until the method returns, so the ids and the scene name are set and
        // the scan is done before it closes.
        Engine::ConstructionScope scope;
        GameObject::Create("Root Library")->AddComponent<RootLibrary>();
        first = GameObject::Create("tile 1")->AddComponent<Tile>();
        second = GameObject::Create("tile 2")->AddComponent<Tile>();
        // Only the second tile gets this id. An id lookup that returns it cannot be confused with
        // a plain lookup, which returns the first.
        second->id = ComponentId("Gem");
        hud = GameObject::Create("HUD")->AddComponent<Hud>();
        auto* library = GameObject::Create("Scene Library")->AddComponent<StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // The scan comes last because it registers the objects that exist by then, under the scene
        // name set above.
        library->ScanScene();
    }
};

}  // namespace

TEST_F(LookupTest, FoundMissingAndSeveralInEveryScope) {
    BuildMain();
    Engine::LogCapture log;

    // Two tiles match; the single forms return the one created first, and the list keeps the same
    // order.
    EXPECT_EQ(hud->FindOne<Tile>(), first);
    EXPECT_EQ(hud->Require<Tile>(), first);
    ASSERT_EQ(hud->FindAll<Tile>().size(), 2u);
    EXPECT_EQ(hud->FindAll<Tile>()[1].get(), second);

    EXPECT_EQ(hud->FindOne<Tile>(LookupScope::Id(ComponentId("Gem"))), second);
    EXPECT_EQ(hud->FindOne<Tile>(LookupScope::Scene("Main", ComponentId("Gem"))), second);
    EXPECT_EQ(hud->FindOne<Hud>(LookupScope::Object(hud->id._goInsId)), hud);
    // The HUD's object is registered but carries no tile, so the answer is null and not an
    // exception.
    EXPECT_EQ(hud->FindOne<Tile>(LookupScope::Object(hud->id._goInsId)), nullptr);
    // This object is created after the scan, so the library does not know it. This scope answers
    // null for that, while the unknown scene name below throws.
    EXPECT_EQ(hud->FindOne<Tile>(LookupScope::ObjectIfRegistered(GameObject::Create("unregistered")->GetInstanceID())),
              nullptr);
    EXPECT_EQ(hud->FindAll<Tile>(LookupScope::Scene("Main")).size(), 2u);
    EXPECT_THROW(hud->FindOne<Tile>(LookupScope::Scene("Nowhere")), FrameworkError);

    EXPECT_EQ(hud->FindOne<IMissing>(), nullptr);
    EXPECT_TRUE(hud->FindAll<IMissing>().empty());
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Shop>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);  // finding nothing is not a fault
    // Require also returns null and does not throw, but it logs, which takes the error count from
    // 0 to 1.
    EXPECT_EQ(hud->Require<IMissing>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(LookupTest, RequireLogsOnceForEachCallerAndMissingType) {
    BuildMain();
    Engine::LogCapture log;
    // Three frames with two tiles make six failed calls. They leave one error, because repeats are
    // recognised by calling class and missing type, not by object.
    for (int frame = 0; frame < 3; ++frame) {
        first->Require<IMissing>();
        second->Require<IMissing>();  // the same class: the same fault
    }
    auto errors = log.Entries();
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& line = errors.back().message;
    // The one line names the object that asked first, so "tile 2" does not appear as the caller.
    EXPECT_NE(line.find("Tile (object \"tile 1\")"), std::string::npos) << line;
    EXPECT_NE(line.find("requires (anonymous namespace)::IMissing"), std::string::npos) << line;

    // The count goes from 1 to 4: Hud is a new caller, IAlsoMissing is a new type for Tile, and
    // "RewardRecord" is a new caller whose second call adds nothing.
    hud->Require<IMissing>();
    first->Require<IAlsoMissing>(LookupScope::Id(ComponentId("Gem")));
    CustomBehaviour::RequireInLibrary<IMissing>("RewardRecord");
    CustomBehaviour::RequireInLibrary<IMissing>("RewardRecord");
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains("Hud (object \"HUD\") requires", LogLevel::Error));
    EXPECT_TRUE(log.Contains("IAlsoMissing under id \"Gem\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("RewardRecord requires (anonymous namespace)::IMissing", LogLevel::Error));
}

TEST_F(LookupTest, FindAllOnAnEmptyLibraryIsAnEmptyList) {
    Hud* lonely = nullptr;
    {
        Engine::ConstructionScope scope;
        GameObject::Create("Root Library")->AddComponent<RootLibrary>();
        lonely = GameObject::Create("lonely")->AddComponent<Hud>();
        auto* library = GameObject::Create("Scene Library")->AddComponent<StandardBehaviourLibrary>();
        library->_sceneId.id = "Empty";
        library->ScanScene();
    }
    // The library exists but holds no tile, so both forms return an empty list; without a library
    // they would throw.
    EXPECT_TRUE(lonely->FindAll<Tile>().empty());
    EXPECT_TRUE(CustomBehaviour::FindAllInLibrary<Tile>().empty());
}

TEST_F(LookupTest, StaticFormsUseTheCurrentLibraryBehindTheStaticGuard) {
    // Fails when the call returns normally as well as when the exception carries a text other than
    // the guard's.
    auto expectStaticGuard = [](auto&& lookUp) {
        try {
            lookUp();
            ADD_FAILURE() << "no guard";
        } catch (const FrameworkError& e) {
            EXPECT_STREQ(e.what(), CustomBehaviour::StaticGuardMessage());
        }
    };
    expectStaticGuard([] { CustomBehaviour::FindOneInLibrary<Tile>(); });
    expectStaticGuard([] { CustomBehaviour::FindAllInLibrary<Tile>(); });
    expectStaticGuard([] { CustomBehaviour::RequireInLibrary<Tile>("RewardRecord"); });
    // The instance form throws as well when no library exists. Only the exception type is checked
    // here, not the guard's text.
    auto* lonely = GameObject::Create("Lonely Object")->AddComponent<Hud>();
    EXPECT_THROW(lonely->Require<Tile>(), FrameworkError);

    BuildMain();
    // With a library in place the same static calls are answered, and RequireInLibrary takes the
    // caller's name as text because it has no instance to name.
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Tile>(), first);
    EXPECT_EQ(CustomBehaviour::RequireInLibrary<Tile>("RewardRecord"), first);
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Tile>(LookupScope::Id(ComponentId("Gem"))), second);
    EXPECT_EQ(CustomBehaviour::FindAllInLibrary<Tile>(LookupScope::Scene("Main")).size(), 2u);
}
