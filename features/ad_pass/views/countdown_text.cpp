/*
 * Turns a number of seconds into the two largest useful units and writes them to a label. The
 * characters are built in a buffer on the caller's stack and compared with the label before a
 * string is made.
 */
#include "features/ad_pass/views/countdown_text.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/time/time_span.h"
#include "engine/ui/text.h"

namespace Orvyn::Feature::AdPass {

namespace {

// Room for the largest pair: days of a 32-bit count and hours.
using Buffer = std::array<char, 32>;

// When the number does not fit, to_chars returns end, so the unit is skipped and nothing is
// written past the buffer.
char* Append(char* at, char* end, int number, char unit) {
    at = std::to_chars(at, end, number).ptr;
    if (at != end) *at++ = unit;
    return at;
}

// The returned view points into buffer, which must outlive it. 93784 seconds (1 day, 2 hours, 3
// minutes, 4 seconds) gives "1d 2h"; the smaller units are dropped, not rounded. 3600 gives "1h
// 0m", and zero or less gives "0s".
std::string_view Compose(Buffer& buffer, double remainingSeconds) {
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(remainingSeconds > 0 ? remainingSeconds : 0);
    char* at = buffer.data();
    char* const end = buffer.data() + buffer.size();
    const auto pair = [&](int first, char firstUnit, int second, char secondUnit) {
        at = Append(at, end, first, firstUnit);
        if (at != end) *at++ = ' ';
        at = Append(at, end, second, secondUnit);
    };
    if (span.Days() >= 1) {
        pair(span.Days(), 'd', span.Hours(), 'h');
    } else if (span.Hours() >= 1) {
        pair(span.Hours(), 'h', span.Minutes(), 'm');
    } else if (span.Minutes() >= 1) {
        pair(span.Minutes(), 'm', span.Seconds(), 's');
    } else {
        at = Append(at, end, span.Seconds(), 's');
    }
    return {buffer.data(), static_cast<std::size_t>(at - buffer.data())};
}

}  // namespace

void WriteCountdown(Engine::Text* label, double remainingSeconds) {
    if (!label) return;
    Buffer buffer;
    const std::string_view text = Compose(buffer, remainingSeconds);
    // Above an hour the text changes once a minute, so most ticks end here.
    if (label->text() == text) return;
    // Short enough for the string's own storage.
    label->SetText(std::string(text));
}

}  // namespace Orvyn::Feature::AdPass
