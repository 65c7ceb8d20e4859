#include "gameflow/popups/popup_data.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/lazy_components.h"

namespace Orvyn::CoreGame {

namespace {

constexpr const char* kLog = "AutoPopupHandler: ";

}  // namespace

bool PopupData::Waiting() const {
    const auto* standIn = dynamic_cast<const KestrunFramework::CustomBehaviour*>(late.standIn.get());
    return standIn && KestrunFramework::IsStandInWaiting(standIn);
}

UI::BaseView* PopupData::View() {
    if (late.standIn && !Waiting()) {
        // Made since it was queued (or its recipe made nothing): the entry is of what it made.
        Engine::Behaviour* found = late.find ? late.find() : nullptr;
        Adopt(found);
    }
    return popup.get();
}

UI::BaseView* PopupData::Make() {
    if (UI::BaseView* view = View()) return view;
    if (!late.standIn) return nullptr;
    Adopt(late.find ? late.find() : nullptr);
    return popup.get();
}

bool PopupData::Exists() {
    if (View()) return true;
    return late.standIn && Waiting();
}

bool PopupData::CanShowPopup() {
    if (const UI::BaseView* view = View()) return view->CanShowPopup();
    // An entry queued without conditions may show at once.
    return !late.canShow || late.canShow();
}

std::string PopupData::Name() {
    if (const UI::BaseView* view = View()) return view->name();
    return late.standIn ? late.name : std::string("null");
}

void PopupData::Adopt(Engine::Behaviour* found) {
    late.standIn.reset();
    late.find = {};
    auto* view = dynamic_cast<UI::BaseView*>(found);
    if (!view) {
        Engine::Log::Warning(std::string(kLog) + late.name + " was queued before it was made, and no view of it was made");
        return;
    }
    popup = Engine::Ref<UI::BaseView>(view);
    // What the queue read before the view was made must be what the view says.
    if (view->name() != late.name || view->priorityToShow != late.priorityToShow ||
        (!late.canShow && !view->popupOpenConditions.empty()))
        Engine::Log::Warning(std::string(kLog) + late.name + " was queued at priority " +
                             std::to_string(late.priorityToShow) + (late.canShow ? "" : " with no open conditions") +
                             "; its view is " + view->name() + " at priority " + std::to_string(view->priorityToShow) +
                             " with " + std::to_string(view->popupOpenConditions.size()) + " open conditions");
    // Cleared only after the comparison above has read it; from here CanShowPopup asks the view
    // itself.
    late.canShow = {};
}

}  // namespace Orvyn::CoreGame
