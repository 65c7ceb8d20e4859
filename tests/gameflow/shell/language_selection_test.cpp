/*
 * Tests the language picker on its two routes. At the first start it applies the device's
 * language, then waits for Apply before the start goes on; from the settings it can also be
 * closed, which keeps the language as it was. On both routes a tap moves only the mark, and Apply
 * makes the change. A test calls Build and then either Check or ShowPopUpFromSetting, and the
 * continued counter shows whether the start went on.
 */
#include <string>
#include <vector>

#include "engine/localisation/localisation.h"
#include "gameflow/shell/language_button.h"
#include "gameflow/shell/language_selection_view.h"
#include "gameflow/shell/shell_prefabs.h"
#include "shell_scene.h"

namespace {

using Orvyn::CoreGame::LanguageButton;
using Orvyn::CoreGame::LanguageSelectionView;

class LanguageSelectionTest : public ShellScene::ShellSceneTest {
protected:
    LanguageSelectionView* picker = nullptr;
    int continued = 0;

    // Start is not called, as these tests use neither the reward store nor the popup queue.
    void Build() {
        BuildScene([this] { picker = Orvyn::CoreGame::ShellPrefabs::BuildLanguageSelectionView(nullptr); });
    }
    // Null when no button has the language. The tests use the result unchecked, so ask only for
    // languages the picker lists.
    LanguageButton* Button(const std::string& language) const {
        for (const auto& button : picker->languageButtons)
            if (button->Language() == language) return button.get();
        return nullptr;
    }
    // Joins the languages of all buttons that are on and compares the result with the marked one.
    // With English marked but French on as well, the joined text holds both names and the check
    // fails. Empty when nothing is marked.
    std::string Marked() const {
        const LanguageButton* marked = picker->CurrentSelectedButton();
        std::string toggledOn;
        for (const auto& button : picker->languageButtons)
            if (button->toggle->isOn()) toggledOn += button->Language();
        EXPECT_EQ(toggledOn, marked ? marked->Language() : std::string()) << "exactly the marked button is on";
        return marked ? marked->Language() : std::string();
    }
    std::string Current() const { return Engine::Localisation::Main().CurrentLanguage(); }
    void Check() {
        picker->CheckForLanguagePopUp([this] { ++continued; });
    }
};

// The first start, as the game manager runs it, for the language the phone reports.
TEST_F(LanguageSelectionTest, TheFirstStartAppliesTheDeviceLanguageAndWaitsForApply) {
    struct Case {
        const char* device;
        const char* applied;
    };
    // An exact name, a name with a region that falls back to its base language, a language the
    // fixture does not have, and an unknown one; the last two end in English.
    for (const Case& c : {Case{"French", "French"}, Case{"French (Canada)", "French"}, Case{"German", "English"},
                          Case{"Unknown", "English"}}) {
        SCOPED_TRACE(c.device);
        ResetProcess();
        // The case before stored the accepted key through Apply; left in place, it would make
        // Check go on without showing the picker.
        Engine::PlayerPrefs::DeleteAll();
        // Back to English, so that a French result comes from this case and is not left over from
        // the last.
        Engine::Localisation::Main().SetCurrentLanguage("English");
        phone->SetSystemLanguage(c.device);
        Build();
        continued = 0;
        Check();
        EXPECT_EQ(Current(), c.applied);
        EXPECT_TRUE(picker->IsActive());
        EXPECT_FALSE(picker->_closeButton->activeSelf());
        EXPECT_EQ(Marked(), c.applied);
        picker->OnBack();  // only Apply goes on
        EXPECT_TRUE(picker->IsActive());
        EXPECT_EQ(continued, 0);

        picker->OnApplyClick();  // nothing tapped: the language stays and the start goes on
        EXPECT_EQ(Current(), c.applied);
        EXPECT_FALSE(picker->IsActive());
        EXPECT_EQ(continued, 1);
        EXPECT_TRUE(Engine::PlayerPrefs::HasKey(LanguageSelectionView::AcceptedKey));
        EXPECT_EQ(Marked(), "");
    }
    // A later start: no picker, the start goes on at once.
    ResetProcess();
    // Arabic is available, so staying on English shows that a later start no longer follows the
    // device.
    phone->SetSystemLanguage("Arabic");
    Build();
    continued = 0;
    Check();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(picker->IsActive());
    EXPECT_EQ(Current(), "English");
}

TEST_F(LanguageSelectionTest, FirstStartPickApplies) {
    // The device asks for English, so Arabic can only come from the tap.
    phone->SetSystemLanguage("English");
    Build();
    Check();
    Button("Arabic")->toggle->SetIsOn(true);  // the player's tap
    EXPECT_EQ(Marked(), "Arabic");
    EXPECT_EQ(Current(), "English");  // only Apply changes it
    picker->OnApplyClick();
    EXPECT_EQ(Current(), "Arabic");
    EXPECT_EQ(continued, 1);
}

TEST_F(LanguageSelectionTest, FromTheSettingsCloseKeepsAndApplyChangesTheLanguage) {
    // Stored beforehand, so the picker opens as it does for a player who has already accepted a
    // language.
    Engine::PlayerPrefs::SetInt(LanguageSelectionView::AcceptedKey, 1);
    Build();
    picker->ShowPopUpFromSetting();
    EXPECT_TRUE(picker->_closeButton->activeSelf());
    EXPECT_EQ(picker->previouslanguage, "English");
    EXPECT_EQ(Marked(), "English");
    Button("French")->OnToggleClick();
    EXPECT_EQ(Marked(), "French");
    picker->OnCloseClick();
    EXPECT_EQ(Current(), "English");
    EXPECT_FALSE(picker->HasPendingLanguage());

    picker->ShowPopUpFromSetting();
    EXPECT_EQ(Marked(), "English");
    Button("French")->OnToggleClick();
    picker->OnBack();  // the back key closes it from the settings, as Close does
    EXPECT_EQ(Current(), "English");

    picker->ShowPopUpFromSetting();
    Button("French")->OnToggleClick();
    picker->OnApplyClick();
    EXPECT_EQ(Current(), "French");
    EXPECT_FALSE(picker->IsActive());
}

}  // namespace
