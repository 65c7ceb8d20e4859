/*
 * Tests the key-value preference store on a real file in a temporary data folder. Values go in
 * through the static facade or the instance behind it, Save() puts them on disk, and Reload()
 * stands in for a restart by dropping what is in memory. Other tests plant damaged text or make
 * writes fail, then check the values read, the log and the files left behind. The write fault, the
 * save writer and the facade's store outlive a single test, so the fixture resets them.
 */
#include "engine/prefs/preferences.h"
#include "engine/prefs/preference_repairs.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Built by appending: "f" + std::to_string(i) trips a false -Wrestrict of g++ 12 at -O3.
std::string Key(char prefix, size_t index) {
    std::string key(1, prefix);
    key += std::to_string(index);
    return key;
}

// Gives a test its own data folder and a freshly reloaded store. Members are built before the
// constructor body and destroyed after the destructor body, so both Reload() calls run while temp_
// is in force.
class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() { PlayerPrefs::Reload(); }
    ~PreferencesTest() override {
        // Cleaning up here and not in the tests matters because a failed ASSERT leaves the test
        // body early; a running writer or a write fault would otherwise leak into the next test.
        SaveWriter::Stop();
        Files::SetWriteFaultForTesting(std::nullopt);
        PlayerPrefs::Reload();
    }

    fs::path File() const { return temp_.Path() / Preferences::kFileName; }

    ScopedTempDataPath temp_;
};

TEST_F(PreferencesTest, EverySlotSurvivesARestartExactly) {
    // Values that a careless text format would change: fractions with no exact decimal form, the
    // sign of zero, the smallest subnormal, the extremes and the infinities, which JSON numbers
    // cannot express. 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already
    // rounded to 16777216.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::min(),
                            16777217.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    const std::int32_t ints[] = {0, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    const std::string texts[] = {"", "plain", "quote \" back \\ slash", "line\nbreak\ttab", "日本語 ✓", "{\"nested\":\"json\"}"};

    for (size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat(Key('f', i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt(Key('i', i), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i) PlayerPrefs::SetString(Key('s', i), texts[i]);
    // NaN is kept out of the array because it is checked with isnan, not by its exact bits.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Reload();
    // Bits are compared because -0.0f == 0.0f would hide a lost sign. The defaults here and below
    // occur in none of the arrays, so a missing key cannot pass as a stored value; this matters
    // most for the empty string.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat(Key('f', i), 7.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(PlayerPrefs::GetInt(Key('i', i), 7), ints[i]);
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(PlayerPrefs::GetString(Key('s', i), "default"), texts[i]);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    // The slot kind survives too: an integer key does not read as a float.
    EXPECT_EQ(PlayerPrefs::GetFloat("i1", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("f0", 9), 9);
}

TEST_F(PreferencesTest, AKeyHoldsOneSlotAtATime) {
    Preferences& prefs = PlayerPrefs::Instance();
    EXPECT_FALSE(prefs.HasKey("k"));
    EXPECT_EQ(prefs.GetInt("k", 4), 4);

    // A stored 0 is different from a missing key: the read gives 0 and not the default 4.
    prefs.SetInt("k", 0);
    EXPECT_TRUE(prefs.HasKey("k"));
    EXPECT_EQ(prefs.GetInt("k", 4), 0);

    // Setting another kind replaces the slot, so the old integer is gone and GetInt falls back to
    // its default.
    prefs.SetFloat("k", 1.5f);
    EXPECT_EQ(prefs.GetInt("k", 4), 4);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("k"), 1.5f);

    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("k"), "text");

    prefs.SetInt("other", 1);
    prefs.DeleteKey("k");
    EXPECT_FALSE(prefs.HasKey("k"));
    EXPECT_TRUE(prefs.HasKey("other"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("other"));
}

TEST_F(PreferencesTest, SaveWritesOnlyWhenSomethingChangedAndKeepsFailedChanges) {
    Preferences& prefs = PlayerPrefs::Instance();
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());

    // With every write failing, a save with nothing new must not even try.
    Files::SetWriteFaultForTesting(0);
    LogCapture log;
    // Storing the value already held and deleting an absent key both leave the store unchanged, so
    // Save() succeeds in spite of the fault.
    prefs.SetInt("a", 1);
    prefs.DeleteKey("never-there");
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(log.Entries().empty());

    prefs.SetInt("a", 2);
    EXPECT_FALSE(prefs.Save());
    // A failed save keeps the change marked as unsaved, which is why the later Save() writes the 2
    // without another SetInt.
    EXPECT_TRUE(prefs.HasUnsavedChanges());

    Files::SetWriteFaultForTesting(std::nullopt);
    EXPECT_TRUE(prefs.Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PreferencesTest, UnsavedChangesAreLostOnRestart) {
    PlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("lost", 2);
    // A deletion is an unsaved change too, so the reload brings the key back.
    PlayerPrefs::DeleteKey("kept");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // In turn: no text at all, JSON cut off midway, a top level that is not an object, and a
    // version other than the 1 used in the entries test below.
    const std::string damaged[] = {
        "",
        "{\"version\":1,\"entries\":[",
        "[]",
        "{\"version\":2,\"entries\":[]}",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        PlayerPrefs::Reload();
        // The copy set aside in the previous round has to go, or this round's file would get the
        // name ending in .corrupt.1. The += appends to the file name itself, where / would add a
        // folder level.
        ASSERT_TRUE(Files::DeleteFile(fs::path(File()) += ".corrupt"));
        ASSERT_TRUE(Files::WriteAllText(File(), text));

        LogCapture log;
        // Reload() does not read the file; this first access does, which is why the damaged text
        // can be planted after the reload and the log capture started just before.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_TRUE(log.Contains(File().string(), LogLevel::Error));
        EXPECT_FALSE(Files::Exists(File()));
        EXPECT_EQ(Files::ReadAllText(fs::path(File()) += ".corrupt"), text);

        PlayerPrefs::SetInt("a", 5);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
        ASSERT_TRUE(Files::DeleteFile(File()));
    }

    // A second damaged file does not overwrite the first one set aside.
    PlayerPrefs::Reload();
    ASSERT_TRUE(Files::WriteAllText(File(), "second"));
    LogCapture log;
    // The result does not matter; the call is there to trigger the load.
    PlayerPrefs::HasKey("a");
    // Copies are deleted only at the start of a round, so the one from the last round, the version
    // 2 text, is still there.
    EXPECT_EQ(Files::ReadAllText(fs::path(File()) += ".corrupt"), damaged[std::size(damaged) - 1]);
    EXPECT_EQ(Files::ReadAllText(fs::path(File()) += ".corrupt.1"), "second");
}

// One entry that does not read costs only itself: it reads as its default, the others stay,
// the file as it was is copied aside once and the next save writes it without the entry.
TEST_F(PreferencesTest, AnEntryThatDoesNotReadCostsOnlyItself) {
    // In turn: an integer of -2^62, far outside 32 bits, a fraction stored as an int, a value that
    // does not match its type, an unknown type and a missing type.
    const std::string bad[] = {
        R"({"key":"a","type":"int","value":-4611686018427387904})",
        R"({"key":"a","type":"int","value":1.5})",
        R"({"key":"a","type":"string","value":3})",
        R"({"key":"a","type":"bool","value":true})",
        R"({"key":"a","value":1})",
    };
    for (const std::string& entry : bad) {
        SCOPED_TRACE(entry);
        PlayerPrefs::Reload();
        // Emptying the folder keeps the copies of earlier rounds out of the count below.
        for (const fs::path& file : Files::ListFiles(temp_.Path(), "*")) ASSERT_TRUE(Files::DeleteFile(file));
        const std::string text = R"({"version":1,"entries":[{"key":"language","type":"string","value":"fr"},)" + entry +
                                 R"(,{"key":"n","type":"int","value":7}]})";
        ASSERT_TRUE(Files::WriteAllText(File(), text));

        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("language"), "fr");
        EXPECT_EQ(PlayerPrefs::GetInt("n"), 7);
        // Three reads have gone by, yet the damage is logged once, by the load that the first read
        // triggers.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(File().string(), LogLevel::Error));
        std::vector<fs::path> copies;
        for (const fs::path& file : Files::ListFiles(temp_.Path(), "*.corrupt")) copies.push_back(file);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(Files::ReadAllText(copies[0]), text);

        // A repair reported after the load keeps no second copy.
        ReportRepairedPreference("n", "is 7; it is kept");
        EXPECT_EQ(Files::ListFiles(temp_.Path(), "*.corrupt").size(), 1u);
        EXPECT_TRUE(log.Contains("'n' is 7; it is kept", LogLevel::Error));

        // No key has been set since the load, yet this save must rewrite the file, so dropping an
        // entry has to count as a change.
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
        LogCapture again;
        EXPECT_EQ(PlayerPrefs::GetString("language"), "fr");
        EXPECT_EQ(again.Count(LogLevel::Error), 0u) << "the saved file no longer holds the entry";
    }
}

TEST_F(PreferencesTest, TheFacadeFollowsThePersistentFolder) {
    PlayerPrefs::SetInt("outer", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        // The inner folder is in force until the closing brace; its destructor then puts the outer
        // one back, and the facade has to follow both switches.
        ScopedTempDataPath inner;
        EXPECT_FALSE(PlayerPrefs::HasKey("outer"));
        PlayerPrefs::SetInt("inner", 2);
        ASSERT_TRUE(PlayerPrefs::Save());
        EXPECT_TRUE(Files::Exists(inner.Path() / Preferences::kFileName));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("outer"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("inner"));
}

// In the game the store's saves wait for the frame's end and leave through the save writer:
// a frame that saves often writes the file once, off the frame thread, and a restart's read
// sees even what the writer still holds.
TEST_F(PreferencesTest, WithTheWriterStartedAFramesSavesWriteTheStoreOnce) {
    SaveWriter::Start(std::chrono::hours(1));
    // The counter belongs to the calling thread, so an unchanged value after EndFrame() shows that
    // the frame thread did no sync itself.
    const size_t syncsBefore = Files::SyncsOnThisThreadForTesting();
    for (int i = 0; i < 5; ++i) {
        PlayerPrefs::SetInt("count", i);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    EXPECT_FALSE(SaveWriter::PendingText(File())) << "nothing is dumped before the frame ends";
    SaveWriter::EndFrame();
    EXPECT_EQ(Files::SyncsOnThisThreadForTesting(), syncsBefore);
    ASSERT_TRUE(SaveWriter::PendingText(File()));
    // The text is still pending at this point, so the reload has to see the writer's copy to find
    // 4, the last of the five values.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 4);
    SaveWriter::Stop();
    // A separate store on the same folder, read after the writer has stopped, checks the outcome
    // without going through the facade.
    Preferences reread(temp_.Path());
    EXPECT_EQ(reread.GetInt("count"), 4);
}

}  // namespace
}  // namespace Engine
