/*
 * Tests that each of the community popup's three rewards is paid once and then reads as claimed.
 * Build makes the popup and runs the fixture's Start, so the reward store is loaded before the
 * first tap. The tests call the click handlers directly and follow a claim through the store, the
 * saved preference, the recorded flights and the opened links. The second test makes its own
 * canvas, because it checks what is drawn and not just the popup's state.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/shell/community_popup.h"
#include "gameflow/shell/shell_prefabs.h"
#include "shell_scene.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"

namespace {

using Orvyn::CoreGame::CommunityPopup;

class CommunityTest : public ShellScene::ShellSceneTest {
protected:
    CommunityPopup* popup = nullptr;

    // The popup has no parent and so no canvas, which is enough for checks that read its fields.
    // Start comes second because it uses the services BuildScene creates.
    void Build() {
        BuildScene([this] { popup = Orvyn::CoreGame::ShellPrefabs::BuildCommunityPopup(nullptr); });
        Start();
    }
};

TEST_F(CommunityTest, EachNetworkPaysOnceHoweverOftenItIsTapped) {
    Build();
    ASSERT_NE(popup->communityDataSO.get(), nullptr);
    const Orvyn::Foundation::RewardData photoReward = popup->communityDataSO->PhotoLikeReward;
    const std::string id = photoReward.rewardId.stringId;
    // Read before the first tap, so the checks compare the gain and hold for any starting balance.
    const std::int32_t before = rewards->GetRewardValue(id);
    popup->ShowView();
    EXPECT_EQ(popup->photoRewardAmount->text(), std::to_string(photoReward.quantity));
    EXPECT_TRUE(popup->photoNotificationDot->activeSelf());

    // Capturing starts after ShowView, so the line looked for below has to come from the taps.
    Engine::LogCapture log;
    for (int tap = 0; tap < 3; ++tap) popup->OnPhotoLikeClick();
    EXPECT_EQ(rewards->GetRewardValue(id), before + photoReward.quantity);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(CommunityPopup::kPhotoClaimedKey), "Claimed");
    // The mark is on disk with the grant: a process killed now (no pause, no quit) keeps it.
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(CommunityPopup::kPhotoClaimedKey), "Claimed");
    // Three taps leave one flight, so the animation is tied to the grant and not to the tap.
    EXPECT_EQ(fx->flights, (std::vector<std::string>{id + " x5"}));
    // The link, unlike the reward, opens on every tap: three taps, three entries.
    EXPECT_EQ(phone->OpenedLinks(), std::vector<std::string>(3, popup->communityDataSO->PhotoPageURL));
    EXPECT_TRUE(log.Contains("Feature  Community"));
    EXPECT_EQ(popup->photoRewardAmount->text(), "Claimed");
    EXPECT_FALSE(popup->photoNotificationDot->activeSelf());
    EXPECT_FALSE(popup->photoRewardImage->gameObject()->activeSelf());
    // Two networks are still unclaimed, so one claim must not count as all.
    EXPECT_FALSE(popup->IsAllRewardClaim());

    // A later start keeps the mark: the button shows claimed and pays nothing.
    popup->HideView();
    popup->ShowView();
    popup->OnPhotoLikeClick();
    EXPECT_EQ(rewards->GetRewardValue(id), before + photoReward.quantity);
    EXPECT_EQ(popup->photoRewardAmount->text(), "Claimed");

    popup->OnSocialLikeClick();
    popup->OnVideoLikeClick();
    EXPECT_TRUE(popup->IsAllRewardClaim());
    // One flight for each network; the repeated photo tap after reopening added none.
    EXPECT_EQ(fx->flights.size(), 3u);
}

// A claimed network's reward reads "Claimed" in full on the drawn popup, not cut at the
// label's edge.
TEST_F(CommunityTest, AClaimedRewardReadsClaimedInFull) {
    BuildScene([this] {
        auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvasObject->AddComponent<Engine::Canvas>();
        popup = Orvyn::CoreGame::ShellPrefabs::BuildCommunityPopup(canvasObject->transform());
    });
    Start();
    popup->ShowView();
    popup->OnPhotoLikeClick();
    ASSERT_EQ(popup->photoRewardAmount->text(), "Claimed");
    const Engine::DrawList list = Engine::DrawListBuilder::Build();
    // The area covers the whole drawing, so no label is left out because of where it stands.
    const auto amounts = TestDrawn::All(list, "RewardAmount", Engine::Rect(0, 0, static_cast<float>(list.width),
                                                                           static_cast<float>(list.height)));
    ASSERT_EQ(amounts.size(), 3u);
    int claimed = 0;
    for (const Engine::DrawCommand* amount : amounts) {
        EXPECT_TRUE(TestDrawn::ShownWhole(*amount));
        if (amount->text == "Claimed") ++claimed;
    }
    EXPECT_EQ(claimed, 1);
    // Kept in the build folder under "screenshots/popups" for a look by eye.
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("popups") /
                                                  "community_claimed.png"));
    // Only this test renders, so it shuts the renderer down itself. No assertion that could return
    // early follows the rendering.
    Engine::RenderSystem::Shutdown();
}

}  // namespace
