/*
 * Opens the mail box view on chosen mails and checks its list, detail pane and buttons through the
 * view's own fields and click handlers. Open builds the scene, gives the manager its mails and
 * shows the view; a claim then goes through the manager, and the view picks up the shorter list
 * when it is shown again.
 */
#include <gtest/gtest.h>

#include "gameflow/mail/mail_box_prefabs.h"
#include "gameflow/mail/mail_box_view.h"
#include "gameflow/mail/mail_scene.h"

using namespace MailScene;
using Orvyn::CoreGame::MailBoxPrefabs;
using Orvyn::CoreGame::MailBoxView;
using Orvyn::CoreGame::MailCurrencyRewardUiComponent;
using Orvyn::CoreGame::MailInfoUiButton;

namespace {

constexpr const char* kOpen = "2025-03-01T00:00:00";
constexpr const char* kClose = "2025-03-20T00:00:00";

class MailBoxViewTest : public MailSceneTest {
protected:
    MailBoxView* view = nullptr;

    // The view is built inside Start because it needs the canvas and the manager's scene. Mails
    // are set before ShowView so that the first showing already has them.
    void Open(const std::vector<std::string>& mails) {
        Start([&] { view = MailBoxPrefabs::BuildMailBoxView(canvas->transform()); });
        mail->Init(Parse(List(mails)));
        view->ShowView();
        Frames(2);
    }
    // at() throws on a missing entry instead of reading past the list.
    MailInfoUiButton* Entry(size_t index) const { return view->buttonList.at(index).get(); }
    // A null reference counts as inactive. This reads the object's own flag, so a hidden parent
    // does not make it false.
    static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
    std::string Title() const { return view->titleText->text(); }
};

}  // namespace

TEST_F(MailBoxViewTest, TheListShowsEveryMailAndTheFirstInTheDetailPane) {
    Open({Mail("gift", kOpen, kClose, Text("Thanks") + "," + CoinSlot(500)),
          Mail("patch", kOpen, kClose, Update("https://example.org", "null")),
          Mail("news", "2025-03-10T10:30:00", kClose, Text("Hello"))});
    ASSERT_EQ(view->buttonList.size(), 3u);
    EXPECT_EQ(Entry(0)->text->text(), "About gift");
    // From 1 March 00:00 to 10 March 12:00 is nine and a half days, shown as 9; the 10:30 mail is
    // one and a half hours old, shown as 1. Part units are dropped.
    EXPECT_EQ(Entry(0)->timeText->text(), "9 days ago");
    EXPECT_EQ(Entry(2)->timeText->text(), "1 hours ago");
    EXPECT_TRUE(Active(Entry(0)->giftBoxButton));
    EXPECT_FALSE(Active(Entry(1)->giftBoxButton));
    EXPECT_TRUE(Entry(0)->IsSelected());
    EXPECT_FALSE(Entry(1)->IsSelected());

    EXPECT_EQ(Title(), "Mail gift");
    EXPECT_TRUE(Active(view->titleHolder));
    EXPECT_TRUE(Active(view->claimButton));
    EXPECT_FALSE(Active(view->updateButton));
    EXPECT_FALSE(Active(view->ohkButton));
    EXPECT_FALSE(Active(view->leftNoMailText));
    ASSERT_EQ(view->mailUiComponents.size(), 2u);
    // Components follow the order of the mail's slots: index 0 is the text, index 1 the coins.
    auto* rewards = dynamic_cast<MailCurrencyRewardUiComponent*>(view->mailUiComponents[1].get());
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->Lines().size(), 1u);
    EXPECT_EQ(rewards->Lines()[0]->countText->text(), "x500");
}

TEST_F(MailBoxViewTest, SelectingAMailShowsItAndSelectingItAgainKeepsTheDetail) {
    Open({Mail("gift", kOpen, kClose, CoinSlot(500)), Mail("patch", kOpen, kClose, Update("https://example.org", "null"))});
    Entry(1)->OnButtonClick();
    EXPECT_EQ(Title(), "Mail patch");
    EXPECT_TRUE(Entry(1)->IsSelected());
    EXPECT_FALSE(Entry(0)->IsSelected());
    EXPECT_FALSE(Active(view->claimButton));
    EXPECT_TRUE(Active(view->updateButton));
    ASSERT_EQ(view->mailUiComponents.size(), 1u);
    // The address is kept to show that a second click on the selected entry does not rebuild the
    // pane: the same component must still be there.
    auto* shown = view->mailUiComponents[0].get();
    Entry(1)->OnButtonClick();
    ASSERT_EQ(view->mailUiComponents.size(), 1u);
    EXPECT_EQ(view->mailUiComponents[0].get(), shown);
}

TEST_F(MailBoxViewTest, ClaimingPaysHidesAndLeavesTheRestForTheNextOpening) {
    Open({Mail("gift", kOpen, kClose, CoinSlot(500)), Mail("news", kOpen, kClose, Text("Hello"))});
    view->OnClaimButtonClick();
    Frames(2);
    EXPECT_EQ(Coins(), 750);
    EXPECT_FALSE(view->IsActive());
    // The claim closed the view, so it has to be shown again to display the remaining mail.
    view->ShowView();
    Frames(2);
    ASSERT_EQ(view->buttonList.size(), 1u);
    EXPECT_EQ(Title(), "Mail news");
    // A text-only mail goes with its OK button, which claims it.
    EXPECT_TRUE(Active(view->ohkButton));
    view->OnOhkButtonClick();
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("MailData"), R"({"gift":true,"news":true})");
}

TEST_F(MailBoxViewTest, AnEmptyBoxShowsItsNoMailTexts) {
    // The list is valid but empty, so no mail is selected and there is no title, slot or button to
    // show.
    Open({});
    EXPECT_TRUE(view->buttonList.empty());
    EXPECT_TRUE(Active(view->leftNoMailText));
    EXPECT_TRUE(Active(view->rightNoMailText));
    EXPECT_FALSE(Active(view->titleHolder));
    EXPECT_FALSE(Active(view->claimButton));
    EXPECT_FALSE(Active(view->updateButton));
    EXPECT_FALSE(Active(view->ohkButton));
    EXPECT_TRUE(view->mailUiComponents.empty());
}
