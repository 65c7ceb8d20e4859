// The packs the manager opens: counted packs one at a time through the popup queue, the
// tutorial's pack after its conversation (its count going below 0), a bought pack at once
// without the counts; with stand-ins for the popup queue, the pack opening view (which draws
// and grants the cards as the real one does), the tutorials and the conversation player.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collection_scene.h"
#include "content/orders/long_order/story_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "features/collection/i_collection_views.h"
#include "features/collection/star_fix_card.h"
#include "persistence/levels/i_auto_popup_handler.h"

using namespace CollectionScene;

namespace {

using Ids = std::vector<std::string>;
using Orvyn::CoreGame::TutorialType;

class PopupQueue : public CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> waiting;
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()> action) override {
        waiting.push_back(std::move(action));
    }
    // Opens the first waiting entry; false when none waits.
    bool OpenNext() {
        if (waiting.empty()) return false;
        std::function<void()> action = std::move(waiting.front());
        waiting.erase(waiting.begin());
        action();
        return true;
    }
};

class PackView : public CustomBehaviour, public IPacketUnlockView {
public:
    Ids shown;
    std::function<void()> afterHide;
    void ShowView(const std::string& packId) override {
        shown.push_back(packId);
        auto* drawer = FindOne<PackCardHandler>();
        auto* manager = FindOne<CollectionManager>();
        if (drawer && manager) manager->UnlockCard(drawer->GetCardIds(packId));
    }
    void RegisterAfterHideOnce(std::function<void()> action) override { afterHide = std::move(action); }
    void Hide() {
        if (auto action = std::exchange(afterHide, nullptr)) action();
    }
};

class Tutorials : public CustomBehaviour,
                  public Orvyn::CoreGame::ITutorialManager,
                  public Orvyn::CoreGame::IDialogsView {
public:
    std::set<TutorialType> completed;
    std::vector<TutorialType> activated;
    Ids conversations;
    // The end action of the conversation on screen, until the player continues.
    Orvyn::CoreGame::NeighbourAction onEnd;
    void Init() override {}
    bool IsTutorialCompleted(TutorialType type) const override { return completed.contains(type); }
    void ActiveTutorial(TutorialType type) override { activated.push_back(type); }
    void StartConversation(const std::string& id, Orvyn::CoreGame::NeighbourAction end) override {
        conversations.push_back(id);
        onEnd = std::move(end);
    }
    void Continue() {
        if (auto end = std::exchange(onEnd, nullptr)) end();
    }
};

// The collection screen and the album page, journaled in one list.
class AlbumPages : public CustomBehaviour, public ICollectionScreenView, public IAlbumView {
public:
    Ids steps;
    std::function<void()> fadedOut;
    std::function<void()> afterHide;
    void RefreshThumbnails(const std::string& albumId) override { steps.push_back("refresh " + albumId); }
    void DoContentFadeOutAnimation(std::function<void()> onEnd) override {
        steps.push_back("fade out");
        fadedOut = std::move(onEnd);
    }
    void DoContentFadeIn(float seconds) override { steps.push_back("fade in " + std::to_string(seconds).substr(0, 3)); }
    void ShowView(const CollectionAlbumDataSO& album) override { steps.push_back("show " + album.albumId); }
    void RegisterAfterHideOnce(std::function<void()> action) override { afterHide = std::move(action); }
};

class CollectionPackFlowTest : public CollectionSceneTest {
protected:
    Engine::EngineRandom seeded{11};
    PopupQueue* queue = nullptr;
    PackView* view = nullptr;
    Tutorials* tutorials = nullptr;
    AlbumPages* pages = nullptr;

    void SetUp() override {
        CollectionSceneTest::SetUp();
        albums.conversationDataSO = "CollectionIntro";
        PackDataSO basic;
        basic.packId = "CollectionPack1";
        basic.noOfCardsInPack = 2;
        basic.starProbabilities = {{1, 60}, {2, 30}, {3, 10}};
        PackDataSO golden = basic;
        golden.packId = "CollectionPack2";
        golden.baseFixCard = {std::make_shared<StarFixCard>(3, "x")};
        packs.packDataSOs = {basic, golden};
        packs.tutorialPackId = "CollectionPack1";
        addToScene = [this](Engine::GameObject* services) {
            queue = services->AddComponent<PopupQueue>();
            view = services->AddComponent<PackView>();
            tutorials = services->AddComponent<Tutorials>();
            pages = services->AddComponent<AlbumPages>();
            tutorials->completed = {TutorialType::CollectionPacketUnlocked};
        };
    }
    void StartWithDraws() {
        Start();
        drawer->random = &seeded;
    }
    std::int32_t Count(const char* packId) { return counts->GetRewardValue(packId); }
    std::size_t OwnedCards() {
        return manager->GetAlbumPlayerData("Garden").unLockedCards.size() +
               manager->GetAlbumPlayerData("Seaside").unLockedCards.size();
    }
};

}  // namespace

// Two of one pack and one of another: one opening waits in the queue at a time, each count
// drops when its turn comes, the next is queued when the view has hidden; a count used up
// while its opening waited opens nothing.
TEST_F(CollectionPackFlowTest, CountedPacksOpenOneAfterAnother) {
    StartWithDraws();
    counts->AddRewardById("CollectionPack1", 2);
    counts->AddRewardById("CollectionPack2", 1);
    manager->Initialize();
    manager->CheckForPacketAutoUnlock();
    ASSERT_EQ(queue->waiting.size(), 1u) << "asked twice, queued once";

    ASSERT_TRUE(queue->OpenNext());
    EXPECT_EQ(view->shown, (Ids{"CollectionPack1"}));
    EXPECT_EQ(Count("CollectionPack1"), 1);
    EXPECT_EQ(OwnedCards(), 2u) << "the view granted the opening's cards";
    manager->CheckForPacketAutoUnlock();
    EXPECT_TRUE(queue->waiting.empty()) << "nothing more while the view shows";

    view->Hide();
    ASSERT_TRUE(queue->OpenNext());
    view->Hide();
    ASSERT_TRUE(queue->OpenNext());
    view->Hide();
    EXPECT_FALSE(queue->OpenNext());
    EXPECT_EQ(view->shown, (Ids{"CollectionPack1", "CollectionPack1", "CollectionPack2"}));

    counts->AddRewardById("CollectionPack2", 1);
    manager->CheckForPacketAutoUnlock();
    counts->SubtractRewardById("CollectionPack2", 1);  // a reward popup opened it meanwhile
    ASSERT_TRUE(queue->OpenNext());
    EXPECT_EQ(view->shown.size(), 3u);
    EXPECT_EQ(Count("CollectionPack2"), 0);

    Restart();
    EXPECT_EQ(Count("CollectionPack1"), 0);
    EXPECT_EQ(Count("CollectionPack2"), 0);
}

// The shop's pack opens at once, outside the queue, with its fixed 3-star card; the counts
// stay as they were and the opening is reported as bought.
TEST_F(CollectionPackFlowTest, BoughtPacksOpenAtOnceWithoutTouchingTheCounts) {
    StartWithDraws();
    counts->AddRewardById("CollectionPack1", 1);
    around->events.clear();
    manager->OpenPurchasedPack("CollectionPack2");
    EXPECT_EQ(view->shown, (Ids{"CollectionPack2"}));
    EXPECT_TRUE(queue->waiting.empty());
    EXPECT_EQ(Count("CollectionPack1"), 1);
    EXPECT_EQ(Count("CollectionPack2"), 0);
    EXPECT_TRUE(manager->GetAlbumPlayerData("Garden").IsCardUnlocked("Rainbow"));
    EXPECT_EQ(around->events.back(), "Collection_Pack_Collect Shop CollectionPack2");
}

// Until the tutorial is complete: the conversation at the start (in the popup queue's turn
// while the first-time tutorial runs), then the tutorial's pack in its own turn of the queue
// once the conversation has ended, its count of 0 becoming -1; the collection tutorial follows
// the view. Once complete, nothing.
class CollectionTutorialPackTest : public CollectionPackFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CollectionTutorialPackTest, TheTutorialPackOpensAfterItsConversationAndItsCountGoesBelowZero) {
    const bool inFirstTutorial = GetParam();
    {
        addToScene = [this, inFirstTutorial, fill = addToScene](Engine::GameObject* services) {
            fill(services);
            tutorials->completed.clear();
            if (!inFirstTutorial) tutorials->completed.insert(TutorialType::FTUE);
        };
        StartWithDraws();
        manager->Initialize();
        if (inFirstTutorial) {
            EXPECT_TRUE(tutorials->conversations.empty()) << "the conversation covers the first-time tutorial";
            ASSERT_EQ(queue->waiting.size(), 1u);
            ASSERT_TRUE(queue->OpenNext());
        }
        EXPECT_EQ(tutorials->conversations, (Ids{"CollectionIntro"}));
        EXPECT_TRUE(queue->waiting.empty()) << "the pack waits in the queue while its conversation shows";
        tutorials->Continue();
        ASSERT_EQ(queue->waiting.size(), 1u);
        EXPECT_TRUE(view->shown.empty());
        ASSERT_TRUE(queue->OpenNext());
        EXPECT_EQ(view->shown, (Ids{"CollectionPack1"}));
        EXPECT_EQ(Count("CollectionPack1"), -1);
        EXPECT_EQ(tutorials->activated, (std::vector<TutorialType>{TutorialType::CollectionPacketUnlocked}));
        view->Hide();
        EXPECT_EQ(tutorials->activated,
                  (std::vector<TutorialType>{TutorialType::CollectionPacketUnlocked, TutorialType::CollectionOpen}));
        EXPECT_TRUE(queue->waiting.empty()) << "a count below 1 is no counted pack";

        Restart();
        EXPECT_EQ(Count("CollectionPack1"), -1);
        tutorials->completed = {TutorialType::CollectionPacketUnlocked};
        manager->Initialize();
        EXPECT_TRUE(tutorials->conversations.empty());
        EXPECT_TRUE(queue->waiting.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(FirstTutorial, CollectionTutorialPackTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("During") : std::string("After");
                         });

// An album opens once the screen's content has faded out, and the content fades back in once
// the album has hidden; an unknown album opens nothing.
TEST_F(CollectionPackFlowTest, AnAlbumShowsAfterTheScreenFadesOutAndTheScreenFadesInAfterIt) {
    Start();
    manager->ShowAlbumView("Unknown");
    EXPECT_TRUE(pages->steps.empty());
    manager->ShowAlbumView("Seaside");
    EXPECT_EQ(pages->steps, (Ids{"fade out"}));
    std::exchange(pages->fadedOut, nullptr)();
    EXPECT_EQ(pages->steps, (Ids{"fade out", "show Seaside"}));
    std::exchange(pages->afterHide, nullptr)();
    EXPECT_EQ(pages->steps, (Ids{"fade out", "show Seaside", "fade in 0.2"}));
    manager->RemoveUnVisitedCard("Seaside");
    EXPECT_EQ(pages->steps.back(), "refresh Seaside");
}
