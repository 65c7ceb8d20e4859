#include "content/formats/game_content_source_parser.h"
#include "content/levels/game_content_handler.h"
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
}

}  // namespace Orvyn::CoreGame::MainSceneContent
