#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/text_layout.h"

// Reading a frame's draw list in layout and tap tests: where things are drawn and what of a text
// the painter shows.
namespace TestDrawn {

// Every command of the named object whose box has its centre inside `within`.
inline std::vector<const Engine::DrawCommand*> All(const Engine::DrawList& list, std::string_view name,
                                                   const Engine::Rect& within) {
    std::vector<const Engine::DrawCommand*> found;
    for (const Engine::DrawCommand& command : list.commands) {
        const Engine::Rect& r = command.rect;
        if (command.name == name && within.Contains(Engine::Vector2(r.x + r.width / 2, r.y + r.height / 2))) found.push_back(&command);
    }
    return found;
}

// The one command of the named object inside `within`; fails the test when there is none.
inline const Engine::DrawCommand& One(const Engine::DrawList& list, std::string_view name, const Engine::Rect& within) {
    const auto found = All(list, name, within);
    if (found.empty()) {
        ADD_FAILURE() << "nothing named " << name << " is drawn there";
        static const Engine::DrawCommand none;
        return none;
    }
    return *found.front();
}

// The screen point (bottom-left origin, as input takes it) at the centre of the named object's
// first drawing in the frame about to be shown; nullopt when it is not drawn.
inline std::optional<Engine::Vector2> DrawnCentreOf(std::string_view name) {
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    for (const Engine::DrawCommand& command : frame.commands)
        if (command.name == name)
            return Engine::Vector2(command.rect.center().x, static_cast<float>(frame.height) - command.rect.center().y);
    return std::nullopt;
}

inline bool Drawn(std::string_view name) { return DrawnCentreOf(name).has_value(); }

inline bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

inline bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}

// The characters of a text command that the painter lays out in its box with the real
// glyph widths, spaces and line breaks left out: a word cut at the box's edge loses its
// last letters here.
inline std::string Shown(const Engine::DrawCommand& command) {
    std::string shown;
    for (const Engine::TextSegment& segment :
         Engine::TextLayout::Layout(command.runs, Engine::TextLayout::BoxOf(command), Engine::TextLayout::FontMeasure(command.font)))
        for (char c : segment.text)
            if (c != ' ' && c != '\n') shown += c;
    return shown;
}

inline std::string WithoutSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

// The whole text is shown, not only its first letters.
inline ::testing::AssertionResult ShownWhole(const Engine::DrawCommand& command) {
    const std::string shown = Shown(command), whole = WithoutSpaces(command.text);
    if (shown == whole) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << command.text << "\" of " << command.name << " shows as \"" << shown
                                         << "\" in a box " << command.rect.width << " wide";
}

// The drawings of this frame that have no picture and show as a tile lettered with their
// sprite's initials ("HO" for a hand), as "object (sprite)"; of the named objects only, when
// any are named. A player meets none of them on a shipped screen.
inline std::vector<std::string> LetteredTiles(const std::vector<std::string>& among = {}) {
    std::vector<std::string> tiles;
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    for (const Engine::DrawCommand& command : frame.commands)
        if (command.texture.kind == Engine::DrawTexture::Kind::Placeholder &&
            (among.empty() || std::find(among.begin(), among.end(), command.name) != among.end()))
            tiles.push_back(command.name + " (" + command.texture.name + ")");
    return tiles;
}

}  // namespace TestDrawn
