#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "gameflow/game/game_manager.h"

namespace Orvyn::CoreGame {

using namespace FanOutOrder;

namespace {

// Rows whose component a scene may lack without fault (a scene without the map has no area
// pictures to load): nothing is said when none of them answers.
constexpr std::array kQuietWhenUnanswered = {kAreaSpriteHandlerEnsureAllAreaSpritesLoaded};

}  // namespace

// What a row does while no living component registered its step and no placeholder stands
// in for it: the manager's own rows (its chains and its own state), or the line that nothing
// in the scene answers the row (every other row is some component's, which registers it where
// it wakes).
void GameManager::RunFallback(std::string_view row, const FanOutContext& context) {
    using Fallback = void (*)(GameManager&, const FanOutContext&);
    static const std::unordered_map<std::string_view, Fallback> kFallbacks = {
        {kCoreGamePlayDataManagerGetCoreGameLevelNo,
         [](GameManager& m, const FanOutContext&) { m.ReadCoreGameLevel(); }},
        {kRemoteServicesManagerInit,
         [](GameManager& m, const FanOutContext&) {
             // Without the remote services nothing hands out the values the managers need.
             if (auto* remote = m.Required<IRemoteServicesManager>(kRemoteServicesManagerInit))
                 remote->Init(m.Guarded(&GameManager::OnRemoteServicesInitComplete));
         }},
        {kAreaAssetStateHandlerInit, [](GameManager& m, const FanOutContext&) { m.StartAreaChain(); }},
        {kGameIAPHandlerInit, [](GameManager& m, const FanOutContext&) { m.StartPurchaseChain(); }},
        {kMSBEventManagerCheckForUpdateAndLoadThemeBundle,
         [](GameManager& m, const FanOutContext&) {
             m.Neighbour<IMSBEventManager>().CheckForUpdateAndLoadThemeBundle(m.CountStep(kStepMsbBundle));
         }},
        {kMineBoardEventManagerCheckForUpdateAndLoadThemeBundle,
         [](GameManager& m, const FanOutContext&) {
             m.Neighbour<IMineBoardEventManager>().CheckForUpdateAndLoadThemeBundle(m.CountStep(kStepMineBoardBundle));
         }},
        {kIAPOfferManagerValidateAndLoadOffers,
         [](GameManager& m, const FanOutContext&) {
             // Without offers the step still counts on the loading bar.
             if (auto* offers = m.Required<IIAPOfferManager>(kIAPOfferManagerValidateAndLoadOffers))
                 offers->ValidateAndLoadOffers(m.CountStep(kStepOffers));
             else
                 m.CountStep(kStepOffers)();
         }},
        {kLoginManagerInit, [](GameManager& m, const FanOutContext&) { m.StartSignInChain(); }},
        {kLevelListeners,
         [](GameManager& m, const FanOutContext& c) { m._onCoreGameLevelChangeAction.Invoke(c.level); }},
        // The map's edit mode goes with the play mode, as on the way to the board.
        {kAreaEditModeEnableAreaCollider,
         [](GameManager& m, const FanOutContext&) {
             m.SetAreaEditModeActive(true);
             if (auto* editMode = m.FindOne<IAreaEditMode>()) editMode->EnableAreaCollider();
         }},
    };
    if (auto found = kFallbacks.find(row); found != kFallbacks.end()) {
        found->second(*this, context);
        return;
    }
    if (std::find(kQuietWhenUnanswered.begin(), kQuietWhenUnanswered.end(), row) != kQuietWhenUnanswered.end()) return;
    Engine::Log::Warning("[GameManager] " + std::string(row) + ": nothing in the scene answers it; skipped");
}

}  // namespace Orvyn::CoreGame
