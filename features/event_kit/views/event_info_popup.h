#pragma once

#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame::EventKit {

// Static information about a live event: its name, a few lines on how it plays, and a close
// button. It has no behaviour of its own; an event's popups open it over themselves, and the
// close button or the back key hide it again.
class EventInfoPopup : public UI::BaseView {
public:
    static constexpr const char* kGotItTerm = "Got it";

    // What one event's information says; every text is a localisation term of that event.
    struct Content {
        // The object's name, "<Event>InfoPopup".
        std::string name;
        std::string titleTerm;
        // Top to bottom; as many as fit the panel (four at the default size).
        std::vector<std::string> lineTerms;
        // The picture over the lines: a sprite address; none leaves the space empty.
        std::string picture;
    };

    // The popup, inactive, under the parent: over the screen with a shade, on a canvas of its
    // own one above the enclosing canvas, so it draws over the popup that opens it.
    static EventInfoPopup* Build(Engine::Transform* parent, const Content& content);
};

}  // namespace Orvyn::MetaGame::EventKit
