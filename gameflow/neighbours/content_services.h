#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "gameflow/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// Levels, content and orders. The content handler and the content-source parser are built
// (content/levels/, content/formats/) and have no placeholder: the service steps bind their rows.

// Resolves and caches the content variant; forgets content of completed levels.
class IGameContentHandler {
public:
    virtual ~IGameContentHandler() = default;
    virtual void Init() = 0;
    virtual void OnLevelComplete(std::int32_t level) = 0;
};

// The level manager, which raises the level changes the merge board root forwards.
class ICoreLevelManager {
public:
    virtual ~ICoreLevelManager() = default;
    virtual void Init() = 0;
    // Adds the action to the level-change callback; the key identifies it for removal.
    virtual void RegisterOnLevelChangeAction(LevelAction action, Engine::SignalKey key) = 0;
    virtual void DeRegisterOnLevelChangeAction(Engine::SignalKey key) = 0;
};

// The content-source payload: grants owed at start and removals due at the current level.
class IGameContentSourceParser {
public:
    virtual ~IGameContentSourceParser() = default;
    virtual void SyncFromRuntimeAndGrantAtInitManagers() = 0;
    virtual void ApplyPendingRemovals() = 0;
};

// The board's order handlers.
class IGameOrderHandler {
public:
    virtual ~IGameOrderHandler() = default;
    virtual void Init() = 0;
    virtual void OnServableItemUpdate() = 0;
    // Tells every open order how many items of the id the board holds; true when an open
    // order asks for the id and the quantity is above 0.
    virtual bool IsItemAvailable(const std::string& itemId, std::int32_t quantity) = 0;
    // The item ids the open orders still wait for.
    virtual std::vector<std::string> GetOrderItemsList() const = 0;
    // The idle nudge's questions: the ids of every order item not yet ready, over the order
    // handlers in order, and the first of them ("" when every item is ready). Until the
    // handlers answer them themselves, the items the open orders wait for stand in.
    virtual std::vector<std::string> GetNotReadyOrderItemsList() const { return GetOrderItemsList(); }
    virtual std::string GetFirstNotReadyItem() const {
        const std::vector<std::string> items = GetNotReadyOrderItemsList();
        return items.empty() ? std::string() : items.front();
    }
};

// The order strip.
class IGameOrderView {
public:
    virtual ~IGameOrderView() = default;
    virtual void SetOrderViewPos() = 0;
};

// The level complete popup. The board root only asks whether its scene object is active;
// without one no finished level is waiting.
class ILevelCompleteView {
public:
    virtual ~ILevelCompleteView() = default;
};

// Long orders.
class ILongOrderManager {
public:
    virtual ~ILongOrderManager() = default;
    virtual void Initialize() = 0;
};

// Without a level manager no level change is ever raised, so nothing is kept.
class PlaceholderCoreLevelManager final : public ICoreLevelManager {
public:
    void Init() override {}
    void RegisterOnLevelChangeAction(LevelAction, Engine::SignalKey) override {}
    void DeRegisterOnLevelChangeAction(Engine::SignalKey) override {}
};
class PlaceholderGameOrderHandler final : public IGameOrderHandler {
public:
    void Init() override {}
    void OnServableItemUpdate() override {}
    bool IsItemAvailable(const std::string&, std::int32_t) override { return false; }
    std::vector<std::string> GetOrderItemsList() const override { return {}; }
};
class PlaceholderGameOrderView final : public IGameOrderView {
public:
    void SetOrderViewPos() override {}
};
class PlaceholderLongOrderManager final : public ILongOrderManager {
public:
    void Initialize() override {}
};

MZ_PLACEHOLDER_OF(ICoreLevelManager, PlaceholderCoreLevelManager);
MZ_PLACEHOLDER_OF(IGameOrderHandler, PlaceholderGameOrderHandler);
MZ_PLACEHOLDER_OF(IGameOrderView, PlaceholderGameOrderView);
MZ_PLACEHOLDER_OF(ILongOrderManager, PlaceholderLongOrderManager);

}  // namespace Orvyn::CoreGame
