#include <gtest/gtest.h>

#include "engine/assets/pseudonymous_id.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/ui/widgets/scrollbar.h"
#include "gameflow/settings/profile_item_ui.h"
#include "gameflow/settings/support_mail.h"
#include "platform/phone/link_policy.h"
#include "settings_scene.h"
#include "ui/sound/sound_handler.h"

using Orvyn::CoreGame::PlayerProfileHandler;
using Orvyn::CoreGame::SupportMail;
using Orvyn::UI::SoundHandler;
using SettingsScene::SettingsSceneTest;

namespace {
// Ends in a slash so that a child's path can simply be appended: with "Music/On" it gives
// "SettingPopup/Panel/Music/On". Uses wrap it in std::string because two C strings cannot be
// joined with +.
constexpr const char* kPanel = "SettingPopup/Panel/";
}  // namespace

TEST_F(SettingsSceneTest, TheSoundAndMusicSwitchesShowTheStoredStateAndStoreEachFlip) {
    // Written before Build so that the sound starts switched off. The test stores nothing for the
    // music, which is expected to show as on.
    Engine::PlayerPrefs::SetInt(SoundHandler::kSfxSwitchKey, 0);
    Build();
    settings->ShowView();
    EXPECT_TRUE(Shown(std::string(kPanel) + "Music/On"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "Sound/Off"));

    Click(std::string(kPanel) + "Music");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SoundHandler::kMusicSwitchKey), 0);
    // The bus mute is the inverse of the stored number: 0 goes with muted, 1 with audible. Each
    // flip has to change the store and the bus together.
    EXPECT_TRUE(sound->musicBus().getMute());
    EXPECT_TRUE(Shown(std::string(kPanel) + "Music/Off"));
    Click(std::string(kPanel) + "Sound");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SoundHandler::kSfxSwitchKey), 1);
    EXPECT_FALSE(sound->sfxBus().getMute());
    Click(std::string(kPanel) + "Music");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SoundHandler::kMusicSwitchKey), 1);
    EXPECT_FALSE(sound->musicBus().getMute());

    // The next opening shows what is stored, whatever the switches showed before.
    Engine::PlayerPrefs::SetInt(SoundHandler::kMusicSwitchKey, 0);
    // The number was changed behind the popup's back, so only a fresh read at the next show can
    // turn the music picture to Off. The sound stays On from the click that stored 1.
    settings->HideView();
    settings->ShowView();
    EXPECT_TRUE(Shown(std::string(kPanel) + "Music/Off"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "Sound/On"));
}

TEST_F(SettingsSceneTest, TheSignInSectionFollowsTheSyncSwitchAndOpensTheSignIn) {
    Build();
    // One popup instance is shown under both settings, on first and then off, so a section decided
    // once at build time would fail the second round.
    for (bool enabled : {true, false}) {
        cloud->syncEnabled = enabled;
        settings->ShowView();
        EXPECT_EQ(Shown(std::string(kPanel) + "SaveProgressButton"), enabled);
        settings->HideView();
    }
    // Without a sign-in popup in the scene the button leaves the settings open.
    cloud->syncEnabled = true;
    settings->ShowView();
    // Capturing starts after the show, so a warning logged earlier cannot satisfy the check on the
    // click.
    Engine::LogCapture log;
    Click(std::string(kPanel) + "SaveProgressButton");
    EXPECT_TRUE(settings->IsActive());
    EXPECT_TRUE(log.Contains("there is no sign-in popup", Engine::LogLevel::Warning));
}

TEST_F(SettingsSceneTest, TheProfileStartsOnTheFirstPictureAndKeepsWhatThePlayerSaves) {
    Build();
    ASSERT_TRUE(profile->CurrentProfile());
    EXPECT_EQ(profile->CurrentProfile()->ProfileID(), "Profile_1");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PlayerProfileHandler::kPrefsKey)) << "nothing is saved on a first start";

    settings->ShowView();
    // An empty name is dropped without writing a record, so the key is still missing afterwards.
    settings->OnUserNameChange("");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PlayerProfileHandler::kPrefsKey));
    settings->_userNameText->SetText("Zelkin Fan");
    settings->OnUserNameChange(settings->_userNameText->text());
    // The empty name now follows a good one and must not replace it.
    settings->OnUserNameChange("");
    EXPECT_EQ(profile->GetUserName(), "Zelkin Fan");

    // The editor: a closed choice changes nothing, a saved one is kept and shown.
    Click(std::string(kPanel) + "ProfileImage");
    ASSERT_TRUE(editor->IsActive());
    // These pointers are used again after the editor has been closed and reopened, so the test
    // counts on the items being kept and not rebuilt.
    const auto items = editor->ProfileItems();
    ASSERT_EQ(items.size(), 8u);
    // The choice is marked by moving the frame under the chosen item. Items count from 0 and
    // profile ids from 1: items[0] is Profile_1 and items[4] is Profile_5.
    EXPECT_EQ(editor->_profileSelectFrame->parent(), items[0]->transform());
    items[2]->OnProfileSelected();
    EXPECT_EQ(editor->_profileSelectFrame->parent(), items[2]->transform());
    // Closing drops the pending choice: the frame had moved to items[2], yet the profile stays
    // Profile_1 and the next show puts the frame back on items[0].
    editor->OnCloseClick();
    EXPECT_EQ(profile->CurrentProfile()->ProfileID(), "Profile_1");
    editor->ShowView();
    EXPECT_EQ(editor->_profileSelectFrame->parent(), items[0]->transform());
    items[4]->OnProfileSelected();
    editor->OnSaveButtonClicked();
    EXPECT_FALSE(editor->IsActive());
    EXPECT_EQ(profile->CurrentProfile()->ProfileID(), "Profile_5");
    EXPECT_EQ(settings->_profileImage->sprite(), items[4]->GetProfileData().Image().get());
    // The record is compared as text, so the order of its keys and the lack of spaces are part of
    // what is expected.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(PlayerProfileHandler::kPrefsKey),
              R"({"profileID":"Profile_5","userName":"Zelkin Fan"})");

    // A later start reads the record; an id the pictures no longer have leaves none chosen.
    profile->LoadData();
    // Comes after LoadData because it has to find the picture for the id that was just read.
    profile->SetCurrentProfile();
    EXPECT_EQ(profile->GetUserName(), "Zelkin Fan");
    EXPECT_EQ(profile->CurrentProfile()->ProfileID(), "Profile_5");
}

TEST_F(SettingsSceneTest, ASavedPictureThatIsGoneLeavesNoneChosenAndTheEditorMarksTheFirst) {
    Engine::PlayerPrefs::SetString(PlayerProfileHandler::kPrefsKey, R"({"profileID":"Retired","userName":"Old"})");
    Build();
    EXPECT_FALSE(profile->CurrentProfile());
    // The record is not thrown away as a whole: the name survives although the picture id matches
    // nothing.
    EXPECT_EQ(profile->GetUserName(), "Old");
    editor->ShowView();
    EXPECT_EQ(editor->_profileSelectFrame->parent(), editor->ProfileItems().front()->transform());
}

// Signed out, the player's id is the install's pseudonym: the install id itself signs the
// player in, and a screenshot, a paste or a support mail would hand the account over.
TEST_F(SettingsSceneTest, TheIdShownCopiedAndMailedIsTheCloudAccountsOrTheInstallsPseudonym) {
    Build();
    const std::string device = phone->DeviceUniqueId();
    // An empty string is found at position 0 of any text, so an empty id would make the search of
    // the link below fail for the wrong reason.
    ASSERT_FALSE(device.empty());
    for (const char* account : {"", "CLOUD-PLAYER-7"}) {
        SCOPED_TRACE(account);
        cloud->accountId = account;
        // The first character is the terminator only for the empty account, which stands for
        // signed out. So "" expects the pseudonym made from the device id, and "CLOUD-PLAYER-7"
        // expects itself.
        const std::string expected = *account == 0 ? Engine::PseudonymousId(device) : std::string(account);
        settings->ShowView();
        EXPECT_EQ(settings->_userIdText->text(), expected);
        Click(std::string(kPanel) + "CopyIdButton");
        EXPECT_EQ(phone->ClipboardText(), expected);
        Click(std::string(kPanel) + "HelpButton");
        EXPECT_EQ(phone->OpenedLinks().back(), SupportMail::Link("support@example.com", "1.4.2", expected));
        // Checked in both rounds: the raw device id must not appear anywhere in the link,
        // whichever id is used.
        EXPECT_EQ(phone->OpenedLinks().back().find(device), std::string::npos);
        settings->HideView();
    }
    // One toast for each round's copy; the help clicks add none here.
    ASSERT_EQ(phone->Toasts().size(), 2u);
    EXPECT_EQ(phone->Toasts().back().text, "ID copied");
}

TEST_F(SettingsSceneTest, TheHelpButtonWritesToSupportWithTheVersionAndIdInTheSubject) {
    // The subject and the link are built by static functions, so these checks need no scene and
    // come before Build.
    EXPECT_EQ(SupportMail::Subject("1.4.2", "ABC"), "Merge Zelkin v1.4.2(ID - ABC)");
    // The link carries the subject percent-encoded: a space becomes %20 and the brackets %28 and
    // %29, while the dots and the hyphen stay. In the later case & becomes %26 and = becomes %3D,
    // which keeps them inside the subject.
    const std::string link = SupportMail::Link("support@example.com", "1.4.2", "ABC");
    EXPECT_EQ(link, "mailto:support@example.com?subject=Merge%20Zelkin%20v1.4.2%28ID%20-%20ABC%29");
    EXPECT_TRUE(Platform::LinkPolicy::IsAllowed(link));
    // An id cannot add fields to the mail.
    EXPECT_EQ(SupportMail::Link("s@x.io", "1", "a&cc=evil@x.io"),
              "mailto:s@x.io?subject=Merge%20Zelkin%20v1%28ID%20-%20a%26cc%3Devil@x.io%29");

    Build();
    // Set before the show and the click, so the link made through the real button carries the
    // account id and not the pseudonym.
    cloud->accountId = "CLOUD-PLAYER-7";
    settings->ShowView();
    Click(std::string(kPanel) + "HelpButton");
    ASSERT_EQ(phone->OpenedLinks().size(), 1u);
    EXPECT_EQ(phone->OpenedLinks()[0],
              "mailto:support@example.com?subject=Merge%20Zelkin%20v1.4.2%28ID%20-%20CLOUD-PLAYER-7%29");
    EXPECT_EQ(settings->_appVersionText->text(), "1.4.2");
}

TEST_F(SettingsSceneTest, TheCommunityDotAndButtonFollowTheCommunityPopup) {
    Build();
    // The home screen finds the settings for its button and dot.
    EXPECT_EQ(Orvyn::KestrunFramework::CustomBehaviour::FindOneInLibrary<Orvyn::CoreGame::ISettingPopup>(),
              static_cast<Orvyn::CoreGame::ISettingPopup*>(settings));
    settings->ShowView();
    EXPECT_TRUE(Shown(std::string(kPanel) + "CommunityButton/Dot"));
    EXPECT_TRUE(settings->IsNotificationDotEnable());
    Click(std::string(kPanel) + "CommunityButton");
    // The button swaps the popups: the settings close and the community popup is shown once.
    EXPECT_FALSE(settings->IsActive());
    EXPECT_EQ(community->shows, 1);
    // Changed while the settings are closed; the dot has to follow at the next show.
    community->allClaimed = true;
    settings->ShowView();
    EXPECT_FALSE(Shown(std::string(kPanel) + "CommunityButton/Dot"));

    // Features not in the scene leave the settings open.
    for (const char* button : {"RateUsButton", "LanguageButton", "PrivacyButton"}) {
        // Staying open also matters to the loop, since the next button is clicked in the same
        // panel without another show.
        Click(std::string(kPanel) + button);
        EXPECT_TRUE(settings->IsActive()) << button;
    }
}

TEST_F(SettingsSceneTest, TheCreditsScrollFromTheTopAtEveryShowUntilTheEnd) {
    Build();
    // For a steady scroll of 0.2 s, the eight frames below reach the end only if each lasts at
    // least 25 ms, and the first two stop part way only if each is under 100 ms.
    credits->_timeForFullScroll = 0.2f;
    settings->ShowView();
    Click(std::string(kPanel) + "CreditsButton");
    ASSERT_TRUE(credits->IsActive());
    // The bar runs from 1 at the top down to 0 at the end.
    EXPECT_FLOAT_EQ(credits->_scrollBar->value(), 1.0f);
    Frames(2);
    const float partWay = credits->_scrollBar->value();
    EXPECT_LT(partWay, 1.0f);
    EXPECT_GT(partWay, 0.0f);
    // Closed part way on purpose of the next check: the new show has to start from 1 again and not
    // from where the scroll stopped.
    credits->OnClose();
    credits->ShowView();
    EXPECT_FLOAT_EQ(credits->_scrollBar->value(), 1.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(credits->_scrollBar->value(), 0.0f);
}

TEST_F(SettingsSceneTest, TheQuitPopupQuitsOnYesAndClosesOnNo) {
    Build();
    quit->ShowView();
    // The settings were never shown in this test, so the quit popup is the one entry in the back
    // list.
    EXPECT_EQ(backHandler->GetBackListCount(), 1);
    Click("QuitGamePopup/Panel/NoButton");
    EXPECT_FALSE(quit->IsActive());
    // Checked before the Yes click, so that the request seen at the end can only come from that
    // click.
    EXPECT_FALSE(Engine::QuitRequested());
    quit->ShowView();
    Click("QuitGamePopup/Panel/YesButton");
    EXPECT_TRUE(Engine::QuitRequested());
}

namespace {

// Reads and writes share one flag, so a click on the switch can be checked directly on the field.
class ScriptedNotifications : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::INotificationSwitch {
public:
    bool on = true;
    bool IsNotificationOn() const override { return on; }
    void SetNotificationStatus(bool isOn) override { on = isOn; }
};

}  // namespace

TEST_F(SettingsSceneTest, TheNotificationSwitchShowsAndStoresTheManagersState) {
    Build();
    // Added after Build, so the test hands it to the popup itself, and does so before the show
    // that reads the state.
    auto* notifications = screens->AddComponent<ScriptedNotifications>();
    settings->CacheReference(notifications, false);
    settings->ShowView();
    EXPECT_TRUE(Shown(std::string(kPanel) + "Notifications/On"));
    Click(std::string(kPanel) + "Notifications");
    EXPECT_FALSE(notifications->on);
    EXPECT_TRUE(Shown(std::string(kPanel) + "Notifications/Off"));
}
