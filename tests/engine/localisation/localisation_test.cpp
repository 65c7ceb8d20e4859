#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/localisation/localisation.h"
#include "engine/localisation/right_to_left.h"
#include "engine/localisation/term_file.h"
#include "engine/prefs/preferences.h"

using namespace Engine;

namespace {

// "\u0639\u0631\u0628\u0649" (the Arabic word for Arabic) in joined forms, right to left:
// final alef maksura, initial beh, final reh, initial ain.
const std::string kArabic = "\u0639\u0631\u0628\u0649";
const std::string kArabicVisual = "\uFEF0\uFE91\uFEAE\uFECB";

class LocalisationTest : public ::testing::Test {
protected:
    Localisation loc;

    void SetUp() override {
        loc.AddLanguage({"English", "en", true, false,
                         {{"Play", "Play"},
                          {"Level {[Count1]}", "Level {[Count1]}"},
                          {"{[Count1]}/{[Count2]} found", "{[Count1]}/{[Count2]} found"},
                          {"Reward: {[Count1]}", "Reward: {[Count1]}"},
                          {"Coins", "Coins"},
                          {"Only English", "Only English"},
                          {"Serve the orders.", "Serve the orders."}}});
        loc.AddLanguage({"Arabic", "ar", true, true, {{"Play", kArabic}, {"Coins", "\u0639\u0645\u0644\u0627\u062A"}}});
        loc.AddLanguage({"French", "fr", false, false, {{"Play", "Jouer"}}});
    }
};

TEST_F(LocalisationTest, LanguagesMatchByNameOrCodeIgnoringRegionAndCase) {
    struct Case {
        const char* asked;
        bool ignoreRegion;
        bool skipDisabled;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"English", true, true, "English"},
        {"english", true, true, "English"},
        {"English (United States)", true, true, "English"},
        {"English [UK]", true, true, "English"},
        {"English (United States)", false, true, std::nullopt},
        {"en-US", true, true, "English"},
        {"ar", true, true, "Arabic"},
        {"  Arabic  ", true, true, "Arabic"},
        {"French", true, true, std::nullopt},  // disabled
        {"French (Canada)", true, false, "French"},
        {"German", true, true, std::nullopt},
        {"", true, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loc.FindLanguage(c.asked, c.ignoreRegion, c.skipDisabled), c.found) << '"' << c.asked << '"';
    EXPECT_EQ(loc.GetAllLanguages(), (std::vector<std::string>{"English", "Arabic"}));
    EXPECT_EQ(loc.GetAllLanguagesCode(false), (std::vector<std::string>{"en", "ar", "fr"}));
}

TEST_F(LocalisationTest, CurrentLanguageChangesRaiseOnceAndUnknownOnesAreRefused) {
    EXPECT_EQ(loc.CurrentLanguage(), "English");  // the default
    int changes = 0;
    const ScopedConnection heard = loc.languageChanged.Connect([&] { ++changes; });
    EXPECT_TRUE(loc.SetCurrentLanguage("Arabic (Egypt)"));
    EXPECT_TRUE(loc.SetCurrentLanguage("ar"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(loc.CurrentLanguageCode(), "ar");
    EXPECT_TRUE(loc.IsRightToLeft());

    LogCapture log;
    EXPECT_FALSE(loc.SetCurrentLanguage("French"));
    EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
    EXPECT_TRUE(log.Contains("no enabled language \"Klingon\"", LogLevel::Warning));
    EXPECT_EQ(loc.CurrentLanguage(), "Arabic");
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalisationTest, MissingTermsFallBackToEnglishThenShowTheTermWarnedOnce) {
    loc.SetCurrentLanguage("Arabic");
    EXPECT_EQ(loc.GetTranslation("Play"), kArabic);
    LogCapture log;
    EXPECT_EQ(loc.GetTranslation("Only English"), "Only English");  // English fills the gap quietly
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(loc.GetTranslation("Not enough Gems!"), "Not enough Gems!");
    EXPECT_EQ(loc.GetTranslation("Not enough Gems!"), "Not enough Gems!");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("no translation of \"Not enough Gems!\" in \"Arabic\"", LogLevel::Warning));
    EXPECT_EQ(loc.TryGetTranslation("Not enough Gems!"), std::nullopt);
    EXPECT_EQ(loc.TryGetTranslation("Play", "French"), "Jouer");  // asked by name, disabled or not
}

TEST_F(LocalisationTest, ParametersAreNumberedNamedAndMayBeTermsThemselves) {
    using P = LocalisationParameter;
    EXPECT_EQ(loc.Localise("{[Count1]}/{[Count2]} found", {P{"Count1", "12"}, P{"Count2", "3"}}), "12/3 found");
    // A localised parameter shows its translation; a value that is no term shows as it is, unwarned.
    LogCapture log;
    EXPECT_EQ(loc.Localise("Reward: {[Count1]}", {P{"Count1", "Coins", true}}), "Reward: Coins");
    EXPECT_EQ(loc.Localise("Level {[Count1]}", {P{"Count1", "7", true}}), "Level 7");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Missing values leave their placeholders visible; an unclosed one is plain text.
    EXPECT_EQ(loc.Localise("{[Count1]}/{[Count2]} found", {P{"Count2", "3"}}), "{[Count1]}/3 found");
    EXPECT_EQ(loc.ApplyParameters("{[Count1", {P{"Count1", "x"}}), "{[Count1");

    loc.SetCurrentLanguage("Arabic");
    EXPECT_EQ(loc.Localise("Reward: {[Count1]}", {P{"Count1", "Coins", true}}),
              FixRightToLeft("Reward: \u0639\u0645\u0644\u0627\u062A"));
    EXPECT_EQ(loc.Localise("Play", {}, false), kArabic);
    // A tip with no Arabic text yet shows its English fallback as written.
    EXPECT_EQ(loc.Localise("Serve the orders."), "Serve the orders.");
}

TEST(RightToLeftTest, ArabicIsJoinedAndReversedWhileNumbersAndLatinKeepTheirOrder) {
    EXPECT_EQ(FixRightToLeft(kArabic), kArabicVisual);
    EXPECT_EQ(FixRightToLeft(kArabic + " 125"), "125 " + kArabicVisual);
    EXPECT_EQ(FixRightToLeft("Play"), "Play");
    // English text shown for a right-to-left language keeps its punctuation where it is.
    EXPECT_EQ(FixRightToLeft("Serve the customers' orders to earn coins."), "Serve the customers' orders to earn coins.");
    EXPECT_EQ(FixRightToLeft("(3) items: done!\nPlay."), "(3) items: done!\nPlay.");
    EXPECT_EQ(FixRightToLeft(kArabic + "\nPlay"), kArabicVisual + "\nPlay");  // line by line
    EXPECT_EQ(FixRightToLeft(""), "");
    LogCapture log;
    EXPECT_EQ(FixRightToLeft("\xD8"), "\xD8");  // a cut sequence comes back unchanged
    EXPECT_TRUE(log.Contains("not valid UTF-8", LogLevel::Warning));
}

TEST(LocalisationFilesTest, ShippedLanguagesLoadAndTheChoiceIsRemembered) {
    ScopedTempDataPath data;
    PlayerPrefs::Reload();
    {
        Localisation loc;
        loc.SetRememberLanguage(true);
        EXPECT_GE(loc.LoadFolder(Localisation::DefaultFolder()), 2u);  // the languages, then feature term sets
        EXPECT_EQ(loc.GetAllLanguages(), (std::vector<std::string>{"Arabic", "English"}));  // file-name order
        EXPECT_EQ(loc.CurrentLanguage(), "English");
        EXPECT_TRUE(loc.SetCurrentLanguage("Arabic"));
        EXPECT_TRUE(loc.IsRightToLeft());
        EXPECT_EQ(loc.GetTranslation("Play"), "\u0627\u0644\u0639\u0628");
    }
    Localisation restarted;
    restarted.SetRememberLanguage(true);
    restarted.LoadFolder(Localisation::DefaultFolder());
    EXPECT_EQ(restarted.CurrentLanguage(), "Arabic");

    LogCapture log;
    Localisation broken;
    EXPECT_FALSE(broken.LoadLanguageText(R"({"code": "xx"})", "nameless.json"));
    EXPECT_TRUE(broken.LoadLanguageText(R"({"language": "Dutch", "rightToLeft": 1, "terms": {"Play": "Spelen", "Bad": 3}})",
                                        "Dutch.json"));
    EXPECT_TRUE(log.Contains("names no language", LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"rightToLeft\" is not true or false", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("1 terms whose translation is not a string", LogLevel::Warning));
    EXPECT_EQ(broken.CurrentLanguage(), "Dutch");  // no English: the first enabled language
    EXPECT_EQ(broken.GetTranslation("Play"), "Spelen");
    PlayerPrefs::Reload();
}

// Features keep their terms in subfolders; they join the languages of the top folder and
// never replace a language's settings.
TEST(LocalisationFolderTest, FeatureTermSetsJoinTheirLanguage) {
    ScopedTempDataPath temp;
    const auto root = temp.Path() / "localisation";
    std::filesystem::create_directories(root / "shop");
    ASSERT_TRUE(Files::WriteAllText(root / "English.json",
                                    R"({"language": "English", "code": "en", "terms": {"Play": "Play", "Ok": "OK"}})"));
    ASSERT_TRUE(Files::WriteAllText(root / "Arabic.json", R"({"language": "Arabic", "rightToLeft": true, "terms": {}})"));
    ASSERT_TRUE(Files::WriteAllText(root / "shop" / "English.json",
                                    R"({"language": "English", "rightToLeft": true, "terms": {"Buy": "Buy", "Ok": "Fine"}})"));
    ASSERT_TRUE(Files::WriteAllText(root / "shop" / "Dutch.json", R"({"language": "Dutch", "terms": {"Buy": "Kopen"}})"));
    ASSERT_TRUE(Files::WriteAllText(root / "shop" / "Broken.json", "{"));

    LogCapture log;
    Localisation loc;
    EXPECT_EQ(loc.LoadFolder(root), 4u);
    EXPECT_EQ(loc.GetAllLanguages(), (std::vector<std::string>{"Arabic", "English", "Dutch"}));
    ASSERT_TRUE(loc.SetCurrentLanguage("English"));
    EXPECT_EQ(loc.GetTranslation("Play"), "Play");
    EXPECT_EQ(loc.GetTranslation("Buy"), "Buy");
    EXPECT_EQ(loc.GetTranslation("Ok"), "Fine");  // the later set wins a shared key
    EXPECT_FALSE(loc.IsRightToLeft());            // the language's own settings stay
    EXPECT_TRUE(log.Contains("Broken.json is not a JSON object", LogLevel::Error));
}

// The file's members as a tree of it would hold them: a member given twice counts as its last
// value, and only the root object's "terms" are terms.
TEST(TermFileTest, MembersReadAsTheirLastValueAndTermsOnlyFromTheRootsTerms) {
    using Flag = TermFile::Flag;
    using Terms = TermFile::Terms;
    struct Case {
        const char* text;
        bool object;
        std::optional<std::string> language;
        Flag enabled;
        Terms termsKind;
        std::unordered_map<std::string, std::string> terms;
        size_t skipped;
    };
    const Case cases[] = {
        {R"({"language": "Dutch", "enabled": false, "terms": {"Play": "Spelen"}})", true, "Dutch", Flag::False,
         Terms::Object, {{"Play", "Spelen"}}, 0},
        {R"({"terms": {"A": "1", "B": 2, "C": [], "D": {"x": "y"}, "A": "3", "B": "4"}, "language": 5})", true, std::nullopt,
         Flag::Absent, Terms::Object, {{"A", "3"}, {"B", "4"}}, 2},
        {R"({"terms": {"A": "1", "A": null}})", true, std::nullopt, Flag::Absent, Terms::Object, {}, 1},
        {R"({"terms": {"A": "1"}, "terms": {"B": "2"}, "enabled": "yes"})", true, std::nullopt, Flag::NotABoolean,
         Terms::Object, {{"B", "2"}}, 0},
        {R"({"terms": {"A": "1"}, "terms": [], "other": {"terms": {"C": "3"}}, "enabled": true})", true, std::nullopt,
         Flag::True, Terms::NotAnObject, {}, 0},
        {R"({"language": "Dutch", "language": "Frisian"})", true, "Frisian", Flag::Absent, Terms::Absent, {}, 0},
        {R"(["language", "Dutch"])", false, std::nullopt, Flag::Absent, Terms::Absent, {}, 0},
        {R"("Dutch")", false, std::nullopt, Flag::Absent, Terms::Absent, {}, 0},
        {R"({"language": "Dutch"} {})", false, std::nullopt, Flag::Absent, Terms::Absent, {}, 0},
        {R"({"language": "Dutch", /* no comments */ "terms": {}})", false, std::nullopt, Flag::Absent, Terms::Absent, {}, 0},
        {"{\"language\": \"\xff\"}", false, std::nullopt, Flag::Absent, Terms::Absent, {}, 0},
        {"", false, std::nullopt, Flag::Absent, Terms::Absent, {}, 0},
        // A number the reader leaves to the JSON library after the first terms came: read again
        // from the start, with no term counted twice.
        {R"({"terms": {"A": "1", "B": 2, "C": 0e400}, "language": "Dutch"})", true, "Dutch", Flag::Absent,
         Terms::Object, {{"A", "1"}}, 2},
    };
    for (const Case& c : cases) {
        const TermFile file = TermFile::Read(c.text);
        EXPECT_EQ(file.object, c.object) << c.text;
        EXPECT_EQ(file.language, c.language) << c.text;
        EXPECT_EQ(file.enabled, c.enabled) << c.text;
        EXPECT_EQ(file.termsKind, c.termsKind) << c.text;
        EXPECT_EQ(file.terms, c.terms) << c.text;
        EXPECT_EQ(file.skippedTerms, c.skipped) << c.text;
    }
}

// A feature's set opening with a language read already is parsed when that language's terms
// are first looked at, with the same result as a set read at once: the sets in folder order,
// the later one winning a shared key, a broken one logged (then).
TEST(LocalisationFolderTest, SetsOfALanguageNotShownWaitUntilItIsAskedFor) {
    ScopedTempDataPath temp;
    const auto root = temp.Path() / "localisation";
    for (const char* feature : {"a_shop", "b_board", "c_late"}) std::filesystem::create_directories(root / feature);
    auto write = [&](const std::filesystem::path& file, const std::string& text) {
        ASSERT_TRUE(Files::WriteAllText(root / file, text));
    };
    write("English.json", R"({"language": "English", "terms": {"Play": "Play"}})");
    write("Arabic.json", R"({"language": "Arabic", "code": "ar", "rightToLeft": true, "terms": {}})");
    write("a_shop/Arabic.json", R"({"language": "Arabic", "terms": {"Buy": "a", "Ok": "a"}})");
    write("a_shop/English.json", R"({"language": "English", "terms": {"Buy": "Buy", "Ok": "OK"}})");
    // Not opening with its language: read at once, after the set above that waits.
    write("b_board/Arabic.json", R"({"terms": {"Ok": "b", "Tap": "b"}, "language": "Arabic"})");
    write("c_late/Arabic.json", R"({"language": "Arabic", "terms": {"Tap": "c"} )");
    write("c_late/Later.json", R"({"language": "Arabic", "terms": {"Go": "c"}})");

    LogCapture log;
    Localisation loc;
    EXPECT_EQ(loc.LoadFolder(root), 7u);  // the broken set waits too, counted as read
    EXPECT_EQ(loc.GetAllLanguagesCode(), (std::vector<std::string>{"ar", ""}));
    EXPECT_EQ(loc.GetTranslation("Ok"), "OK");
    EXPECT_FALSE(log.Contains("c_late"));

    ASSERT_TRUE(loc.SetCurrentLanguage("Arabic"));
    EXPECT_TRUE(loc.IsRightToLeft());
    const std::pair<const char*, const char*> expected[] = {{"Buy", "a"}, {"Ok", "b"}, {"Tap", "b"}, {"Go", "c"}, {"Play", "Play"}};
    for (const auto& [term, translation] : expected) EXPECT_EQ(loc.GetTranslation(term), translation) << term;
    EXPECT_TRUE(log.Contains("c_late/Arabic.json is not a JSON object", LogLevel::Error));

    // A language replaced whole takes the sets that wait for it along, as at once.
    Localisation replaced;
    replaced.LoadFolder(root);
    replaced.AddLanguage({"Arabic", "ar", true, true, {{"Play", "x"}}});
    EXPECT_EQ(replaced.TryGetTranslation("Buy", "Arabic"), "Buy");
    EXPECT_EQ(replaced.TryGetTranslation("Play", "Arabic"), "x");
    size_t terms = 0;
    for (const LanguageData& language : replaced.languages()) terms += language.terms.size();
    EXPECT_EQ(terms, 4u);
}

}  // namespace
