/*
 * Checks which popup the game offers by itself once the automatic queue has nothing left to open.
 * Switching the queue on starts a count of newly shown purchase views, and the queue running dry
 * ends it. A count of zero lets the rotation open its oldest showable popup, while a higher count
 * means none opens. Opening times live in a record under one PlayerPrefs key, which outlasts the
 * tracker component. The queue tests run the start-up steps before the switch-on, while the others
 * call the rotation or its configuration directly.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/persistence/persistant_variable.h"
#include "popup_scene.h"

using namespace PopupScene;
using Orvyn::CoreGame::PopupLastOpenPlayerData;

namespace {

class PopupRotationTest : public PopupSceneTest {
protected:
    // The start-up as the game manager runs it: the configuration's text, then the rotation's
    // record and registrations.
    void StartUp(const std::string& configText =
                     R"([{"ABTestType":"None","isEnable":true,"unlockLevel":1,"unlockAfterDays":0}])") {
        config->Init(configText);
        // The record is loaded before the popups are registered, because registering adds an entry
        // at the earliest date for an id the record lacks and keeps the times already there.
        rotation->LoadPlayerData();
        rotation->RegisterAllPopups();
    }
    // Returns the stored text itself, so a test can pin the saved format and not just the values
    // read back from it.
    static std::string SavedRecord() {
        return Engine::PlayerPrefs::GetString(PopupLastOpenTracker::PlayerDataKey);
    }
};

}  // namespace

TEST_F(PopupRotationTest, ANewInstallOpensTheBonusBankWhenTheQueueFirstRunsDryAndOnlyOncePerRun) {
    JournalView* later;
    BuildScene([&] { later = MakeView("Later"); });
    StartUp();
    // A popup never opened is saved with the earliest date, so it counts as older than one that
    // has been shown. Here both ids tie at 0001-01-01, and the one listed first, BonusBankPopup,
    // is opened below.
    EXPECT_EQ(SavedRecord(),
              R"({"trackedPopups":[{"popupId":"BonusBankPopup","lastOpenTime":"0001-01-01T00:00:00"},)"
              R"({"popupId":"StarPassOfferPopup","lastOpenTime":"0001-01-01T00:00:00"}]})");

    // Nothing queued at the first switch-on: the queue is dry at once.
    Engine::LogCapture log;
    queue->SetCanShowAutoOpenPopup(true);
    EXPECT_TRUE(log.Contains("[StartupIAPTracker] Started tracking. Initial IAP count: 0"));
    EXPECT_TRUE(log.Contains("[PopupLastOpenTracker] Opening oldest popup: BonusBankPopup"));
    EXPECT_EQ(journal, (Strings{"open BonusBankPopup"}));
    // The popup stamped its own opening with the game clock's time.
    EXPECT_EQ(rotation->GetLastOpenTime("BonusBankPopup"), Orvyn::Foundation::CustomeTimer::GetCurrentTime());
    EXPECT_TRUE(log.Contains("[PopupLastOpenTracker] Updated lastOpenTime for: BonusBankPopup to "));

    // The queue runs dry again, after another switch-on: the rotation is not tried again.
    bonusBankPopup->HideView();
    queue->SetCanShowAutoOpenPopup(false);
    // Queued while the switch is off, Later waits for the next switch-on, and its closing then
    // empties the queue a second time.
    Queue(later);
    queue->SetCanShowAutoOpenPopup(true);
    later->HideView();
    // StarPassOfferPopup still stands at 0001-01-01, so a second try would have had a popup to
    // open. Its absence here shows that the rotation was not tried.
    EXPECT_EQ(journal, (Strings{"open BonusBankPopup", "open Later"}));
}

TEST_F(PopupRotationTest, APurchaseViewShownByTheStartUpPopupsMeansNoRotation) {
    JournalView* offer;
    BuildScene([&] { offer = MakeView("ShopOffer"); });
    StartUp();
    iapTracker->AddIapView("EarlierPack");  // before tracking: not counted
    Queue(offer);
    queue->SetCanShowAutoOpenPopup(true);
    iapTracker->AddIapView("ShopOffer");
    iapTracker->AddIapView("ShopOffer");  // counted once
    // Three adds give a count of 1: EarlierPack came before the switch-on that started the count,
    // and the second ShopOffer repeats a name.
    EXPECT_EQ(iapTracker->GetNewIAPCount(), 1);

    Engine::LogCapture log;
    offer->HideView();
    EXPECT_TRUE(log.Contains("[StartupIAPTracker] Complete - IAP Shown: Yes, Count: 1, Names: ShopOffer"));
    EXPECT_FALSE(log.Contains("[PopupLastOpenTracker] Opening oldest popup"));
    EXPECT_EQ(journal, (Strings{"open ShopOffer"}));
}

TEST_F(PopupRotationTest, TheOldestShowablePopupOpensAndThePassSlotPicksTheUnboughtPass) {
    BuildScene();
    StartUp();
    // Stamps the record without showing anything, which is why the journal below has no bonus bank
    // entry. BonusBankPopup now carries the current time and StarPassOfferPopup the earliest date,
    // so the latter is the oldest.
    rotation->OnPopupOpened("BonusBankPopup");
    EXPECT_EQ(rotation->GetOldestPopupId(), "StarPassOfferPopup");

    // Star pass bought, chef pass not: the slot opens the chef pass offer.
    starPass->starPassBought = true;
    EXPECT_TRUE(rotation->TryOpenOldestPopup());
    // The record knows the slot as StarPassOfferPopup, whichever of the two pass offers it opens.
    EXPECT_EQ(journal, (Strings{"open DailyTaskChefPassOffer"}));

    // Both bought: the slot is skipped, and the bonus bank is the only candidate left.
    starPass->chefPassBought = true;
    Engine::LogCapture log;
    EXPECT_EQ(rotation->GetOldestPopupId(), "BonusBankPopup");
    EXPECT_TRUE(log.Contains("[PopupLastOpenTracker] Skipping StarPassOfferPopup - condition is false"));

    // A free reward turns the bonus bank's condition false. With the pass slot already skipped, no
    // candidate is left and the attempt returns false.
    bonusBank->rewardFree = true;
    EXPECT_FALSE(rotation->TryOpenOldestPopup());
    EXPECT_TRUE(log.Contains("[PopupLastOpenTracker] No valid oldest popup found (all conditions false)"));
}

TEST_F(PopupRotationTest, TheConfigurationAndTheLevelAndDayGatesLockTheRotation) {
    BuildScene();
    struct Case {
        const char* config;
        std::int32_t level, days;
        bool unlocked;
        const char* line;
    };
    // The level gate is met on reaching the number, the day gate only after passing it: with
    // unlockAfterDays 3, day 3 is locked and day 4 is open. A field left out of a row does not
    // lock, as the last case shows with neither isEnable nor unlockLevel given.
    const Case cases[] = {
        {"[]", 10, 5, false, "[PopupLastOpenTracker] Config is null - system disabled"},
        {R"([{"ABTestType":"None","isEnable":false}])", 10, 5, false, "[PopupLastOpenTracker] System is disabled in config"},
        {R"([{"ABTestType":"None","unlockLevel":11}])", 10, 5, false,
         "[PopupLastOpenTracker] Level not reached. Current: 10, Required: 11"},
        {R"([{"ABTestType":"None","unlockAfterDays":3}])", 10, 3, false,
         "[PopupLastOpenTracker] Days not reached. Current: 3, Required: 3"},
        {R"([{"ABTestType":"None","unlockAfterDays":3}])", 10, 4, true, ""},
    };
    for (const Case& c : cases) {
        config->Init(c.config);
        gameManager->level = c.level;
        timeHandler->CalendarDayCount = c.days;
        Engine::LogCapture log;
        EXPECT_EQ(rotation->IsSystemUnlocked(), c.unlocked) << c.config;
        if (*c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << c.config;
        }
    }
}

TEST_F(PopupRotationTest, TheConfigurationRowOfThePlayersVariantApplies) {
    BuildScene();
    const std::string rows = R"([{"ABTestType":"A","unlockLevel":2},{"ABTestType":"B","unlockLevel":3}])";
    abTests->variant = "B";
    config->Init(rows);
    ASSERT_NE(config->SelectedConfig(), nullptr);
    EXPECT_EQ(config->SelectedConfig()->unlockLevel, 3);
    ASSERT_EQ(abTests->added.size(), 1u);
    std::string variants;
    for (const auto& v : abTests->added[0].variants) variants += v.stringId + ";";
    // None is offered as a variant although no row names it, followed by the row types in their
    // order.
    EXPECT_EQ(variants, "None;A;B;");

    abTests->variant = "CONTROL";  // no row names it: the first row
    config->Init(rows);
    EXPECT_EQ(config->SelectedConfig()->ABTestType, "A");

    // Text that cannot be read: logged, and the built-in rows apply.
    Engine::LogCapture log;
    config->Init("{not json");
    EXPECT_TRUE(log.Contains("configuration text could not be read; using the default", Engine::LogLevel::Warning));
    // Unreadable text still yields a selected row, unlike the readable but empty array in the gate
    // test, which leaves no configuration and disables the rotation.
    ASSERT_NE(config->SelectedConfig(), nullptr);
    EXPECT_TRUE(config->SelectedConfig()->isEnable);
    EXPECT_EQ(config->SelectedConfig()->unlockLevel, 1);
}

TEST_F(PopupRotationTest, TheSavedRecordSurvivesARestartAndOnlyGrows) {
    BuildScene();
    // A stamp from a popup shown before the start-up loaded the record must not replace
    // the saved record.
    Engine::PlayerPrefs::SetString(PopupLastOpenTracker::PlayerDataKey,
                                   R"({"trackedPopups":[{"popupId":"Retired","lastOpenTime":"2025-05-01T10:00:00"}]})");
    // The clock is not moved again in this test, so the stamp made next can be compared with the
    // current time further down.
    clock->Advance(Engine::TimeSpan::FromHours(2));
    rotation->OnPopupOpened("StarPassOfferPopup");
    rotation->LoadPlayerData();
    rotation->RegisterAllPopups();
    // Unregistering takes the popup out of the rotation but not out of the record: one stays
    // registered while three entries stay saved.
    rotation->UnregisterPopup("BonusBankPopup");
    EXPECT_EQ(rotation->GetRegisteredPopupCount(), 1);

    // Reads the key through a separate variable, so the checks see what was stored and not what
    // the tracker holds in memory.
    Orvyn::Foundation::PersistantVariable<PopupLastOpenPlayerData> saved(
        std::string(PopupLastOpenTracker::PlayerDataKey), {}, Orvyn::Foundation::JsonSerializationService::Service());
    const PopupLastOpenPlayerData record = saved.Value();
    ASSERT_EQ(record.trackedPopups.size(), 3u);
    EXPECT_EQ(record.trackedPopups[0].popupId, "Retired");
    EXPECT_EQ(record.trackedPopups[0].lastOpenTime, Engine::DateTime(2025, 5, 1, 10, 0, 0));
    EXPECT_EQ(record.trackedPopups[1].popupId, "StarPassOfferPopup");
    EXPECT_EQ(record.trackedPopups[1].lastOpenTime, Orvyn::Foundation::CustomeTimer::GetCurrentTime());
    EXPECT_EQ(record.trackedPopups[2].popupId, "BonusBankPopup");
    EXPECT_EQ(record.trackedPopups[2].lastOpenTime, Engine::DateTime::MinValue());

    // The next run reads the same record.
    auto* nextRun = Engine::GameObject::Create("Next run")->AddComponent<PopupLastOpenTracker>();
    nextRun->LoadPlayerData();
    EXPECT_EQ(nextRun->GetLastOpenTime("StarPassOfferPopup"), record.trackedPopups[1].lastOpenTime);
    EXPECT_FALSE(nextRun->HasPopupData("Unknown"));
    // An unknown id gives the same time as a registered popup never opened, so only HasPopupData
    // tells the two apart.
    EXPECT_EQ(nextRun->GetLastOpenTime("Unknown"), Engine::DateTime::MinValue());

    Engine::LogCapture log;
    nextRun->RegisterPopup("", [] {}, {});
    EXPECT_TRUE(log.Contains("[PopupLastOpenTracker] Invalid popupId or action", Engine::LogLevel::Warning));
}

// The hide action must be registered before the switch-on, since the popup opens within that call.
// The pass offer is still at the earliest date, so a second pass through the rotation would show
// up in the journal as another opening.
TEST_F(PopupRotationTest, ARotatedPopupThatClosesAtOnceDoesNotOpenASecondOne) {
    BuildScene();
    StartUp();
    // Its close drains the queue again while the first drain is still being handled.
    bonusBankPopup->RegisterAfterShowFXAction([this] { bonusBankPopup->HideView(); });
    queue->SetCanShowAutoOpenPopup(true);
    EXPECT_EQ(journal, (Strings{"open BonusBankPopup"}));
    EXPECT_FALSE(queue->IsAnyPopupOpen());
}
