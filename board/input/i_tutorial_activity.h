#pragma once

namespace Orvyn::CoreGame {

// Whether a tutorial runs, which the selection frame asks when the game regains focus: a
// tutorial keeps its selection. Found in the scene library; without one no tutorial runs.
class ITutorialActivity {
public:
    virtual ~ITutorialActivity() = default;
    virtual bool IsAnyTutorialActive() const = 0;
};

}  // namespace Orvyn::CoreGame
