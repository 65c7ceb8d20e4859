/*
 * Turns marked-up text into runs of equal look. Parse scans for "<" and ">", keeps the current
 * style in a local variable and pushes the style it replaces on a stack at each opening tag, so a
 * matching closing tag brings it back. Whatever is refused as a tag goes through Append as plain
 * text. Tags still open at the end need no closing: their style simply lasts to the end of the
 * text. Strip joins the text of the same runs, so it agrees with Parse on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <optional>

namespace Engine {

namespace {

enum class Tag { Bold, Italic, Size, Colour };

struct Style {
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

// An opened tag with the style in force before it, which its closing tag restores whole.
struct Open {
    Tag tag;
    Style before;
};

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\''))) return v.substr(1, v.size() - 2);
    return v;
}

std::optional<int> ParseSize(std::string_view v) {
    v = Unquote(v);
    // Four digits at most keep n at 9999 or below, so the sum below cannot overflow. A size of 0
    // is refused as well, since 0 in a run stands for the text's own size.
    if (v.empty() || v.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n > 0 ? std::optional<int>(n) : std::nullopt;
}

// Applies an opening tag to the style; false when it is not one.
bool OpenTag(std::string_view body, Style& style, Tag& tag) {
    if (body == "b") {
        style.bold = true;
        tag = Tag::Bold;
        return true;
    }
    if (body == "i") {
        style.italic = true;
        tag = Tag::Italic;
        return true;
    }
    if (body.substr(0, 5) == "size=") {
        auto n = ParseSize(body.substr(5));
        if (!n) return false;
        style.size = *n;
        tag = Tag::Size;
        return true;
    }
    if (body.substr(0, 6) == "color=") {
        Color c;
        if (!ColorUtility::TryParseHtmlString(Unquote(body.substr(6)), c)) return false;
        style.color = c;
        tag = Tag::Colour;
        return true;
    }
    return false;
}

std::optional<Tag> CloseTag(std::string_view body) {
    if (body == "/b") return Tag::Bold;
    if (body == "/i") return Tag::Italic;
    if (body == "/size") return Tag::Size;
    if (body == "/color") return Tag::Colour;
    return std::nullopt;
}

// Extends the last run when the look is the same, so a "<" that stays as text does not split the
// run around it.
void Append(std::vector<RichTextRun>& runs, std::string_view text, const Style& s) {
    if (text.empty()) return;
    if (!runs.empty()) {
        RichTextRun& last = runs.back();
        if (last.color == s.color && last.bold == s.bold && last.italic == s.italic && last.size == s.size) {
            last.text.append(text);
            return;
        }
    }
    runs.push_back({std::string(text), s.color, s.bold, s.italic, s.size});
}

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text, const Color& baseColor) {
    std::vector<RichTextRun> runs;
    std::vector<Open> stack;
    Style style;
    style.color = baseColor;
    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            Append(runs, text.substr(i), style);
            break;
        }
        Append(runs, text.substr(i, lt - i), style);
        const size_t gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos) {
            Append(runs, text.substr(lt), style);
            break;
        }
        const std::string_view body = text.substr(lt + 1, gt - lt - 1);
        // OpenTag writes to a copy, so style still holds the look to save on the stack.
        Style next = style;
        Tag tag;
        if (auto closing = CloseTag(body); closing && !stack.empty() && stack.back().tag == *closing) {
            style = stack.back().before;
            stack.pop_back();
        } else if (!closing && OpenTag(body, next, tag)) {
            stack.push_back({tag, style});
            style = next;
        } else {
            // Not markup: the "<" shows and the rest is read as text again.
            Append(runs, "<", style);
            // Only the "<" is consumed, so a real tag further on is still found. In "a < b
            // <i>c</i>" the first body is " b <i", which is no tag; reading on after the first "<"
            // then meets "<i>" as usual.
            i = lt + 1;
            continue;
        }
        i = gt + 1;
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const RichTextRun& run : Parse(text, Color::white())) plain += run.text;
    return plain;
}

}  // namespace Engine
