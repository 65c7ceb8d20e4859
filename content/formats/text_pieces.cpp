/*
 * Cuts and trims text as views into the caller's characters, without copying, so the pieces are
 * valid only as long as that text lives.
 */
#include "content/formats/text_pieces.h"

#include "engine/culture/culture.h"

namespace Orvyn::CoreGame::TextPieces {

namespace {
// The range from '\t' to '\r' is the codes 9 to 13, tested without asking the locale.
bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // A text with n separators gives n + 1 pieces: an empty text gives one empty piece, and "a#"
    // gives "a" and an empty one.
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::optional<std::int32_t> ParseInt(std::string_view text) { return Engine::Culture::ParseInt32(text); }

}  // namespace Orvyn::CoreGame::TextPieces
