#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/development/build_channel.h"
#include "devtools/development/development_manager.h"
#include "devtools/development/development_settings_data.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"
#include "engine/localisation/localisation.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/shell/language_selection_view.h"
#include "meta/sprites/area_sprite_handler.h"
#include "support/shipped_game/catalogue_walk.h"
#include "support/source_folders.h"

// Every term the shipped game draws through the localisation has a translation of its own in
// every language the game ships (English and Arabic): the terms of the catalogued views, built
// and shown; of the shipped scenes at a new and a returning player's start; and the names the
// shipped content draws. A term that only English has shows English in the middle of an
// Arabic screen, and one that English lacks shows the bare term and warns at start.

using namespace CatalogueWalk;

namespace {

using Terms = std::set<std::string, std::less<>>;

void AddTermsUnder(const Engine::GameObject* root, Terms& terms) {
    for (const Engine::LocalisedText* text : root->GetComponentsInChildren<Engine::LocalisedText>(true))
        if (!text->term().empty()) terms.insert(text->term());
}

// The terms of every localised text of the loaded scenes and the kept one, switched on or not.
Terms TermsOfTheScenes() {
    std::vector<Engine::Scene*> scenes;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) scenes.push_back(Engine::SceneManager::GetSceneAt(i));
    scenes.push_back(Engine::SceneManager::GetKeptScene());
    Terms terms;
    for (Engine::Scene* scene : scenes)
        if (scene)
            for (Engine::GameObject* root : scene->GetRootGameObjects()) AddTermsUnder(root, terms);
    return terms;
}

// One line for each term and shipped language without a translation of the language's own.
std::vector<std::string> Untranslated(const Terms& terms) {
    std::vector<std::string> lines;
    for (const Engine::LanguageData& language : Engine::Localisation::Main().languages())
        for (const std::string& term : terms) {
            const auto found = language.terms.find(term);
            if (found == language.terms.end() || found->second.empty())
                lines.push_back("\"" + term + "\" has no " + language.name + " entry");
        }
    return lines;
}

// The fields of the shipped content that the game hands to the localisation as terms, by the
// type of the data asset they are read from.
struct DrawnField {
    std::string_view type;
    std::string_view field;
};
constexpr DrawnField kDrawnFields[] = {
    {"AllCollectionAlbumDataSO", "albumName"},  // the album views' titles
    {"AllCollectionAlbumDataSO", "cardName"},   // under each card
    {"AllPackDataSO", "packName"},              // the pack shop and the pack's info
    {"TipsDataSO", "_tipsText"},                // the loading screen's tip
    {"LongOrdersConfigData", "orderRequestText"},
    {"LongOrdersConfigData", "orderRewardText"},
    {"LongOrdersConfigData", "orderCompleteText"},
    {"ConversationDataSO", "dialogId"},  // each line of a conversation
    {"AreaTemplateSO", "description"},   // an area's tasks
    {"AreaTemplateSO", "thumbnail"},     // a decor option's caption
    {"BaseNotificationSO", "title"},
    {"BaseNotificationSO", "text"},
    {"FixHourNotificationSO", "title"},
    {"FixHourNotificationSO", "text"},
    {"DailyNudgeNotificationSO", "title"},
    {"DailyNudgeNotificationSO", "text"},
};

void AddValuesOf(const nlohmann::json& json, std::string_view field, Terms& terms) {
    if (json.is_array()) {
        for (const nlohmann::json& item : json) AddValuesOf(item, field, terms);
        return;
    }
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        if (key == field && value.is_string() && !value.get_ref<const std::string&>().empty())
            terms.insert(value.get<std::string>());
        else if (key == field && value.is_array())
            for (const nlohmann::json& item : value)
                if (item.is_string()) terms.insert(item.get<std::string>());
        AddValuesOf(value, field, terms);
    }
}

// The terms the shipped content draws: its data assets and the areas' downloadable templates,
// and each area's name.
Terms ContentTerms() {
    Terms terms;
    for (const char* folder : {"data", "bundles"}) {
        const std::filesystem::path root = TestSourceFolders::Assets() / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const nlohmann::json json =
                nlohmann::json::parse(Engine::Files::ReadAllText(entry.path()).value_or(""), nullptr, false);
            if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string()) continue;
            const std::string& type = json["$type"].get_ref<const std::string&>();
            for (const DrawnField& drawn : kDrawnFields)
                if (drawn.type == type) AddValuesOf(json, drawn.field, terms);
            if (type == "AreaTemplateSO" && json.contains("areaId") && json["areaId"].is_string())
                terms.insert(Orvyn::MetaGame::AreaSpriteHandler::GetAreaName(json["areaId"].get<std::string>()));
        }
    }
    return terms;
}

class DrawnTermsWalkTest : public ViewCatalogueTest {
protected:
    // A team build with the debug log on: a store build keeps only errors, and a missing
    // translation is a warning.
    void SetUp() override {
        ViewCatalogueTest::SetUp();
        Orvyn::DevTools::BuildChannelSetting::Set(Orvyn::DevTools::BuildChannel::Development);
        Orvyn::DevTools::DevelopmentSettingsData settings(Orvyn::DevTools::BuildType::Production);
        settings.isDebugEnabled = true;
        std::ofstream(Engine::DataPath::Persistent() /
                      std::string(Orvyn::DevTools::DevelopmentManager::kSettingsFileName))
            << Engine::FullJson::ToJson(settings);
    }
    void TearDown() override {
        ViewCatalogueTest::TearDown();
        Orvyn::DevTools::BuildChannelSetting::Set(Orvyn::DevTools::BuildChannel::Production);
    }

    // The lines of the log that say a drawn term has no translation.
    static std::vector<std::string> Missing(const Engine::LogCapture& log) {
        std::vector<std::string> lines;
        for (const auto& line : log.Entries())
            if (line.message.find("no translation of") != std::string::npos) lines.push_back(line.message);
        return lines;
    }
};

}  // namespace

// Each catalogued view, built on the booted map screen and shown, draws only terms that every
// shipped language translates.
TEST_F(DrawnTermsWalkTest, EveryTermOfTheCataloguedViewsHasAnEntryInEveryLanguage) {
    SaveRichPlayer();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    Terms terms;
    {
        Engine::LogCapture quiet;
        for (const ViewCatalogue::Entry* entry : ViewCatalogue::Entries()) {
            ViewCatalogue::Built built = ViewCatalogue::Build(*entry, PopupCanvas());
            if (!built.view) continue;
            const Engine::Ref<BaseView> view(built.view);
            view->ShowView();
            Seconds(0.2);
            for (Engine::GameObject* made : built.made)
                if (made) AddTermsUnder(made, terms);
            if (view) view->HideView();
            Seconds(0.2);
            for (Engine::GameObject* made : built.made) Engine::Destroy(made);
            Seconds(0.05);
        }
    }
    EXPECT_GE(terms.size(), 200u) << "the catalogue's terms were not found";
    EXPECT_TRUE(terms.contains("Daily Deals")) << "the shop's terms were not found";
    const std::vector<std::string> untranslated = Untranslated(terms);
    EXPECT_TRUE(untranslated.empty()) << untranslated.size() << " drawn terms untranslated:" << Lines(untranslated);
}

// The names the shipped content draws through the localisation (cards, albums, packs, tips,
// long orders, conversations, areas and their tasks, notifications) are translated too.
TEST_F(DrawnTermsWalkTest, EveryNameTheContentDrawsHasAnEntryInEveryLanguage) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    const Terms terms = ContentTerms();
    for (const char* name :
         {"Ladybug", "Card Pack", "Tip_Storage", "a1_t1_start_1", "Task : A1 : T1", "Area : 2", "Time to relax!"})
        EXPECT_TRUE(terms.contains(name)) << name << ": the content's names were not found";
    const std::vector<std::string> untranslated = Untranslated(terms);
    EXPECT_TRUE(untranslated.empty()) << untranslated.size() << " content names untranslated:" << Lines(untranslated);
}

// A new player's start, from the language picker to the board, and a returning player's, to
// the map and onto the board, log no missing translation, and what their scenes hold then is
// translated in every language.
TEST_F(DrawnTermsWalkTest, NeitherANewNorAReturningPlayersStartMissesATranslation) {
    {
        Engine::LogCapture log;
        Orvyn::CoreGame::LanguageSelectionView* picker = BootToTheLanguagePicker();
        ASSERT_NE(picker, nullptr);
        Engine::Button* apply = SceneTaps::ButtonUnder(picker, "Apply");
        ASSERT_NE(apply, nullptr);
        Click(apply, kDt);
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 20.0)) << "the new player's start did not arrive";
        Seconds(3);
        EXPECT_TRUE(Missing(log).empty()) << "at a new player's start:" << Lines(Missing(log));
        const std::vector<std::string> untranslated = Untranslated(TermsOfTheScenes());
        EXPECT_TRUE(untranslated.empty()) << "in a new player's scenes:" << Lines(untranslated);
    }
    EndProcess();
    newPlayer = false;
    {
        Engine::LogCapture log;
        SaveRichPlayer();
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0)) << "the returning player's start did not arrive";
        Seconds(2);
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        Seconds(2);
        EXPECT_TRUE(Missing(log).empty()) << "at a returning player's start:" << Lines(Missing(log));
        const std::vector<std::string> untranslated = Untranslated(TermsOfTheScenes());
        EXPECT_TRUE(untranslated.empty()) << "in a returning player's scenes:" << Lines(untranslated);
    }
}
