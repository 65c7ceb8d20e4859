#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/render/render_system.h"
#include "engine/ui/screen.h"
#include "gameflow/mail/mail_box_prefabs.h"
#include "gameflow/mail/mail_scene.h"
#include "support/pixels.h"
#include "support/screenshot_folder.h"
#include "support/source_folders.h"

using namespace MailScene;
using Orvyn::CoreGame::MailBoxPrefabs;

namespace {

using TestPixels::PixelAt;

// The mail box with the sample mails as the player sees it, rendered offscreen. The PNG is
// kept in the build folder under "screenshots/mail" for a look by eye.
class MailBoxScreenshotTest : public MailSceneTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        MailSceneTest::TearDown();
    }
};

}  // namespace

TEST_F(MailBoxScreenshotTest, TheSampleMailsInTheBox) {
    Orvyn::CoreGame::MailBoxView* view = nullptr;
    Start([&] { view = MailBoxPrefabs::BuildMailBoxView(canvas->transform()); });
    const auto sample = Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/mail/MailBoxConfig.json");
    ASSERT_TRUE(sample.has_value());
    mail->Init(Parse(*sample));
    ASSERT_EQ(mail->Mails().MailConfigs.size(), 3u);
    view->ShowView();
    Frames(3);

    const auto file = TestScreenshots::Folder("mail") / "mail_box.png";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(file));
    SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(picture, nullptr);
    const int cx = Engine::Screen::width() / 2, cy = Engine::Screen::height() / 2;
    auto at = [&](int x, int y) { return PixelAt(picture, cx + x, cy - y); };
    // The panel between the list and the detail pane; the header beside its title.
    EXPECT_EQ(at(-150, 0), Engine::Color32(MailBoxPrefabs::kPanelColour));
    EXPECT_EQ(at(-460, 580), Engine::Color32(MailBoxPrefabs::kHeaderColour));
    // The first entry is selected (its stripe), the second is not.
    EXPECT_EQ(at(-461, 404), Engine::Color32(MailBoxPrefabs::kSelectedColour));
    EXPECT_EQ(at(-461, 248), Engine::Color32(MailBoxPrefabs::kEntryColour));
    // The detail pane: the title bar, the reward slot under the text slot, the claim button.
    EXPECT_EQ(at(170 - 285, 420), Engine::Color32(MailBoxPrefabs::kTitleColour));
    EXPECT_EQ(at(170 - 280, -25), Engine::Color32(MailBoxPrefabs::kRewardSlotColour));
    EXPECT_EQ(at(170 - 130, -520), Engine::Color32(MailBoxPrefabs::kClaimColour));
}
