/*
 * Runs the shipped scenes with desktop phone services and checks the notices a player sees by
 * looking for their text among the draw commands. A scene test boots, waits for the arrival, finds
 * the settings popup and opens it with a tap before it tries a button. Taps land on the drawn
 * centre of a named object, so a control that is not on screen fails the test. A separate plain
 * test covers how a link is shortened for a notice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input_injector.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "support/shipped_game/boot_scene.h"
#include "scenes/phone_notice_toasts.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/settings/setting_popup.h"
#include "platform/phone/desktop_phone_services.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"

using namespace BootScene;
using TestDrawn::Drawn;
using TestDrawn::DrawnCentreOf;

namespace {

// The settings of the shipped scenes in a production build, whose log keeps errors only: what
// the player sees on the screen after a tap is all there is.
class SettingsReleaseNoticesTest : public BootTest {
protected:
    std::shared_ptr<Platform::DesktopPhoneServices> phone = std::make_shared<Platform::DesktopPhoneServices>();
    // Null until a test has booted and looked it up; OpenSettings reads it, so the lookup has to
    // come first.
    Orvyn::CoreGame::SettingPopup* settings = nullptr;

    void SetUp() override {
        BootTest::SetUp();
        // Installed before a test calls Boot, so the scenes start with the phone whose clipboard
        // and links are read back later.
        Platform::Services::SetPhone(phone);
    }
    void TearDown() override {
        // Goes before the base tear-down and runs after every test here, including those that
        // never took a screenshot.
        Engine::RenderSystem::Shutdown();
        BootTest::TearDown();
    }

    static bool TextDrawn(const std::string& text) {
        // The draw list is built anew at each call, so the answer is for the current frame. The
        // whole text has to match, not a part of it.
        for (const Engine::DrawCommand& command : Engine::DrawListBuilder::Build().commands)
            if (command.kind == Engine::DrawCommand::Kind::Text && command.text == text) return true;
        return false;
    }
    static void TapDrawn(const std::string& name) {
        const auto where = DrawnCentreOf(name);
        // Returning here keeps an empty position from being dereferenced below. It leaves only
        // this helper: the failure is recorded and the calling test goes on.
        ASSERT_TRUE(where.has_value()) << name << " is not drawn";
        Engine::InputInjector::Tap(*where);
    }
    void OpenSettings() {
        TapDrawn("SettingsButton");
        // Active alone is not enough, as the next tap needs a drawn button to aim at.
        ASSERT_TRUE(StepUntil([&] { return settings->gameObject()->activeInHierarchy() && Drawn("CopyIdButton"); }, 2.0));
        Seconds(0.5);
    }
    // The toast comes and goes by itself.
    static bool ShowsThenGoes(const std::string& text) {
        // False both for a toast that does not appear within a second and for one that is still
        // there six seconds later.
        if (!StepUntil([&] { return TextDrawn(text); }, 1.0)) return false;
        return StepUntil([&] { return !TextDrawn(text); }, 6.0);
    }
};

TEST_F(SettingsReleaseNoticesTest, CopyIdHelpAndPrivacyPolicyEachShowTheirNoticeOnScreen) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    settings = game->FindOne<Orvyn::CoreGame::SettingPopup>();
    auto* profile = game->FindOne<Orvyn::CoreGame::PlayerProfileHandler>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(profile, nullptr);

    OpenSettings();
    TapDrawn("CopyIdButton");
    // The tap is handled in a step, so the clipboard is read only after one has run.
    Engine::Step(kDt);
    EXPECT_EQ(phone->ClipboardText(), profile->GetUserID());
    EXPECT_TRUE(ShowsThenGoes("ID copied"));

    TapDrawn("HelpButton");
    EXPECT_TRUE(ShowsThenGoes("Opening support@example.com"));
    ASSERT_EQ(phone->OpenedLinks().size(), 1u);
    // A search limited to position 0 works as a starts-with test; the subject itself is left open.
    EXPECT_EQ(phone->OpenedLinks()[0].rfind("mailto:support@example.com?subject=", 0), 0u);

    TapDrawn("PrivacyButton");
    // Waits for the notice without waiting for its end, so the screenshot is taken while it is
    // still showing.
    ASSERT_TRUE(StepUntil([&] { return TextDrawn("Opening www.example.com"); }, 1.0));
    const auto shot = TestScreenshots::Folder("popups") / "privacy-notice.png";
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(shot));
    EXPECT_TRUE(ShowsThenGoes("Opening www.example.com"));
    // Privacy closes the settings, whereas after copy and help the next button could be tapped
    // without opening them again.
    EXPECT_FALSE(settings->gameObject()->activeInHierarchy());
    ASSERT_EQ(phone->OpenedLinks().size(), 2u);
    EXPECT_EQ(phone->OpenedLinks()[1], "https://www.example.com/mergezelkin/privacy");
}

TEST(PhoneNoticeLinkPlaceTest, AWebPageShowsItsHostAndAMailItsAddress) {
    using Orvyn::CoreGame::PhoneNoticeToasts;
    struct Case {
        const char* link;
        const char* place;
    };
    // A web link loses its scheme, in capitals too, and is cut at the first slash, question mark
    // or hash, while the host keeps its letter case. A mail link loses only its scheme, and a link
    // of another kind is shown whole.
    for (const Case& c : {Case{"https://www.example.com/mergezelkin/privacy", "www.example.com"},
                          Case{"http://example.org?x=1", "example.org"}, Case{"HTTPS://Shop.example.com#top", "Shop.example.com"},
                          Case{"mailto:support@example.com", "support@example.com"},
                          Case{"market://details", "market://details"}})
        EXPECT_EQ(PhoneNoticeToasts::LinkPlace(c.link), c.place) << c.link;
}

// With no support address the help button still answers the tap.
TEST_F(SettingsReleaseNoticesTest, HelpWithoutASupportAddressSaysSo) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    settings = game->FindOne<Orvyn::CoreGame::SettingPopup>();
    ASSERT_NE(settings, nullptr);
    // Cleared after the boot, so the address has to be read no earlier than this for the notice to
    // appear.
    settings->supportMailAddress.clear();
    OpenSettings();
    TapDrawn("HelpButton");
    EXPECT_TRUE(ShowsThenGoes(Orvyn::CoreGame::SettingPopup::kSupportMailUnavailableToast));
    EXPECT_TRUE(phone->OpenedLinks().empty());
}

}  // namespace
