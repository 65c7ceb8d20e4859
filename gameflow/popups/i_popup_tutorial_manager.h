#pragma once

namespace Orvyn::CoreGame {

// What the automatic popup queue needs of the tutorial manager: while a tutorial runs no
// popup opens by itself. The tutorial manager implements it and, when a running tutorial
// ends, runs AutoPopupHandler::ShowAutoOpenPopup.
class IPopupTutorialManager {
public:
    virtual ~IPopupTutorialManager() = default;
    virtual bool IsTutorialRunningForAutoPopup() const = 0;
};

}  // namespace Orvyn::CoreGame
