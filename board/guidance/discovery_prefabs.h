#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

class DiscoveryHandler;
class DiscoveryView;
class InfoPopup;
class NewDiscoverdSourcePopup;

// The discovery book and the item popups as the main scene holds them: the book's record and
// the popup opener among the services, the three views on the popup canvas.
namespace DiscoveryPrefabs {

inline constexpr const char* kDiscoveryView = "Board/DiscoveryView";
inline constexpr const char* kNewSourcePopup = "Board/NewDiscoverdSourcePopup";
inline constexpr const char* kInfoPopup = "Board/InfoPopup";
inline constexpr const char* kGiftBoxTemplate = "Board/DiscoveryGiftBox";
inline constexpr const char* kClaimEffectTemplate = "Board/DiscoveryClaimEffect";
// The new-source popup's button that closes it.
inline constexpr const char* kContinueButton = "ContinueButton";
// The record's component identifier: its save file's name and its cloud key.
inline constexpr const char* kDiscoveryHandlerId = "DiscoveryHandler";

// The gift box and claim effect templates and the book's data-asset class; harmless to repeat.
void Register();

// The book: one page per category of the main book, in the book's order.
DiscoveryView* BuildDiscoveryView(Engine::Transform* parent);
NewDiscoverdSourcePopup* BuildNewSourcePopup(Engine::Transform* parent);
InfoPopup* BuildInfoPopup(Engine::Transform* parent);

// The record (with the main book) and the popup opener under the services, the two item
// popups under the canvas, wired to each other. The book screen is built when it is first
// opened (a UI::LateView stands in for it): few players open it in a session, and its pages
// load every item's asset.
DiscoveryHandler* AddToMainScene(Engine::GameObject* services, Engine::Transform* canvas);
// The book screen, built after the scene: in its place on the canvas (below the item popups,
// which open over it) and handed to the record.
DiscoveryView* BuildLateBook(DiscoveryHandler& handler, Engine::Transform* canvas);

}  // namespace DiscoveryPrefabs

}  // namespace Orvyn::CoreGame
