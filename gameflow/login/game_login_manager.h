#pragma once

#include <utility>

#include "contracts/neighbours/account_services.h"
#include "persistence/login/login_manager.h"

namespace Orvyn::CoreGame {

// The sign-in manager as the start-up sequence finds it: one Init serves both.
class GameLoginManager final : public Persistence::LoginManager, public ILoginManager {
public:
    void Init(NeighbourAction onSuccess) override { Persistence::LoginManager::Init(std::move(onSuccess)); }
};

}  // namespace Orvyn::CoreGame
