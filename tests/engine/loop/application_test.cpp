/*
 * Changes a preference, sends a pause or quit event and reloads, to show that each event alone is
 * enough to save.
 */
#include <gtest/gtest.h>

#include "engine/io/temp_data_path.h"
#include "engine/prefs/preferences.h"
#include "support/engine_fixture.h"

using namespace Engine;

TEST_F(EngineTest, PreferencesAreSavedWhenTheApplicationPausesOrQuits) {
    ScopedTempDataPath data;
    PlayerPrefs::SetInt("PlayerDayCount", 3);
    SendApplicationPause(true);
    PlayerPrefs::Reload();  // a restart
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerDayCount"), 3);

    // A second key, so the save made by the pause cannot account for it.
    PlayerPrefs::SetString("LanguagePrefKey", "English");
    SendApplicationQuit();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("LanguagePrefKey"), "English");
    PlayerPrefs::Reload();
}
