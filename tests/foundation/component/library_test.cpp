#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/lazy_components.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/component/type_look_up.h"
#include "support/engine_fixture.h"

using namespace Orvyn::KestrunFramework;
using Engine::GameObject;

namespace {

struct IServable {
    virtual ~IServable() = default;
};
struct IStorable {
    virtual ~IStorable() = default;
};
struct BaseItem : CustomBehaviour {};
struct CoreItem : BaseItem, IServable {};
struct Generator : CoreItem, IStorable {};
struct Manager : CustomBehaviour {};
// Used by one test only, so that no other test has taught the process their answers.
struct ILaterKey {
    virtual ~ILaterKey() = default;
};
struct Keyed : CustomBehaviour, ILaterKey {};
struct Unkeyed : CustomBehaviour {};
// The shapes a class hierarchy takes, used by one test only, so that its keys are first asked
// for there.
struct IRoot {
    virtual ~IRoot() = default;
};
struct IBranch : IRoot {};
struct IShared {
    virtual ~IShared() = default;
};
struct LeftPath : virtual IShared {};
struct RightPath : virtual IShared {};
struct ITwice {
    virtual ~ITwice() = default;
};
struct FirstCopy : ITwice {};
struct SecondCopy : ITwice {};
struct IHidden {
    virtual ~IHidden() = default;
};
struct ISide {
    virtual ~ISide() = default;
};
struct INobody {
    virtual ~INobody() = default;
};
struct Shaped : CustomBehaviour, IBranch, LeftPath, RightPath, FirstCopy, SecondCopy, private IHidden {};
struct DeepFirst : CustomBehaviour {};
struct DeepSecond : DeepFirst, ISide {};
struct DeepThird : DeepSecond {};
// Registered only after every key of its hierarchy was learnt.
struct LateShaped : Shaped {};
// First asked for after a board's removal, by one test only.
struct IAskedAfterRemoval {
    virtual ~IAskedAfterRemoval() = default;
};
struct Piece : CustomBehaviour, IAskedAfterRemoval {};
// A screen not made yet, whose making looks up its own class (as a slot's action does).
struct IHeldBack {
    virtual ~IHeldBack() = default;
};
struct HeldBackScreen : CustomBehaviour, IHeldBack {};
struct StandIn : CustomBehaviour, ILazyComponents {
    HeldBackScreen* made = nullptr;
    size_t foundWhileMaking = 0;
    void LazyClasses(std::vector<const std::type_info*>& classes, std::vector<const std::type_info*>&) const override {
        classes.push_back(&typeid(HeldBackScreen));
    }
    void MakeForLookUp() override {
        made = GameObject::Create("Screen")->AddComponent<HeldBackScreen>();
        CacheReference(made, false);
        foundWhileMaking = FindAll<IHeldBack>().size();
    }
};

struct LibraryTest : EngineTest {
    StandardBehaviourLibrary* library = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        FrameworkState::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
    }

    // A scene as the editor would have saved it: a root library, the components, and the
    // scene's library listing them.
    template <class Build>
    StandardBehaviourLibrary* BuildScene(const std::string& sceneId, Build&& build, bool withRoot = true) {
        Engine::ConstructionScope scope;
        if (withRoot) GameObject::Create("Root Library")->AddComponent<RootLibrary>();
        build();
        auto* lib = GameObject::Create("Scene Library")->AddComponent<StandardBehaviourLibrary>();
        lib->_sceneId.id = sceneId;
        lib->ScanScene();
        return lib;
    }

    template <class T>
    T* Add(const std::string& name, const std::string& id = ComponentId::None) {
        auto* c = GameObject::Create(name)->AddComponent<T>();
        c->id = ComponentId(id);
        return c;
    }
};

}  // namespace

TEST_F(LibraryTest, LooksUpByClassInterfaceAndIntermediateBaseOnly) {
    Generator* generator = nullptr;
    CoreItem* core = nullptr;
    Manager* manager = nullptr;
    library = BuildScene("Main", [&] {
        core = Add<CoreItem>("core");
        generator = Add<Generator>("generator");
        manager = Add<Manager>("manager");
    });
    EXPECT_EQ(manager->FindOne<Generator>(), generator);
    EXPECT_EQ(manager->FindOne<IStorable>(), generator);
    EXPECT_EQ(manager->FindOne<IServable>(), core);  // first registered implementer
    EXPECT_EQ(manager->FindOne<BaseItem>(), core);
    ASSERT_EQ(manager->FindAll<CoreItem>().size(), 2u);
    EXPECT_EQ(manager->FindAll<CoreItem>().at(1).get(), generator);
    EXPECT_EQ(manager->FindOne<CustomBehaviour>(), nullptr);
    EXPECT_EQ(manager->FindOne<Engine::Behaviour>(), nullptr);
    EXPECT_TRUE(CustomBehaviour::FindAllInLibrary<CustomBehaviour>().empty());
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<Manager>(), manager);
    // Learnt keys stay current as components register.
    auto* late = Add<Generator>("late");
    library->AddBehaviour(late);
    library->AddBehaviour(late);  // twice: listed once
    EXPECT_EQ(manager->FindAll<IStorable>().size(), 2u);
    EXPECT_EQ(manager->FindAll<BaseItem>().size(), 3u);
    // The object's own table.
    EXPECT_EQ(generator->FindOne<Generator>(LookupScope::Object(generator->id._goInsId)), generator);
    EXPECT_EQ(manager->FindOne<Generator>(LookupScope::ObjectIfRegistered(generator->gameObject()->GetInstanceID())),
              generator);
    EXPECT_EQ(manager->FindOne<Generator>(
                  LookupScope::ObjectIfRegistered(GameObject::Create("unregistered")->GetInstanceID())),
              nullptr);
    EXPECT_EQ(CustomBehaviour::FindOneInLibrary<CoreItem>(LookupScope::Object(core->id._goInsId)), core);
}

// A class is filed under every public, unambiguous class of its hierarchy, however far up or
// by however many paths, and under nothing else, whether the key was first asked for before
// or after the class registered.
TEST_F(LibraryTest, FilesAClassUnderEachShapeOfItsHierarchy) {
    Shaped* shaped = nullptr;
    DeepThird* deep = nullptr;
    Manager* manager = nullptr;
    library = BuildScene("Main", [&] {
        manager = Add<Manager>("manager");
        shaped = Add<Shaped>("shaped");
        deep = Add<DeepThird>("deep");
    });
    EXPECT_EQ(manager->FindOne<IRoot>(), static_cast<IRoot*>(shaped));
    EXPECT_EQ(manager->FindOne<IBranch>(), static_cast<IBranch*>(shaped));
    EXPECT_EQ(manager->FindOne<IShared>(), static_cast<IShared*>(shaped));
    EXPECT_EQ(manager->FindOne<LeftPath>(), static_cast<LeftPath*>(shaped));
    EXPECT_EQ(manager->FindOne<SecondCopy>(), static_cast<SecondCopy*>(shaped));
    EXPECT_EQ(manager->FindOne<ITwice>(), nullptr) << "two copies: no answer";
    EXPECT_EQ(manager->FindOne<IHidden>(), nullptr) << "a private base";
    EXPECT_EQ(manager->FindOne<INobody>(), nullptr);
    EXPECT_EQ(manager->FindOne<ISide>(), static_cast<ISide*>(deep));
    EXPECT_EQ(manager->FindOne<DeepFirst>(), deep);
    EXPECT_EQ(manager->FindOne<DeepSecond>(), deep);
    // Registered after every key above was learnt.
    auto* late = Add<Shaped>("late");
    library->AddBehaviour(late);
    auto* lateDeep = Add<DeepThird>("late deep");
    library->AddBehaviour(lateDeep);
    ASSERT_EQ(manager->FindAll<IShared>().size(), 2u);
    EXPECT_EQ(manager->FindAll<IShared>().at(1).get(), static_cast<IShared*>(late));
    EXPECT_EQ(manager->FindAll<IRoot>().size(), 2u);
    EXPECT_EQ(manager->FindAll<ISide>().size(), 2u);
    EXPECT_TRUE(manager->FindAll<ITwice>().empty());
    EXPECT_TRUE(manager->FindAll<IHidden>().empty());
    EXPECT_TRUE(manager->FindAll<INobody>().empty());
    // A class the process meets only now is filed under the keys already learnt that are of its
    // hierarchy, its own class's bases among them, and under no other.
    auto* newcomer = Add<LateShaped>("newcomer");
    library->AddBehaviour(newcomer);
    ASSERT_EQ(manager->FindAll<IShared>().size(), 3u);
    EXPECT_EQ(manager->FindAll<IShared>().at(2).get(), static_cast<IShared*>(newcomer));
    EXPECT_EQ(manager->FindAll<IBranch>().size(), 3u);
    EXPECT_EQ(manager->FindAll<SecondCopy>().size(), 3u);
    EXPECT_EQ(manager->FindAll<ISide>().size(), 2u);
    EXPECT_TRUE(manager->FindAll<ITwice>().empty());
    EXPECT_TRUE(manager->FindAll<IHidden>().empty());
    EXPECT_EQ(manager->FindOne<LateShaped>(), newcomer);
    EXPECT_EQ(manager->FindAll<Shaped>().size(), 3u) << "an intermediate base first asked for now";
}

TEST_F(LibraryTest, IdentifierLookUps) {
    Manager *coins = nullptr, *gems = nullptr;
    library = BuildScene("Main", [&] {
        coins = Add<Manager>("coins", "Coin");
        gems = Add<Manager>("gems", "Gem");
    });
    EXPECT_EQ(coins->FindOne<Manager>(Orvyn::KestrunFramework::LookupScope::Id(ComponentId("Gem"))), gems);
    EXPECT_EQ(coins->FindOne<Generator>(Orvyn::KestrunFramework::LookupScope::Id(ComponentId("Gem"))), nullptr);
    try {
        coins->FindOne<Manager>(Orvyn::KestrunFramework::LookupScope::Id(ComponentId("Star")));
        FAIL();
    } catch (const FrameworkError& e) {
        EXPECT_STREQ(e.what(),
                     "No component of id Star present in lookup, Make sure to scan library once or instantiate via CustomBehaviour");
    }
    // A new identifier moves the component; "None" takes it out of the identifier tables.
    gems->SetId(ComponentId("Star"));
    EXPECT_EQ(coins->FindOne<Manager>(Orvyn::KestrunFramework::LookupScope::Id(ComponentId("Star"))), gems);
    EXPECT_EQ(coins->FindOne<Manager>(Orvyn::KestrunFramework::LookupScope::Id(ComponentId("Gem"))),
              nullptr);  // emptied, not unknown
    gems->SetId(ComponentId());
    EXPECT_EQ(coins->FindOne<Manager>(Orvyn::KestrunFramework::LookupScope::Id(ComponentId("Star"))), nullptr);
}

TEST_F(LibraryTest, RegisteredAndPlainCloning) {
    Manager* manager = nullptr;
    library = BuildScene("Main", [&] { manager = Add<Manager>("manager"); });
    Engine::Prefab prefab = Engine::Prefabs::Register("test/item", [] {
        GameObject* root = GameObject::Create("Item");
        root->AddComponent<CoreItem>();
        GameObject* hidden = GameObject::Create("Hidden", root->transform());
        hidden->SetActive(false);
        hidden->AddComponent<Generator>();
        return root;
    });
    CoreItem* plain = manager->PlainInstantiate<CoreItem>(prefab);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(manager->FindOne<CoreItem>(), nullptr);

    CoreItem* registered = manager->Instantiate<CoreItem>(prefab, ComponentId("Special"));
    EXPECT_EQ(manager->FindOne<CoreItem>(), registered);
    EXPECT_NE(manager->FindOne<Generator>(), nullptr);  // inactive child too
    EXPECT_EQ(manager->FindOne<CoreItem>(Orvyn::KestrunFramework::LookupScope::Id(ComponentId("Special"))), registered);

    // Destroying the component alone leaves its object's others registered.
    Generator* child = manager->FindOne<Generator>();
    manager->Destroy(registered, false);
    EXPECT_EQ(manager->FindOne<Generator>(), child);
    EXPECT_EQ(manager->FindAll<CoreItem>().size(), 1u);  // the child generator
    // With the object: everything below goes from the tables first.
    manager->Destroy(child, true);
    EXPECT_TRUE(manager->FindAll<CoreItem>().empty());
    try {
        manager->Destroy(nullptr, false);
        FAIL();
    } catch (const FrameworkError& e) {
        EXPECT_STREQ(e.what(), "Object you want to destory is null");
    }
    Engine::Prefabs::Clear();
}

TEST_F(LibraryTest, ForgettingAHierarchyPassesOverComponentsAddedAfterItWasFiled) {
    Manager* manager = nullptr;
    library = BuildScene("Main", [&] { manager = Add<Manager>("manager"); });
    Engine::Prefab prefab = Engine::Prefabs::Register("test/board", [] {
        GameObject* root = GameObject::Create("Board");
        root->AddComponent<CoreItem>();
        return root;
    });
    for (const bool destroyObject : {false, true}) {
        SCOPED_TRACE(destroyObject ? "Destroy" : "DeCacheReference");
        CoreItem* board = manager->Instantiate<CoreItem>(prefab);
        ASSERT_NE(board, nullptr);
        // A card made later by the engine's clone below the filed board, and never filed itself.
        GameObject::Create("Card", board->transform())->AddComponent<Generator>();
        if (destroyObject)
            EXPECT_NO_THROW(manager->Destroy(board, true));
        else
            EXPECT_NO_THROW(manager->DeCacheReference(board, true));
        EXPECT_TRUE(manager->FindAll<CoreItem>().empty());
    }
    Engine::Prefabs::Clear();
}

TEST_F(LibraryTest, DestroyedEntriesReadAsNoneUntilPurged) {
    Manager *first = nullptr, *second = nullptr;
    library = BuildScene("Main", [&] {
        first = Add<Manager>("first");
        second = Add<Manager>("second");
    });
    Engine::Destroy(first->gameObject());
    // Asked for the first time after the destruction: the same answer as if it had been asked before.
    EXPECT_EQ(second->FindOne<Manager>(), nullptr);
    EXPECT_EQ(second->FindAll<Manager>().size(), 2u);
    library->PurgeLibrary();
    EXPECT_EQ(second->FindOne<Manager>(), second);
}

// However a component is destroyed (with its object or alone, unregistered first or not), its
// entries read as destroyed ones until its frame ends, and then leave the library: the type
// lists, its identifier's table (whose look-ups then answer none rather than fail) and, when
// its object went too, its object's table.
TEST_F(LibraryTest, ADestroyedComponentLeavesTheLibraryAtTheEndOfItsFrame) {
    using Orvyn::KestrunFramework::LookupScope;
    struct Case {
        const char* name;
        bool wholeObject;
        bool unregisterFirst;
    };
    for (const Case& c : {Case{"engine, object", true, false}, Case{"engine, alone", false, false},
                          Case{"component's Destroy, object", true, true}, Case{"component's Destroy, alone", false, true}}) {
        SCOPED_TRACE(c.name);
        FrameworkState::Reset();
        Manager *doomed = nullptr, *kept = nullptr;
        library = BuildScene("Main", [&] {
            doomed = Add<Manager>("doomed", "Gem");
            kept = Add<Manager>("kept");
        });
        const int32_t object = doomed->gameObject()->GetInstanceID();
        if (c.unregisterFirst)
            kept->Destroy(doomed, c.wholeObject);
        else if (c.wholeObject)
            Engine::Destroy(doomed->gameObject());
        else
            Engine::Destroy(doomed);
        if (!c.unregisterFirst) {
            EXPECT_EQ(kept->FindOne<Manager>(), nullptr);  // first, and destroyed
        }
        Engine::Step(0.02);
        EXPECT_EQ(kept->FindOne<Manager>(), kept);
        EXPECT_EQ(kept->FindAll<Manager>().size(), 1u);
        EXPECT_EQ(kept->FindOne<Manager>(LookupScope::Id(ComponentId("Gem"))), nullptr);
        EXPECT_EQ(library->ObjectLookupSafe(object) == nullptr, c.wholeObject);
        EXPECT_THROW(kept->FindOne<Manager>(LookupScope::Id(ComponentId("Star"))), FrameworkError);
        // Filed again under the identifier, it is found there again.
        kept->SetId(ComponentId("Gem"));
        EXPECT_EQ(kept->FindOne<Manager>(LookupScope::Id(ComponentId("Gem"))), kept);
        Engine::ResetEngine();
    }
}

// A board filed and destroyed again and again: the library holds what lives, nothing more.
TEST_F(LibraryTest, FilingAndDestroyingABoardAgainAndAgainKeepsTheLibraryItsSize) {
    Manager* manager = nullptr;
    library = BuildScene("Main", [&] { manager = Add<Manager>("manager"); });
    Engine::Prefab prefab = Engine::Prefabs::Register("test/board", [] {
        GameObject* root = GameObject::Create("Board");
        root->AddComponent<CoreItem>()->id = ComponentId("Board");
        for (int i = 0; i < 5; ++i) GameObject::Create("Cell", root->transform())->AddComponent<Generator>();
        return root;
    });
    const size_t before = library->TypeLookup().Registered().size();
    for (int visit = 0; visit < 20; ++visit) {
        CoreItem* board = manager->Instantiate<CoreItem>(prefab);
        ASSERT_EQ(manager->FindAll<Generator>().size(), 5u);
        // Plain destruction, as the engine takes down a screen's objects.
        Engine::Destroy(board->gameObject());
        Engine::Step(0.02);
    }
    EXPECT_EQ(library->TypeLookup().Registered().size(), before);
    EXPECT_TRUE(manager->FindAll<CoreItem>().empty());
    EXPECT_EQ(manager->FindOne<CoreItem>(Orvyn::KestrunFramework::LookupScope::Id(ComponentId("Board"))), nullptr);
    Engine::Prefabs::Clear();
}

// A board of a hundred pieces unfiled at once, between components filed before and after it:
// the survivors keep their order, and no list, old or first asked for after, holds a piece.
TEST_F(LibraryTest, ABoardUnfiledAtOnceLeavesTheOthersInTheirOrder) {
    std::vector<Piece*> kept;
    Manager* manager = nullptr;
    library = BuildScene("Main", [&] {
        manager = Add<Manager>("manager");
        for (int i = 0; i < 3; ++i) kept.push_back(Add<Piece>("kept " + std::to_string(i)));
    });
    ASSERT_EQ(manager->FindAll<Piece>().size(), 3u);
    const size_t filedBefore = library->TypeLookup().Registered().size();
    Engine::Prefab prefab = Engine::Prefabs::Register("test/pieces", [] {
        GameObject* root = GameObject::Create("Board");
        root->AddComponent<Piece>();
        for (int i = 0; i < 100; ++i) GameObject::Create("Cell", root->transform())->AddComponent<Piece>();
        return root;
    });
    Piece* board = manager->Instantiate<Piece>(prefab);
    ASSERT_NE(board, nullptr);
    Piece* later = manager->Instantiate<Piece>(Engine::Prefabs::Register("test/one piece", [] {
        GameObject* root = GameObject::Create("Later");
        root->AddComponent<Piece>();
        return root;
    }));
    ASSERT_EQ(manager->FindAll<Piece>().size(), 105u);
    manager->Destroy(board, true);
    kept.push_back(later);

    std::vector<Piece*> found;
    for (const auto& piece : manager->FindAll<Piece>()) found.push_back(piece.get());
    EXPECT_EQ(found, kept);
    std::vector<Piece*> asked;
    for (const auto& piece : manager->FindAll<IAskedAfterRemoval>()) asked.push_back(dynamic_cast<Piece*>(piece.get()));
    EXPECT_EQ(asked, kept);
    EXPECT_EQ(library->TypeLookup().Registered().size(), filedBefore + 1) << "the later piece, nothing of the board";
    // Filed again after its removal, a component is found once.
    library->CleanReferencesExplicitlyOf(later);
    manager->CacheReference(later, false);
    EXPECT_EQ(manager->FindAll<Piece>().size(), 4u);
    Engine::Prefabs::Clear();
}

// The first look-up of a class makes what stands in for it, and the making asks for that class
// again: both look-ups answer with the one list, which holds the made screen.
TEST_F(LibraryTest, ALookUpMadeWhileItsStandInIsMadeIsTheOneList) {
    StandIn* standIn = nullptr;
    library = BuildScene("Main", [&] { standIn = Add<StandIn>("slot"); });
    const auto& found = standIn->FindAll<IHeldBack>();
    ASSERT_NE(standIn->made, nullptr);
    EXPECT_EQ(standIn->foundWhileMaking, 1u);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(dynamic_cast<HeldBackScreen*>(found.front().get()), standIn->made);
    EXPECT_EQ(&standIn->FindAll<IHeldBack>(), &found);
}

TEST_F(LibraryTest, ATableUsesWhatAnotherLearntOfAClassAndKeepsADestroyedEntrysPlace) {
    TypeLookUp first;
    first.AddBehaviour(Add<Keyed>("keyed"));
    first.AddBehaviour(Add<Unkeyed>("unkeyed"));
    ASSERT_NE(first.GetBehavioursFromContainer<ILaterKey>(), nullptr);
    EXPECT_EQ(first.GetBehavioursFromContainer<ILaterKey>()->size(), 1u);
    auto* doomed = Add<Keyed>("doomed");
    auto* kept = Add<Keyed>("kept");
    TypeLookUp second;
    second.AddBehaviour(doomed);
    second.AddBehaviour(Add<Unkeyed>("other"));
    second.AddBehaviour(kept);
    Engine::Destroy(doomed->gameObject());
    // The key is first asked of this table after the destruction: the list reads as if it had
    // been kept all along, the other class's instance left out.
    const auto* list = second.GetBehavioursFromContainer<ILaterKey>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_FALSE(list->at(0));
    EXPECT_EQ(list->at(1).get(), kept);
    EXPECT_EQ(second.GetBehavioursFromContainer<Unkeyed>()->size(), 1u);
}

TEST_F(LibraryTest, GuardsAndSetUpFailures) {
    auto* lonely = GameObject::Create("Lonely Object")->AddComponent<Manager>();
    try {
        lonely->FindOne<Manager>();
        FAIL();
    } catch (const FrameworkError& e) {
        EXPECT_EQ(std::string(e.what()), CustomBehaviour::InstanceGuardMessage("Lonely Object"));
        EXPECT_NE(std::string(e.what()).find("(Lonely Object)"), std::string::npos);
    }
    EXPECT_THROW(CustomBehaviour::FindOneInLibrary<Manager>(), FrameworkError);

    Engine::LogCapture log;
    BuildScene("Main", [] {}, false);
    EXPECT_TRUE(log.Contains("RootLibrary instance not found", Engine::LogLevel::Error));

    // A second root library stays out and says so.
    GameObject::Create("first root")->AddComponent<RootLibrary>();
    RootLibrary* first = RootLibrary::Instance();
    Engine::Ref<GameObject> second = GameObject::Create("second root");
    second->AddComponent<RootLibrary>();
    EXPECT_EQ(RootLibrary::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(log.Contains("already exists", Engine::LogLevel::Info));
}

TEST_F(LibraryTest, OtherScenesThroughTheRootLibrary) {
    Manager* mainManager = nullptr;
    BuildScene("Main", [&] { mainManager = Add<Manager>("main manager"); });
    Generator* mapGenerator = nullptr;
    {
        Engine::ConstructionScope scope;
        mapGenerator = Add<Generator>("map generator");
        auto* lib = GameObject::Create("Map Library")->AddComponent<StandardBehaviourLibrary>();
        lib->_sceneId.id = "Map";
        lib->behaviours.emplace_back(mapGenerator);
    }
    // The newest library is current; the other scene is reached by its id.
    EXPECT_EQ(mainManager->FindOne<Manager>(), nullptr);
    EXPECT_EQ(mainManager->FindOne<Manager>(Orvyn::KestrunFramework::LookupScope::Scene("Main")), mainManager);
    EXPECT_EQ(mainManager->FindOne<IStorable>(Orvyn::KestrunFramework::LookupScope::Scene("Map")), mapGenerator);
    EXPECT_THROW(mainManager->FindOne<Manager>(Orvyn::KestrunFramework::LookupScope::Scene("Nowhere")), FrameworkError);
}

TEST_F(LibraryTest, KeptLibraryAbsorbsTheNextCopyOfItsScene) {
    Engine::SceneManager::RegisterScene("Shop", [this](Engine::Scene&) {
        Add<Manager>("shop manager", "Shop");
        auto* host = GameObject::Create("Shop Library");
        host->AddComponent<LibraryDDOLHandle>();
        auto* lib = host->AddComponent<StandardBehaviourLibrary>();
        lib->_sceneId.id = "Shop";
        lib->ScanScene();
    });
    GameObject::Create("Root Library")->AddComponent<RootLibrary>();
    Engine::SceneManager::LoadScene("Shop");
    Engine::Step(0.1);
    ILibrary* kept = CustomBehaviour::ml();
    ASSERT_NE(kept, nullptr);
    Manager* firstManager = CustomBehaviour::FindOneInLibrary<Manager>();

    Engine::SceneManager::LoadScene("Shop");
    Engine::Step(0.1);
    EXPECT_EQ(CustomBehaviour::ml(), kept);  // the first library object stays
    const auto& managers = CustomBehaviour::FindAllInLibrary<Manager>();
    // The old scene's manager was unloaded and purged; the new one was merged in.
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_NE(managers.front().get(), firstManager);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetRootGameObjects().size(), 1u);  // the new library copy is gone
}

TEST_F(LibraryTest, DebugDumpFormat) {
    library = BuildScene("Main", [&] { Add<Manager>("boss", "Boss"); });
    library->TypeLookup().GetBehaviour<Manager>();
    const std::string text = StandardBehaviourLibrary::DescribeLookup(library->TypeLookup(), "Behv Lookup");
    EXPECT_EQ(text, "Showinggg => Behv Lookup <=  Type (anonymous namespace)::Manager, TotalInstances 1 GOS =>[  boss -- Boss. \n ] \n\n\n");
}
