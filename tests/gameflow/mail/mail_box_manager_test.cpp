/*
 * Drives the mail box manager through Init, OnCloudServiceInit and ClaimMail and checks what is
 * listed, paid and recorded. Init takes the remote list; OnCloudServiceInit weighs the windows
 * again and asks the cloud for personal mails, which join some frames later. The MailData
 * preference links the steps: it maps a mail's id to whether it was claimed, and so keeps a
 * claimed mail away after a restart. Other tests feed the manager through MailBoxConfig, check the
 * link rule by itself, or put the reward popup in the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/prefs/preferences.h"
#include "gameflow/mail/mail_box_config.h"
#include "gameflow/mail/mail_links.h"
#include "gameflow/mail/mail_scene.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/reward_popup/reward_item_view.h"

using namespace MailScene;

namespace {

// Around the game clock's 10 March 2025, 12:00.
constexpr const char* kOpen = "2025-03-01T00:00:00";
constexpr const char* kClose = "2025-03-20T00:00:00";

class MailBoxManagerTest : public MailSceneTest {
protected:
    // Signed in, with the account holding one personal mail of 300 coins, listed.
    void StartWithPersonalMail() {
        // The order matters: Start creates the cloud client, SignIn gives it the entity id that
        // PutObject writes to, and the mail must be on the account before OnCloudServiceInit
        // fetches it.
        Start();
        SignIn();
        PutObject("PersonalMail_p1", List({Mail("p1", kOpen, kClose, CoinSlot(300), true)}));
        // An empty remote list leaves the personal mail as the only one that can be listed.
        mail->Init({});
        mail->OnCloudServiceInit();
        // The cloud answers while frames run, so the mail is not listed before these steps.
        Frames(3);
    }
};

}  // namespace

TEST_F(MailBoxManagerTest, InitListsOnlyOpenUnclaimedMailsWithoutAnySignIn) {
    // An entry with true marks a mail as claimed. "older" names no mail in the list below and must
    // survive the rewrite of the record.
    Engine::PlayerPrefs::SetString("MailData", R"({"claimed":true,"older":true})");
    Start();
    mail->Init(Parse(List({Mail("open", kOpen, kClose, CoinSlot(10)),
                           Mail("expired", "2025-02-01T00:00:00", "2025-03-09T00:00:00", CoinSlot(10)),
                           Mail("ahead", "2025-03-11T00:00:00", kClose, CoinSlot(10)),
                           Mail("claimed", kOpen, kClose, CoinSlot(10))})));
    // At 10 March 12:00, "expired" ended on 9 March, "ahead" starts on 11 March and "claimed" is
    // true in the record, which leaves "open".
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"open"});
    EXPECT_TRUE(mail->IsNotificationDotEnable());
    // The record keeps what was there and adds the open mail as listed.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("MailData"), R"({"claimed":true,"older":true,"open":false})");
}

TEST_F(MailBoxManagerTest, WindowsFollowTheGameClockNotTheDeviceClock) {
    Start();
    // By the device clock (2031) the window is long closed; by the game clock it is open.
    const std::string list = List({Mail("march", kOpen, kClose, CoinSlot(10)),
                                   Mail("zoned", "2025-03-10T11:00:00Z", "2025-03-10T13:00:00Z", CoinSlot(10))});
    // "march" has no zone in its dates and "zoned" ends in Z; with the game clock at 12:00 UTC,
    // both windows contain the current time.
    mail->Init(Parse(list));
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"march", "zoned"}));

    // Moving the device clock back moves nothing; time passing on the game clock closes both.
    (*clock)->SetDeviceUtc(Engine::DateTime(2025, 3, 5, 0, 0, 0, Engine::DateTimeKind::Utc));
    // Nobody is signed in here. The call serves to make the manager weigh the windows again.
    mail->OnCloudServiceInit();
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"march", "zoned"}));
    (*clock)->Advance(Engine::TimeSpan::FromDays(11));
    mail->OnCloudServiceInit();
    // Eleven days on it is 21 March 12:00, past the ends on 20 March and on 10 March 13:00.
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_FALSE(mail->IsNotificationDotEnable());
}

TEST_F(MailBoxManagerTest, AMailThatOpensLaterIsListedAtTheNextSignInAfterItsStart) {
    Start();
    mail->Init(Parse(List({Mail("later", "2025-03-10T18:00:00", kClose, CoinSlot(10))})));
    EXPECT_TRUE(ListedIds().empty());
    (*clock)->Advance(Engine::TimeSpan::FromHours(7));
    // Seven hours after 12:00 it is 19:00, one hour past the start. The mail was dropped from the
    // list at Init, so this shows that the manager still holds it and can list it later.
    mail->OnCloudServiceInit();
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"later"});
}

TEST_F(MailBoxManagerTest, AClaimOfflinePaysOnceAndIsKeptOverTheOldRecord) {
    Engine::PlayerPrefs::SetString("MailData", R"({"older":true})");
    const std::string list = List({Mail("gift", kOpen, kClose, CoinSlot(500)), Mail("news", kOpen, kClose, Text("Hi"))});
    Start();
    mail->Init(Parse(list));
    mail->ClaimMail(*mail->FindMail("gift"));
    // The store starts with 250 coins, and 250 + 500 = 750.
    EXPECT_EQ(Coins(), 750);
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"news"});
    // Claiming turns the mail's entry to true, while "news", listed but not claimed, stays false.
    // New ids follow the old ones in the text.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("MailData"), R"({"older":true,"gift":true,"news":false})");
    // A second claim of the same mail (a stale copy from the view) pays nothing.
    Orvyn::CoreGame::MailConfig stale = Parse(list).MailConfigs[0];
    mail->ClaimMail(stale);
    EXPECT_EQ(Coins(), 750);

    // Next start, still offline: the claimed mail stays gone.
    Restart();
    mail->Init(Parse(list));
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"news"});
    // The copy still carries its 500 coins, so only the record kept over the restart can refuse
    // it.
    mail->ClaimMail(stale);
    EXPECT_EQ(Coins(), 750);
}

TEST_F(MailBoxManagerTest, AMailWhoseWindowClosedWhileListedIsNotPaid) {
    Start();
    mail->Init(Parse(List({Mail("short", kOpen, "2025-03-10T12:30:00", CoinSlot(500))})));
    // A copy is taken while the mail is listed, as a view would hold it, so that the claim can be
    // made after the window has closed.
    const Orvyn::CoreGame::MailConfig listed = *mail->FindMail("short");
    (*clock)->Advance(Engine::TimeSpan::FromHours(1));
    // It is now 13:00 and the window ended at 12:30. ClaimMail has to check the window itself,
    // because the list was last built while it was open; the refused mail also leaves the list.
    mail->ClaimMail(listed);
    EXPECT_EQ(Coins(), 250);
    EXPECT_TRUE(ListedIds().empty());
}

TEST_F(MailBoxManagerTest, RewardsOfBothSlotsAreGrantedTogetherAndFly) {
    Start();
    mail->Init(Parse(List({Mail(
        "both", kOpen, kClose,
        CoinSlot(100) + "," +
            Update("https://example.org/news", R"({"rewardPlayerDatas":[{"rewardId":"Gem","quantity":5}]})"))})));
    // One claim gathers the plain reward slot and the rewards inside the update slot: 250 + 100
    // coins and 15 + 5 gems.
    mail->ClaimMail(*mail->FindMail("both"));
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(Gems(), 20);
    // The count in a flight is the number of flying objects, not the amount paid: 100 coins and 5
    // gems both give x5.
    EXPECT_EQ(flights->flights, (std::vector<std::string>{"Coin x5", "Gem x5"}));
}

TEST_F(MailBoxManagerTest, PersonalMailsJoinAfterSignInInTheAccountsOrder) {
    Start();
    SignIn();
    PutObject("PersonalMail_p1", List({Mail("p1", kOpen, kClose, CoinSlot(50), true)}));
    // MailConfigs is a number where a list belongs, so this object cannot be read. It sits between
    // two good ones to show that they are still listed.
    PutObject("PersonalMail_bad", "{\"MailConfigs\":7}");
    // Personal mails have no window.
    PutObject("PersonalMail_p2", List({Mail("p2", "2020-01-01T00:00:00", "2020-01-02T00:00:00", Text("Hello"), true)}));
    mail->Init(Parse(List({Mail("r1", kOpen, kClose, CoinSlot(10))})));

    Engine::LogCapture log;
    mail->OnCloudServiceInit();
    // The fetch has been asked for but no frame has run, so the list holds just the remote mail.
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"r1"});
    Frames(3);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"r1", "p1", "p2"}));
    EXPECT_TRUE(log.Contains("PersonalMail_bad", Engine::LogLevel::Error));

    // A second sign-in replaces the personal mails rather than adding them again.
    mail->OnCloudServiceInit();
    Frames(3);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"r1", "p1", "p2"}));
}

TEST_F(MailBoxManagerTest, SignedOutTheAccountGivesNoPersonalMails) {
    Start();
    mail->Init(Parse(List({Mail("r1", kOpen, kClose, CoinSlot(10))})));
    // Without a session the cloud client answers with an empty map, which must leave the remote
    // mails as they are.
    mail->OnCloudServiceInit();
    Frames(3);
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"r1"});
}

TEST_F(MailBoxManagerTest, APersonalMailWhoseDeleteFailsIsNotPaidAgainAndIsDeletedLater) {
    StartWithPersonalMail();
    ASSERT_EQ(ListedIds(), std::vector<std::string>{"p1"});

    // Makes the write that deletes the claimed mail from the account fail. The claim itself must
    // not depend on it.
    cloud->InjectFailure(Platform::CloudOperation::SetObjects, Platform::CloudErrorKind::ConnectionError);
    {
        Engine::LogCapture log;
        mail->ClaimMail(*mail->FindMail("p1"));
        Frames(3);
        EXPECT_TRUE(log.Contains("ClaimPersonalMail :: PersonalMail_p1"));
        EXPECT_TRUE(log.Contains("Update Mail Data", Engine::LogLevel::Error));
    }
    // Paid in spite of the failed delete: 250 + 300 = 550. The object is still on the account, so
    // from here the local record alone prevents a second payment.
    EXPECT_EQ(Coins(), 550);
    EXPECT_EQ(ObjectNames(), std::vector<std::string>{"PersonalMail_p1"});

    // Next start and sign-in: the account still holds the mail; it is not listed, not paid,
    // and its delete is asked for again.
    Restart();
    SignIn();
    mail->Init({});
    // The fetch brings the claimed mail back. The manager finds it in the record, leaves it out of
    // the list and asks for the delete once more, which empties the account.
    mail->OnCloudServiceInit();
    Frames(3);
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_EQ(Coins(), 550);
    EXPECT_TRUE(ObjectNames().empty());
}

TEST_F(MailBoxManagerTest, APersonalMailClaimedWhileSignedOutIsStillPaidOnce) {
    StartWithPersonalMail();
    // The session ends (sign-out in the settings) before the claim.
    cloud->SignOut();
    // With no session the client drops the delete and never calls back, so a payment that waited
    // for that answer would not arrive.
    mail->ClaimMail(*mail->FindMail("p1"));
    Frames(3);
    EXPECT_EQ(Coins(), 550);
    EXPECT_TRUE(ListedIds().empty());

    SignIn();
    // The account still holds the object after signing in again; the recorded claim keeps it from
    // being listed or paid a second time.
    mail->OnCloudServiceInit();
    Frames(3);
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_EQ(Coins(), 550);
}

TEST_F(MailBoxManagerTest, AnUpdateLinkOpensAfterThePopupWhenItPaysAndAtOnceOtherwise) {
    Start();
    mail->Init(Parse(List({Mail("paid", kOpen, kClose,
                                Update("market://details?id=zelkin", R"({"rewardPlayerDatas":[{"rewardId":"Gem","quantity":5}]})")),
                           Mail("free", kOpen, kClose, Update("https://example.org/patch", "null"))})));
    // The rewards are "null", so there is no popup to wait for and the link opens within the call.
    mail->ClaimMail(*mail->FindMail("free"));
    EXPECT_EQ(phone->OpenedLinks(), std::vector<std::string>{"https://example.org/patch"});

    mail->ClaimMail(*mail->FindMail("paid"));
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(phone->OpenedLinks().size(), 1u);
    // On unscaled time: a paused game still opens the link.
    Engine::Time::SetTimeScale(0.0f);
    // Forty frames of 1/30 s are about 1.33 s and the link is still waiting; ten more make about
    // 1.67 s, by which time it has opened. The delay therefore lies between the two.
    Frames(40);
    EXPECT_EQ(phone->OpenedLinks().size(), 1u);
    Frames(10);
    EXPECT_EQ(phone->OpenedLinks(), (std::vector<std::string>{"https://example.org/patch", "market://details?id=zelkin"}));
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(MailBoxManagerTest, AMailLinkOfAnotherSchemeIsRecordedAndPaidButNotOpened) {
    Start();
    mail->Init(Parse(List({Mail("odd", kOpen, kClose, Update("http://example.org/patch", "null")),
                           Mail("worse", kOpen, kClose, Update("intent://scan/#Intent;end", "null"))})));
    Engine::LogCapture log;
    // The claim is recorded whatever becomes of the link, so both mails leave the list and would
    // not come back to be tried again.
    mail->ClaimMail(*mail->FindMail("odd"));
    mail->ClaimMail(*mail->FindMail("worse"));
    EXPECT_TRUE(phone->OpenedLinks().empty());
    EXPECT_TRUE(log.Contains("not opened", Engine::LogLevel::Warning));
    EXPECT_TRUE(ListedIds().empty());
}

TEST(MailLinksTest, OnlySecureWebPagesAndStoreLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The rows sit at the edges of the rule: the scheme matches in any letter case, two slashes
    // and something after them are required for a web page, a space refuses the address, and a
    // bare "market:" is not enough.
    const Case cases[] = {
        {"https://example.org/news", true},
        {"HTTPS://example.org", true},
        {"market://details?id=com.orvyn.mergezelkin", true},
        {"http://example.org", false},
        {"mailto:support@example.org", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https:/example.org", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"market:", false},
        {"", false},
    };
    // The address is printed on failure because the rows share one expectation.
    for (const Case& c : cases) EXPECT_EQ(Orvyn::CoreGame::MailLinks::CanOpen(c.url), c.opens) << c.url;
}

TEST_F(MailBoxManagerTest, TheConfigurationHandsItsListOverAndABadTextGivesNone) {
    Orvyn::CoreGame::MailBoxConfig* config = nullptr;
    // The component is added inside the scene's build, next to the manager that receives its list.
    Start([&] { config = Add<Orvyn::CoreGame::MailBoxConfig>("MailBoxConfig"); });
    config->Init(List({Mail("r1", kOpen, kClose, CoinSlot(10))}));
    EXPECT_EQ(ListedIds(), std::vector<std::string>{"r1"});
    Engine::LogCapture log;
    // The text breaks off in the middle of a mail. The earlier list is replaced by an empty one
    // and not kept, so "r1" must be gone.
    config->Init("{\"MailConfigs\":[{\"Id\":");
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_TRUE(log.Contains("cannot be read", Engine::LogLevel::Error));
}

// A remote mail reward of nothing, or one that would take from the player, is left out with a
// warning naming it; the mail keeps its other rewards and the claim pays only those.
TEST_F(MailBoxManagerTest, TheConfigurationLeavesOutRewardsBelowOne) {
    Orvyn::CoreGame::MailBoxConfig* config = nullptr;
    Start([&] { config = Add<Orvyn::CoreGame::MailBoxConfig>("MailBoxConfig"); });
    Engine::LogCapture log;
    config->Init(
        List({Mail("taking", kOpen, kClose,
                   CoinSlot(-10) + "," +
                       Update("https://example.org/news", R"({"rewardPlayerDatas":[{"rewardId":"Coin","quantity":0},)"
                                                          R"({"rewardId":"Gem","quantity":5}]})"))}));
    // Counts the component's own warnings by their prefix: one for -10 and one for 0. The five
    // gems must not add a third.
    std::size_t warnings = 0;
    for (const auto& entry : log.Entries())
        warnings += entry.level == Engine::LogLevel::Warning && entry.message.starts_with("[MailBoxConfig]");
    EXPECT_EQ(warnings, 2u);
    EXPECT_TRUE(
        log.Contains(R"([MailBoxConfig] mail "taking" mailSlotConfigList[0].rewardPlayerDatas[0].quantity is -10)",
                     Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(R"(mailSlotConfigList[1].CurrencyMailRewards.rewardPlayerDatas[0].quantity is 0)",
                             Engine::LogLevel::Warning));
    ASSERT_EQ(ListedIds(), std::vector<std::string>{"taking"});
    // The amounts are read just before the claim, so the checks show its effect alone: coins
    // unchanged, neither 10 fewer nor more, and gems up by 5.
    const std::int32_t coins = Coins();
    const std::int32_t gems = Gems();
    mail->ClaimMail(*mail->FindMail("taking"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems + 5);
}

TEST_F(MailBoxManagerTest, WithTheRewardPopupInTheSceneTheRewardsShowThereInsteadOfFlyingAtOnce) {
    Orvyn::UI::RewardCollectionPopup* popup = nullptr;
    Start([&] {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("RewardCollectionPopup", canvas->transform());
        popup = object->AddComponent<Orvyn::UI::RewardCollectionPopup>();
        popup->_rewardViewParent = object;
        popup->_rewardViewTemplate = Engine::Prefabs::Register("tests/mail/RewardItemView", [] {
            auto* widget = Engine::GameObject::CreateWith<Engine::RectTransform>("RewardItemView");
            widget->AddComponent<Orvyn::UI::RewardItemView>();
            return widget;
        });
        // Hidden at the start, so that the popup being active later shows that the claim opened
        // it.
        object->SetActive(false);
    });
    mail->Init(Parse(List({Mail(
        "both", kOpen, kClose,
        CoinSlot(100) + "," + Update("https://example.org", R"({"rewardPlayerDatas":[{"rewardId":"Gem","quantity":5}]})"))})));
    mail->ClaimMail(*mail->FindMail("both"));
    // The amounts already count while the popup is still open, before any tap on it.
    EXPECT_EQ(Coins(), 350);
    EXPECT_TRUE(popup->IsActive());
    // Stops the test here if a reward is lacking, since the next line reads index 1. Rewards keep
    // the order of the mail's slots, coins first.
    ASSERT_EQ(popup->RewardDatas().size(), 2u);
    EXPECT_EQ(popup->RewardDatas()[1].rewardId.stringId, "Gem");
    EXPECT_TRUE(flights->flights.empty());
}
