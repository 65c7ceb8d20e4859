/*
 * Checks what the cool-down list and the order flag leave in PlayerPrefs and how they come back.
 * The cool-down list is saved as JSON with a time and a name per entry, while the link to the
 * board item lives in memory and is lost over a restart. Tests change the records through the
 * generators, then read the saved text, restart the simulated game or send a pause to see which
 * reminders follow.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/framework_state.h"
#include "gameflow/notifications/order_complete_notification.h"
#include "gameflow/notifications/source_cool_down_notification.h"
#include "notification_scene.h"

using namespace Orvyn::CoreGame;
using namespace NotificationScene;

namespace {

class NotificationRecordsTest : public NotificationSceneTest {
protected:
    ScriptedSourceItem* crate = nullptr;
    ScriptedSourceItem* pot = nullptr;
    SourceCoolDownNotification* cooling = nullptr;
    OrderCompleteNotification* order = nullptr;

    // Builds the scene with two items on separate objects and fetches the generators under test.
    // The item and generator pointers are assigned anew on each call, so a pointer copied before
    // Restart must not be used after it.
    void BuildWithItems() {
        Build([this](Engine::GameObject* host) {
            crate = host->AddComponent<ScriptedSourceItem>();
            crate->itemName = "Wood Crate";
            pot = Engine::GameObject::Create("pot")->AddComponent<ScriptedSourceItem>();
            pot->itemName = "Flower Pot";
        });
        cooling = Generator<SourceCoolDownNotification>();
        order = Generator<OrderCompleteNotification>();
        manager->Init();
    }

    // The game ends with its preferences saved and starts again with the same board items.
    void Restart() {
        // Saving comes before the reset and Reload after it, so the new run starts from what was
        // written and not from values still held in memory.
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Engine::PlayerPrefs::Reload();
        BuildWithItems();
    }

    // The fallback text keeps a key that was never written apart from one that holds "null" or
    // "false".
    static std::string Saved(const char* key) { return Engine::PlayerPrefs::GetString(key, "<absent>"); }
};

constexpr const char* kCoolDownKey = "SourceCoolDownNotificationData";

}  // namespace

TEST_F(NotificationRecordsTest, CoolDownEntriesAreSavedWithoutTheirItem) {
    BuildWithItems();
    // Building and Init write nothing under this key by themselves.
    EXPECT_EQ(Saved(kCoolDownKey), "<absent>");
    cooling->SetNotificationData(GameNow().AddMinutes(30), crate);
    cooling->SetNotificationData(GameNow().AddHours(2), pot);
    // The crate is listed already, so this call changes nothing: its time stays 09:00 + 30 min =
    // 09:30 and does not become 14:00.
    cooling->SetNotificationData(GameNow().AddHours(5), crate);  // one entry per item
    EXPECT_EQ(Saved(kCoolDownKey),
              R"([{"notificationTime":"2024-06-15T09:30:00","itemName":"Wood Crate"},)"
              R"({"notificationTime":"2024-06-15T11:00:00","itemName":"Flower Pot"}])");

    cooling->RemoveNotificationData(crate);
    EXPECT_EQ(Saved(kCoolDownKey), R"([{"notificationTime":"2024-06-15T11:00:00","itemName":"Flower Pot"}])");
    // Removing an item that is not listed is harmless; the pot's entry stays.
    cooling->RemoveNotificationData(crate);  // gone already
    ASSERT_EQ(cooling->Entries().size(), 1u);

    // The merge board starts: no entries, saved as the empty value.
    cooling->ClearPrefsData();
    // Clearing writes "null" and does not delete the key, so Saved does not return its fallback
    // here.
    EXPECT_EQ(Saved(kCoolDownKey), "null");
    EXPECT_TRUE(cooling->Entries().empty());
    Engine::SendApplicationPause(true);
    // This title is shared by the reminders per item and the summary, so one check covers both.
    for (const auto& entry : service->scheduled) EXPECT_NE(entry.notification.title, "Generators are ready!");
}

TEST_F(NotificationRecordsTest, EntriesOfAnEarlierRunHaveNoItem) {
    BuildWithItems();
    cooling->SetNotificationData(GameNow().AddHours(2), crate);
    Restart();
    ASSERT_EQ(cooling->Entries().size(), 1u);
    // The saved text holds no item, so after a restart just the name is left.
    EXPECT_FALSE(cooling->Entries()[0].item);
    EXPECT_EQ(cooling->Entries()[0].itemName, "Wood Crate");
    // Neither removed nor recognised by the new run's generator...
    cooling->RemoveNotificationData(crate);
    cooling->SetNotificationData(GameNow().AddHours(3), crate);
    // Entries are matched by item and not by name. The crate of the new run therefore does not
    // match the old "Wood Crate" entry, and a second one is added beside it.
    EXPECT_EQ(cooling->Entries().size(), 2u);
    // ...but still a reminder of its own.
    Engine::SendApplicationPause(true);
    size_t crateReminders = 0;
    for (const auto& entry : service->scheduled)
        crateReminders += entry.notification.body == "Your Wood Crate is ready to use! ";
    // The summary has another body and is not counted, so 2 means one reminder for the old entry
    // and one for the new.
    EXPECT_EQ(crateReminders, 2u);
}

// Going to the background reads the list back from storage; the generators this run listed
// stay recognised, so a timer refreshed after the player returns is not listed twice and a
// stopped one still leaves the list.
TEST_F(NotificationRecordsTest, APauseKeepsThisRunsItemsRecognised) {
    BuildWithItems();
    cooling->SetNotificationData(GameNow().AddHours(2), crate);
    cooling->SetNotificationData(GameNow().AddHours(2), pot);
    // The list read back has names and times but no items, so the links of this run have to be
    // carried over to it. Without that, the crate below would be listed a second time and the pot
    // could not be removed.
    Engine::SendApplicationPause(true);
    Engine::SendApplicationFocus(true);
    cooling->SetNotificationData(GameNow().AddHours(2), crate);
    EXPECT_EQ(cooling->Entries().size(), 2u);
    cooling->RemoveNotificationData(pot);
    ASSERT_EQ(cooling->Entries().size(), 1u);
    EXPECT_EQ(cooling->Entries()[0].itemName, "Wood Crate");
}

TEST_F(NotificationRecordsTest, UnreadableCoolDownDataReadsAsNoEntries) {
    // A number where the time text is expected makes the entry unreadable.
    Engine::PlayerPrefs::SetString(kCoolDownKey, "[{\"notificationTime\": 12}]");
    // Opened before the scene is built, since the stored list is read and the complaint logged
    // during the build or Init.
    Engine::LogCapture log;
    BuildWithItems();
    EXPECT_TRUE(cooling->Entries().empty());
    EXPECT_FALSE(log.Entries().empty());
    Engine::SendApplicationPause(true);
    for (const auto& entry : service->scheduled) EXPECT_NE(entry.notification.title, "Generators are ready!");
}

TEST_F(NotificationRecordsTest, TheOrderFlag) {
    BuildWithItems();
    EXPECT_FALSE(order->IsAnyOrderReady());
    order->SetNotificationTime(true);
    EXPECT_EQ(Saved("OrderNotificationData"), "true");
    // The flag has to come from storage here: Restart replaces the generator that set it, and
    // order points to the new one.
    Restart();
    EXPECT_TRUE(order->IsAnyOrderReady());
    // The board starts.
    manager->FindOne<IOrderCompleteNotification>()->ClearPrefsData();
    // Unlike the cool-down list, the cleared flag is saved as "false" and not as "null".
    EXPECT_EQ(Saved("OrderNotificationData"), "false");
    EXPECT_FALSE(order->IsAnyOrderReady());
}
