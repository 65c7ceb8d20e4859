#include <gtest/gtest.h>

#include <string>

#include "gameflow/home/home_view.h"
#include "gameflow/mail/mail_box_view.h"
#include "support/shipped_game/claim_walk.h"

using namespace ClaimWalk;

// The mail box, opened from the home screen's mail button: the first mail's claim button
// shows its rewards in the reward popup (500 coins, 20 gems, 50 energy); the tap there stores
// them and closes the popup, and after a restart the mail is gone from the box.
TEST_F(ClaimWalkTest, AMailIsClaimedByTapsAndIsGoneAfterARestart) {
    WriteSampleMails();
    BootToTheMap();
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    auto* mail = game->FindOne<Orvyn::CoreGame::MailBoxView>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(mail, nullptr);
    TapOn(ButtonUnder(home, "MailButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(mail));
    ASSERT_TRUE(mail->claimButton && mail->claimButton->activeInHierarchy()) << "the mail box offers no rewarded mail";
    ASSERT_TRUE(mail->currentMail.has_value());
    const std::string claimed = mail->currentMail->Id;
    const long coins = StoredValue("Coin");
    const long gems = StoredValue("Gem");
    const long energy = StoredValue("Energy");

    TapOn(mail->claimButton.get(), kDt);
    Seconds(1.5);
    EXPECT_FALSE(Open(mail));
    ClaimRewardPopup(RewardPopup());
    EXPECT_EQ(StoredValue("Coin"), coins + 500);
    EXPECT_EQ(StoredValue("Gem"), gems + 20);
    EXPECT_EQ(StoredValue("Energy"), energy + 50);
    ExpectFlightsAndCounters({"Coin", "Gem", "Energy"}, {"Coin", "Gem", "Energy"});

    RestartToTheMap();
    mail = game->FindOne<Orvyn::CoreGame::MailBoxView>();
    TapOn(ButtonUnder(game->FindOne<Orvyn::CoreGame::HomeView>(), "MailButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(mail));
    EXPECT_TRUE(!mail->currentMail || mail->currentMail->Id != claimed) << "the claimed mail is offered again";
    EXPECT_EQ(StoredValue("Coin"), coins + 500);
}
