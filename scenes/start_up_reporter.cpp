#include "scenes/start_up_reporter.h"

#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/loop/time.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/home/home_view.h"
#include "gameflow/loading/transition_view.h"
#include "gameflow/shell/language_selection_view.h"

namespace Orvyn::CoreGame {

void StartUpReporter::Start() { _startTime = Engine::Time::realtimeSinceStartupAsDouble(); }

void StartUpReporter::Update() {
    if (_reported) return;
    GameManager* game = gameManager.get();
    if (!game || !game->IsAllManagersInitialized()) return;
    // Arrived: the curtain has gone from the open board, or from the map screen's overlay.
    const auto* curtain = FindOne<TransitionView>();
    if (curtain && curtain->gameObject()->activeSelf()) return;
    if (game->IsInCoreGame()) {
        if (!game->CurrentOpenBoard()) return;
    } else {
        const auto* home = FindOne<HomeView>();
        if (!game->IsInMeta() || !home || !home->gameObject()->activeInHierarchy()) return;
    }
    _reported = true;
    const std::string where = game->IsInCoreGame() ? kMergeBoardLine : kMapScreenLine;
    // The start's own time: the first start's language picker waits for a person, which is
    // no work of the start.
    const auto* picker = FindOne<LanguageSelectionView>();
    const double waited = picker ? picker->FirstStartWaitSeconds() : 0.0;
    const double seconds = Engine::Time::realtimeSinceStartupAsDouble() - _startTime - waited;
    // A trace, not a failure: the log file keeps every line whatever the console shows, and this
    // line is what a run's log is read for.
    Engine::Log::Info(where + Engine::Culture::Format(" ({0:0.00} s after the main scene loaded)", seconds));
}

}  // namespace Orvyn::CoreGame
