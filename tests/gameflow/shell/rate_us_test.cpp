/*
 * Tests when the rate-us prompt appears and what its buttons do. The manager counts completed
 * levels and puts the popup in the automatic queue at every fifth; once five stars are given, only
 * the settings still open it. Build links the manager to the popup and adds two plain views, one
 * to hold the queue and one to wait in it. With nothing else open a queued prompt shows within the
 * same call, so the tests look at the popup straight after UpdateCompleteLevel.
 */
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "gameflow/shell/rate_us_popup.h"
#include "gameflow/shell/rate_us_popup_manager.h"
#include "gameflow/shell/shell_prefabs.h"
#include "shell_scene.h"

namespace {

using Orvyn::CoreGame::RateUsPopup;
using Orvyn::CoreGame::RateUsPopupManager;
using ShellScene::PlainView;

class RateUsTest : public ShellScene::ShellSceneTest {
protected:
    RateUsPopupManager* manager = nullptr;
    RateUsPopup* popup = nullptr;
    PlainView* blocker = nullptr;
    PlainView* later = nullptr;

    void Build() {
        BuildScene([this] {
            manager = Engine::GameObject::Create("RateUsPopupManager")->AddComponent<RateUsPopupManager>();
            popup = Orvyn::CoreGame::ShellPrefabs::BuildRateUsPopup(nullptr);
            // Linked by hand, since the manager and the popup are made separately.
            manager->rateUsPopup = popup;
            blocker = MakeView<PlainView>("Blocker");
            later = MakeView<PlainView>("Later");
        });
        Start();
    }

    // The callback keeps a Ref and not the raw pointer, and shows the view only if the Ref still
    // yields one when its turn comes.
    void QueueLater() {
        Engine::Ref<PlainView> handle(later);
        queue->AddInAutoPopupList(later, [handle] {
            if (auto* view = handle.get()) view->ShowView();
        });
    }
};

TEST_F(RateUsTest, PromptsAfterEveryFifthCompletedLevelOnly) {
    Build();
    std::vector<int> promptedAfter;
    for (int completed = 1; completed <= 15; ++completed) {
        // The game is already on the next level when a completion is counted, so the prompt after
        // level 5 is reported with level 6.
        game->level = completed + 1;
        manager->UpdateCompleteLevel();
        if (popup->IsActive()) {
            promptedAfter.push_back(completed);
            popup->OnCloseButtonClick();  // closing does not stop later prompts
        }
    }
    EXPECT_EQ(promptedAfter, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RateUsPopupManager::kTotalLevelCompleteKey), 15);
    // The order matters: the queue's opening is recorded first, then the popup's own show, then
    // its close.
    EXPECT_EQ(analytics->events.front(), "auto popup");
    EXPECT_EQ(analytics->events[1], "RateUs_Show 6");
    EXPECT_EQ(analytics->events[2], "RateUs_Close 6");
    // A closed prompt must leave the open list, or it would go on holding the queue.
    EXPECT_TRUE(queue->CurrentOpenPopupList().empty());
}

TEST_F(RateUsTest, ACountContinuesAcrossStartsAndZeroEveryLevelNeverPrompts) {
    // One completion takes the stored 9 to 10, a multiple of five, so the prompt shows only if the
    // count carries on from the saved value.
    Engine::PlayerPrefs::SetInt(RateUsPopupManager::kTotalLevelCompleteKey, 9);
    Build();
    manager->UpdateCompleteLevel();
    EXPECT_TRUE(popup->IsActive());
    popup->OnCloseButtonClick();
    // Zero turns the prompt off. Ten completions span two multiples of five, so the default step
    // would have prompted.
    manager->_everyLevel = 0;
    for (int i = 0; i < 10; ++i) manager->UpdateCompleteLevel();
    EXPECT_FALSE(popup->IsActive());
}

// Five stars from the settings while an automatic entry waits: its turn shows nothing and
// the queue goes on to the next popup.
TEST_F(RateUsTest, AQueuedPromptAfterFiveStarsShowsNothingAndReleasesTheQueue) {
    Build();
    blocker->ShowView();  // a popup the player opened holds the queue
    for (int i = 0; i < 5; ++i) manager->UpdateCompleteLevel();
    // The prompt is queued but not shown, because the blocker is still open.
    ASSERT_EQ(queue->AutoOpenViewList().size(), 1u);
    later->priorityToShow = 10;  // its turn comes after the rate-us entry's
    QueueLater();

    std::vector<std::string> closed;
    manager->ShowRateUsPopUpFromSettings([&closed] { closed.push_back("settings again"); });
    ASSERT_TRUE(popup->IsActive());
    popup->OnFiveStarButtonClick();
    EXPECT_TRUE(manager->IsFiveStarGiven());
    // The callback passed from the settings runs once, when the five-star tap closes the popup.
    EXPECT_EQ(closed, (std::vector<std::string>{"settings again"}));
    EXPECT_EQ(phone->OpenedLinks(), (std::vector<std::string>{RateUsPopup::kDefaultStoreUrl}));

    blocker->HideView();  // the rate-us entry's turn, then the next one's
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(later->IsActive());
    EXPECT_TRUE(queue->AutoOpenViewList().empty());
    // The later view is the only open popup, so the skipped prompt left no entry behind.
    ASSERT_EQ(queue->CurrentOpenPopupList().size(), 1u);
    EXPECT_EQ(queue->CurrentOpenPopupList().front().popup.get(), later);
}

TEST_F(RateUsTest, AfterFiveStarsOnlyTheSettingsShowThePopup) {
    Build();
    // Stands for an earlier five-star tap. It is written after Build, so the manager has to read
    // the key when it decides and not only at its start.
    Engine::PlayerPrefs::SetInt(RateUsPopupManager::kRateUsClickedKey, 1);
    for (int i = 0; i < 10; ++i) manager->UpdateCompleteLevel();
    EXPECT_TRUE(queue->AutoOpenViewList().empty());
    EXPECT_FALSE(popup->IsActive());

    int closes = 0;
    manager->ShowRateUsPopUp([&closes] { ++closes; });  // the area completion's call
    EXPECT_FALSE(popup->IsActive());
    // The close callback runs even though nothing was shown, so a caller that waits for it can go
    // on.
    EXPECT_EQ(closes, 1);

    manager->ShowRateUsPopUpFromSettings([&closes] { ++closes; });
    ASSERT_TRUE(popup->IsActive());
    popup->OnFiveStarButtonClick();
    // The second close comes from the settings' popup, which still opens the store although five
    // stars were given before.
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(phone->OpenedLinks(), (std::vector<std::string>{RateUsPopup::kDefaultStoreUrl}));
}

TEST_F(RateUsTest, TheComplaintMailsSupportWithVersionAndPlayerAndKeepsThePrompt) {
    Build();
    phone->SetVersion("1.4.2", 14);
    for (int i = 0; i < 5; ++i) manager->UpdateCompleteLevel();
    ASSERT_TRUE(popup->IsActive());
    popup->OnComplainbuttonClick();
    EXPECT_FALSE(popup->IsActive());
    ASSERT_EQ(phone->OpenedLinks().size(), 1u);
    const std::string link = phone->OpenedLinks().front();
    // A result of 0 from rfind means the link begins with this text. The check stops just before
    // the player's id, which differs from run to run; %20 is an encoded space and %28 an opening
    // bracket.
    EXPECT_EQ(link.rfind("mailto:support@orvyn.games?subject=Merge%20Zelkin%20v1.4.2%28ID%20-%20", 0), 0u) << link;
    EXPECT_FALSE(manager->IsFiveStarGiven());
    // A complaint does not count as five stars, so the prompt returns at the tenth completion.
    for (int i = 0; i < 5; ++i) manager->UpdateCompleteLevel();
    EXPECT_TRUE(popup->IsActive());
}

}  // namespace

// The prompt's five stars are pictures of stars (the emoji font's glyph), not plain squares.
TEST_F(RateUsTest, TheFiveStarsAreStarGlyphs) {
    Build();
    Engine::Transform* stars = popup->transform()->Find("Panel/Stars");
    ASSERT_NE(stars, nullptr);
    // Asserted before the loop, which would check nothing if there were no children.
    ASSERT_EQ(stars->childCount(), 5);
    for (int i = 0; i < stars->childCount(); ++i) {
        const auto* image = stars->GetChild(i)->gameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->sprite(), nullptr) << "star " << i << " is a plain square";
        EXPECT_EQ(image->sprite()->glyph(), "\u2B50") << "star " << i;
    }
}
