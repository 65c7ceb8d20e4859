#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "gameflow/popups/popup_open_conditions.h"
#include "persistence/levels/late_popup_entry.h"
#include "ui/views/lazy_view.h"
#include "popup_scene.h"

using namespace PopupScene;
using Orvyn::CoreGame::CoreAndMetaPopupOpenCondition;
using Orvyn::CoreGame::GameModePopupOpenCondition;
using Orvyn::UI::BasePopupOpenCondition;

namespace {

class ScriptedCondition : public BasePopupOpenCondition {
public:
    bool result = true;
    int asked = 0;
    bool IsConditionTrue() override {
        ++asked;
        return result;
    }
};

class AutoPopupHandlerTest : public PopupSceneTest {
protected:
    ScriptedCondition* GiveCondition(BaseView* view, bool result) {
        auto* condition = view->gameObject()->AddComponent<ScriptedCondition>();
        condition->result = result;
        view->popupOpenConditions.emplace_back(condition);
        return condition;
    }
};

}  // namespace

TEST_F(AutoPopupHandlerTest, EqualPrioritiesQueuedWhileAViewIsOpenOpenAsCAB) {
    JournalView *busy, *a, *b, *c;
    BuildScene([&] {
        busy = MakeView("Busy");
        a = MakeView("A");
        b = MakeView("B");
        c = MakeView("C");
    }, false);
    queue->SetCanShowAutoOpenPopup(true);
    busy->ShowView();  // opened by a tap, not by the queue: it holds the queue all the same
    EXPECT_TRUE(queue->IsThisPopupAlreadyOpen(busy));

    Queue(a);
    Queue(b);
    EXPECT_EQ(Names(queue->AutoOpenViewList()), "B,A");
    Queue(c);
    EXPECT_EQ(Names(queue->AutoOpenViewList()), "C,A,B");
    EXPECT_EQ(journal, (Strings{"open Busy"}));

    busy->HideView();
    c->HideView();
    a->HideView();
    EXPECT_EQ(journal, (Strings{"open Busy", "open C", "open A", "open B"}));
    EXPECT_TRUE(queue->IsThisPopupAlreadyOpen(b));
    b->HideView();
    EXPECT_FALSE(queue->IsAnyPopupOpen());
}

TEST_F(AutoPopupHandlerTest, PrioritiesOpenSmallestFirstEachAfterThePreviousCloses) {
    JournalView *three, *one, *two;
    BuildScene([&] {
        three = MakeView("P3", 3);
        one = MakeView("P1", 1);
        two = MakeView("P2", 2);
    }, false);
    // Queued while the switch is off: they wait.
    Queue(three);
    Queue(one);
    Queue(two);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Names(queue->AutoOpenViewList()), "P1,P2,P3");

    queue->SetCanShowAutoOpenPopup(true);
    EXPECT_EQ(journal, (Strings{"open P1"}));
    queue->ShowAutoOpenPopup();  // P1 is still open
    EXPECT_EQ(journal.size(), 1u);
    one->HideView();
    EXPECT_EQ(journal, (Strings{"open P1", "open P2"}));
    two->HideView();
    EXPECT_EQ(journal, (Strings{"open P1", "open P2", "open P3"}));
}

TEST_F(AutoPopupHandlerTest, AnImmediateEntryOpensFirstWithoutItsConditions) {
    JournalView *busy, *urgent, *early, *immediate;
    ScriptedCondition* never = nullptr;
    BuildScene([&] {
        busy = MakeView("Busy");
        urgent = MakeView("Urgent", -100);
        early = MakeView("Early", -50);
        immediate = MakeView("Immediate", 1000);
        never = GiveCondition(immediate, false);
    }, false);
    queue->SetCanShowAutoOpenPopup(true);
    busy->ShowView();
    Queue(urgent);
    queue->AddImmediateNextInAutoPopupList(immediate, [immediate] { immediate->ShowView(); });
    queue->AddImmediateNextInAutoPopupList(early, [early] { early->ShowView(); });

    busy->HideView();
    EXPECT_EQ(journal.back(), "open Immediate");
    EXPECT_EQ(never->asked, 0);
    immediate->HideView();
    EXPECT_EQ(journal.back(), "open Early");  // immediate entries keep their arrival order
    early->HideView();
    EXPECT_EQ(journal.back(), "open Urgent");
}

TEST_F(AutoPopupHandlerTest, AnActionRunsOnTheFreedScreenBeforeAnyPopupAndLeavesTheSwitchOff) {
    JournalView *busy, *next;
    BuildScene([&] {
        busy = MakeView("Busy");
        next = MakeView("Next");
    }, false);
    queue->SetCanShowAutoOpenPopup(true);
    busy->ShowView();
    queue->AddImmediateNextInAutoPopupList(next, [next] { next->ShowView(); });
    queue->AddAction([this] { journal.push_back("fill bar"); });
    EXPECT_EQ(queue->PendingActionCount(), 1u);

    busy->HideView();
    EXPECT_EQ(journal, (Strings{"open Busy", "fill bar"}));
    EXPECT_FALSE(queue->CanShowAutoOpenPopup());
    queue->ShowAutoOpenPopup();
    EXPECT_EQ(journal.size(), 2u);

    queue->SetCanShowAutoOpenPopup(true);  // the action's owner is done
    EXPECT_EQ(journal.back(), "open Next");
}

TEST_F(AutoPopupHandlerTest, AWaitingViewIsPassedOverAndKeepsTheQueueFromRunningDry) {
    JournalView *waiting, *later;
    ScriptedCondition* condition = nullptr;
    BuildScene([&] {
        waiting = MakeView("Waiting", 1);
        later = MakeView("Later", 2);
        condition = GiveCondition(waiting, false);
    });
    Queue(waiting);
    Queue(later);
    queue->SetCanShowAutoOpenPopup(true);
    EXPECT_EQ(journal, (Strings{"open Later"}));
    EXPECT_TRUE(iapTracker->IsTracking());

    {
        Engine::LogCapture log;
        later->HideView();
        EXPECT_FALSE(log.Contains("[StartupIAPTracker] Complete"));
    }
    EXPECT_TRUE(iapTracker->IsTracking());
    EXPECT_EQ(Names(queue->AutoOpenViewList()), "Waiting");

    condition->result = true;
    queue->ShowAutoOpenPopup();
    EXPECT_EQ(journal.back(), "open Waiting");
    Engine::LogCapture log;
    waiting->HideView();
    EXPECT_TRUE(log.Contains("[StartupIAPTracker] Complete - IAP Shown: No, Count: 0, Names: None"));
    EXPECT_FALSE(iapTracker->IsTracking());
    EXPECT_TRUE(iapTracker->HasTrackedThisSession());
}

TEST_F(AutoPopupHandlerTest, ARunningTutorialHoldsTheQueueUntilItEnds) {
    JournalView* popup;
    BuildScene([&] { popup = MakeView("Popup"); }, false);
    tutorial->running = true;
    Queue(popup);
    queue->SetCanShowAutoOpenPopup(true);
    EXPECT_TRUE(journal.empty());
    tutorial->running = false;
    queue->ShowAutoOpenPopup();  // what the tutorial manager runs when its tutorial ends
    EXPECT_EQ(journal, (Strings{"open Popup"}));
}

TEST_F(AutoPopupHandlerTest, DestroyedViewsAreDroppedAndTheSameViewQueuedTwiceShowsTwice) {
    JournalView *busy, *gone, *twice, *withdrawn;
    BuildScene([&] {
        busy = MakeView("Busy");
        gone = MakeView("Gone");
        twice = MakeView("Twice", 5);
        withdrawn = MakeView("Withdrawn", 7);
    }, false);
    queue->SetCanShowAutoOpenPopup(true);
    busy->ShowView();
    Queue(gone);
    queue->AddImmediateNextInAutoPopupList(gone, [gone] { gone->ShowView(); });
    Queue(twice);
    Queue(twice);
    // Never shown, so never woken: it goes without a report and stays queued, dead.
    Engine::Destroy(gone->gameObject());
    EXPECT_EQ(Names(queue->AutoOpenViewList()), "dead,Twice,Twice");

    busy->HideView();  // the dead immediate entry is skipped and the walk drops the other
    twice->HideView();
    EXPECT_EQ(journal, (Strings{"open Busy", "open Twice", "open Twice"}));
    EXPECT_TRUE(queue->ImmediateOpenPopupList().empty());

    Queue(withdrawn);
    Engine::Destroy(withdrawn->gameObject());
    queue->RemoveMissingRef();
    EXPECT_TRUE(queue->AutoOpenViewList().empty());

    // The open view destroyed: it reports, no longer holds the queue, and the queue goes on at
    // the next step.
    JournalView* after = MakeView("After");
    Queue(after);
    Engine::Destroy(twice->gameObject());
    EXPECT_FALSE(queue->IsAnyPopupOpen());
    EXPECT_EQ(journal.back(), "open Twice");
    queue->ShowAutoOpenPopup();
    EXPECT_EQ(journal.back(), "open After");
}

TEST_F(AutoPopupHandlerTest, AnEntryWhoseViewClosesAtOnceIsNotOpenedAgain) {
    JournalView *flash, *next;
    BuildScene([&] {
        flash = MakeView("Flash");
        next = MakeView("Next", 1);
    }, false);
    Queue(next);
    // Shows and hides inside its own trigger action: the close re-enters the step.
    queue->AddImmediateNextInAutoPopupList(flash, [flash] {
        flash->ShowView();
        flash->HideView();
    });
    queue->SetCanShowAutoOpenPopup(true);
    EXPECT_EQ(journal, (Strings{"open Flash", "open Next"}));
}

TEST_F(AutoPopupHandlerTest, ServesTheLevelUpPopupThroughThePersistenceSeam) {
    JournalView* levelUp;
    BuildScene([&] { levelUp = MakeView("LevelUp"); }, false);
    auto* seam = queue->FindOne<Orvyn::Persistence::IAutoPopupHandler>();
    ASSERT_EQ(seam, static_cast<Orvyn::Persistence::IAutoPopupHandler*>(queue));
    EXPECT_EQ(queue->FindOne<Orvyn::UI::IAutoPopupHandler>(), static_cast<Orvyn::UI::IAutoPopupHandler*>(queue));

    queue->SetCanShowAutoOpenPopup(true);
    seam->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(levelUp), [levelUp] { levelUp->ShowView(); });
    EXPECT_EQ(journal, (Strings{"open LevelUp"}));

    // Something that is not a view could never report its closing: refused.
    Engine::LogCapture log;
    seam->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(gameManager), [] {});
    EXPECT_TRUE(log.Contains("is not a view; nothing queued", Engine::LogLevel::Warning));
    EXPECT_TRUE(queue->AutoOpenViewList().empty());
}

TEST_F(AutoPopupHandlerTest, OpenConditionsFollowThePlayMode) {
    CoreAndMetaPopupOpenCondition* coreOrMeta = nullptr;
    GameModePopupOpenCondition *onlyOnBoard = nullptr, *notOnBoard = nullptr;
    BuildScene([&] {
        auto* holder = Engine::GameObject::Create("Conditions");
        coreOrMeta = holder->AddComponent<CoreAndMetaPopupOpenCondition>();
        onlyOnBoard = holder->AddComponent<GameModePopupOpenCondition>();
        onlyOnBoard->CanOpenInGamePlay = true;
        onlyOnBoard->gamePlay.stringId = "CORE_GAMEPLAY";
        notOnBoard = holder->AddComponent<GameModePopupOpenCondition>();
        notOnBoard->gamePlay.stringId = "CORE_GAMEPLAY";
    }, false);
    struct Case {
        const char* mode;
        bool coreOrMeta, onlyOnBoard, notOnBoard;
    };
    for (const Case& c : {Case{"CORE_GAMEPLAY", true, true, false}, Case{"META", true, false, true},
                          Case{"MINE_BOARD", false, false, true}}) {
        gameManager->mode = c.mode;
        EXPECT_EQ(coreOrMeta->IsConditionTrue(), c.coreOrMeta) << c.mode;
        EXPECT_EQ(onlyOnBoard->IsConditionTrue(), c.onlyOnBoard) << c.mode;
        EXPECT_EQ(notOnBoard->IsConditionTrue(), c.notOnBoard) << c.mode;
    }
}

namespace {

// A popup of a slot made when first looked up, of a class of its own so that a look-up of it
// makes the slot.
class SlotView : public JournalView {};

class LateQueueTest : public AutoPopupHandlerTest {
protected:
    Orvyn::UI::LazyView* slot = nullptr;
    int recipeRuns = 0;
    std::int32_t madePriority = 0;
    bool recipeMakesNothing = false;

    void PlaceSlot() {
        auto* canvas = Engine::GameObject::Create("Canvas");
        slot = Orvyn::UI::LazyView::Add<SlotView>(canvas->transform(), "SlotRoot", [this](Engine::Transform* parent) {
            ++recipeRuns;
            if (recipeMakesNothing) return static_cast<Engine::GameObject*>(nullptr);
            auto* object = Engine::GameObject::Create("Late", parent);
            auto* view = object->AddComponent<SlotView>();
            view->journal = &journal;
            view->priorityToShow = madePriority;
            object->SetActive(false);
            return object;
        });
    }
    void QueueLate(std::int32_t priority = 0) {
        queue->AddLateInAutoPopupList(Orvyn::Persistence::LatePopupEntry::Of<SlotView>(*queue, "Late", priority), [this] {
            if (auto* shown = queue->FindOne<SlotView>()) shown->ShowView();
        });
    }
};

}  // namespace

// The queue orders and opens an entry of a view not made yet as it would the view, and makes
// it only at its turn.
TEST_F(LateQueueTest, AViewNotMadeYetKeepsItsPlaceAndIsMadeOnlyWhenItOpens) {
    JournalView *busy, *a, *b;
    BuildScene([&] {
        busy = MakeView("Busy");
        a = MakeView("A");
        b = MakeView("B", 2);
        PlaceSlot();
    }, false);
    queue->SetCanShowAutoOpenPopup(true);
    busy->ShowView();
    Queue(b);
    Queue(a);
    QueueLate();
    // Equal priorities queued A then Late sort as they would with Late made: Late, A.
    EXPECT_EQ(queue->AutoOpenViewNames(), (Strings{"Late", "A", "B"}));
    EXPECT_EQ(recipeRuns, 0);
    EXPECT_FALSE(slot->IsBuilt());

    busy->HideView();
    EXPECT_EQ(recipeRuns, 1);
    EXPECT_EQ(journal, (Strings{"open Busy", "open Late"}));
    auto* late = queue->FindOne<SlotView>();
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(queue->IsThisPopupAlreadyOpen(late));
    late->HideView();
    a->HideView();
    EXPECT_EQ(journal, (Strings{"open Busy", "open Late", "open A", "open B"}));
}

// Made by something else before its turn, the entry is of that view: withdrawn by it,
// dropped with it, and its own priority and conditions count from then on.
TEST_F(LateQueueTest, AViewMadeBeforeItsTurnIsTheEntrysView) {
    JournalView* busy;
    BuildScene([&] {
        busy = MakeView("Busy");
        PlaceSlot();
    }, false);
    queue->SetCanShowAutoOpenPopup(true);
    busy->ShowView();
    QueueLate();
    auto* late = queue->FindOne<SlotView>();  // a tap's look-up makes it
    ASSERT_NE(late, nullptr);
    queue->RemoveInAutoPopupList(late);
    EXPECT_TRUE(queue->AutoOpenViewList().empty());

    QueueLate();  // made now: queued as its view
    EXPECT_EQ(queue->AutoOpenViewNames(), (Strings{"Late"}));
    Engine::Destroy(late->gameObject());
    queue->RemoveMissingRef();
    EXPECT_TRUE(queue->AutoOpenViewList().empty());
    EXPECT_EQ(recipeRuns, 1);
}

// A slot whose recipe makes nothing at the entry's turn is passed as a destroyed view is.
TEST_F(LateQueueTest, AnEntryWhoseViewCannotBeMadeIsPassed) {
    JournalView *busy, *b;
    BuildScene([&] {
        busy = MakeView("Busy");
        b = MakeView("B", 2);
        PlaceSlot();
    }, false);
    queue->SetCanShowAutoOpenPopup(true);
    busy->ShowView();
    Queue(b);
    QueueLate();
    recipeMakesNothing = true;
    busy->HideView();
    EXPECT_EQ(recipeRuns, 1);
    EXPECT_EQ(journal, (Strings{"open Busy", "open B"}));
    EXPECT_TRUE(queue->AutoOpenViewList().empty());
}

// What the queue read before the view was made is checked against the view.
TEST_F(LateQueueTest, AViewNotAsQueuedIsLoggedWhenMade) {
    BuildScene([&] { PlaceSlot(); }, false);
    madePriority = 5;
    QueueLate(0);
    Engine::LogCapture log;
    queue->SetCanShowAutoOpenPopup(true);
    EXPECT_TRUE(log.Contains("Late was queued at priority 0 with no open conditions; its view is Late at priority 5",
                             Engine::LogLevel::Warning));
    EXPECT_EQ(journal, (Strings{"open Late"}));
}

// Without a slot waiting, the popup is found at once and queued as its view.
TEST_F(LateQueueTest, APopupWithNoSlotIsQueuedAsItsView) {
    JournalView* a;
    BuildScene([&] { a = MakeView<SlotView>("Made"); }, false);
    const auto popup = Orvyn::Persistence::LatePopupEntry::Of<SlotView>(*queue, "Made");
    EXPECT_FALSE(popup.standIn);
    EXPECT_EQ(popup.view.get(), a);
    queue->AddLateInAutoPopupList(popup, [] {});
    EXPECT_EQ(Names(queue->AutoOpenViewList()), "Made");
}
