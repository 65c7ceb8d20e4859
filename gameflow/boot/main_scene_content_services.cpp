#include "content/formats/game_content_source_parser.h"
#include "content/levels/core_level_manager.h"
#include "content/levels/game_content_handler.h"
#include "content/levels/level_complete_prefab.h"
#include "gameflow/boot/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The shipped level texts, under the data folder. AB1 ships no content of its own yet, so it
// reads the same levels; the SDK serves its own when it runs the test.
constexpr const char* kControlLevelsFile = "content/control_levels.txt";
constexpr const char* kAb1LevelsFile = "content/control_levels.txt";

}  // namespace

void AddContentServices(MainSceneParts& parts) {
    auto* content = Service<GameContentHandler>(parts.services, "GameContentHandler");
    content->controlLevelsJsonFile = kControlLevelsFile;
    content->ab1LevelsJsonFile = kAb1LevelsFile;
    // No chain of the sample content retires or is granted by level, so CONTROL ships an
    // empty content-source payload.
    content->controlSourceContentData = "";
    content->ab1SourceContentData = "";
    Service<GameContentSourceParser>(parts.services, "GameContentSourceParser");
    // The level manager holds no validation asset: the reader's built-in rules are the asset's
    // defaults.
    Service<CoreLevelManager>(parts.services, "CoreLevelManager");
    // Just above the other popups, so that the top bar it raises over itself stays below the
    // gift box and the reward flights.
    LevelCompletePrefab::Build(parts.canvas, kPopupCanvasOrder + 1);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
