#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/helpers/palette.h"

namespace Orvyn::UI {
class ScrollRectEnsureVisible;
}

namespace Orvyn::UI::PopupParts {

// How a list of rows scrolled up and down looks: the rows stand one under the other from the
// top, centred, each at its own size (or, with controlChildHeight, at the height the layout
// gives it), and the content grows with them.
struct RowListLook {
    float spacing = 14;
    Engine::RectOffset padding{20, 20, 10, 10};
    bool controlChildHeight = false;
    // A rectangle clip; false: the stencil mask of the window's own picture.
    bool rectMask = true;
    Engine::Color background = Palette::kClear;
    // The content's width; 0 takes the window's.
    float contentWidth = 0;
    // The content starts as tall as the window; false, with no height until its rows come.
    bool contentAsTallAsWindow = true;
};

// What the list is made of, for the view's fields.
struct RowList {
    Engine::GameObject* window = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::VerticalLayoutGroup* layout = nullptr;
    Engine::ScrollRect* scroll = nullptr;
};

// The masked window at that place and size, its content pinned by its top edge (the rows'
// parent) and the vertical scroll over them.
RowList ScrollingRowList(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                         Engine::Vector2 position, Engine::Vector2 size, const RowListLook& look = {},
                         const std::string& contentName = "Content");

// The helper that scrolls a row of the list into sight, on the list's window.
ScrollRectEnsureVisible* EnsureVisible(const RowList& list);

}  // namespace Orvyn::UI::PopupParts
