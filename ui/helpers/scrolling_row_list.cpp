/*
 * Builds a vertically scrolling list: a clipping window, a content node laid out in a column, and
 * a ScrollRect joining them. The layout places the rows, the size fitter turns their preferred
 * height into the content's height, and the scroll moves the content within the window.
 * EnsureVisible works on the finished RowList.
 */
#include "ui/helpers/scrolling_row_list.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/mask.h"
#include "engine/ui/text_anchor.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/layout/scroll_rect_ensure_visible.h"

namespace Orvyn::UI::PopupParts {

RowList ScrollingRowList(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                         Engine::Vector2 position, Engine::Vector2 size, const RowListLook& look,
                         const std::string& contentName) {
    RowList list;
    list.window = Node(name, parent, anchor, position, size);
    if (look.rectMask) {
        list.window->AddComponent<Engine::RectMask2D>();
        Paint(list.window, look.background);
    } else {
        // The stencil mask clips to the window's own picture.
        Paint(list.window, look.background);
        list.window->AddComponent<Engine::Mask>();
    }
    // For a 600 by 800 window, a content width of 0 gives 600 and a width of 500 stays 500; the
    // starting height is 800 or 0.
    const Engine::Vector2 contentSize{look.contentWidth > 0 ? look.contentWidth : size.x,
                                      look.contentAsTallAsWindow ? size.y : 0.0f};
    list.content = Node(contentName, list.window->transform(), {0.5f, 1}, {0, 0}, contentSize);
    // Pinned by its top edge: the rows grow downwards and the scroll starts at the first.
    RectOf(list.content)->SetPivot({0.5f, 1});
    // Set after the pivot, so that position zero means the content's top edge on the window's top
    // edge.
    RectOf(list.content)->SetAnchoredPosition({0, 0});
    list.layout = list.content->AddComponent<Engine::VerticalLayoutGroup>();
    list.layout->SetSpacing(look.spacing);
    list.layout->SetPadding(look.padding);
    list.layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    list.layout->SetChildControlWidth(false);
    list.layout->SetChildControlHeight(look.controlChildHeight);
    list.layout->SetChildForceExpandWidth(false);
    list.layout->SetChildForceExpandHeight(false);
    // Takes over the content's height, so the scroll range follows the rows.
    list.content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    list.scroll = list.window->AddComponent<Engine::ScrollRect>();
    list.scroll->SetContent(RectOf(list.content));
    list.scroll->SetViewport(RectOf(list.window));
    list.scroll->SetHorizontal(false);
    return list;
}

// Needs a list whose window, content and scroll are filled in; each call adds another component.
ScrollRectEnsureVisible* EnsureVisible(const RowList& list) {
    auto* ensure = list.window->AddComponent<ScrollRectEnsureVisible>();
    ensure->_sr = list.scroll;
    ensure->_viewportTransform = RectOf(list.window);
    ensure->_content = RectOf(list.content);
    return ensure;
}

}  // namespace Orvyn::UI::PopupParts
