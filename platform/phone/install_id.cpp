/*
 * Makes install ids and decides whether a saved text is one. IsWellFormed is strict, so a caller
 * runs Normalised on a text that fails and checks the result again. New takes its digits from the
 * system's random bytes, or from testSource while a ScopedTestSource has set it.
 */
#include "platform/phone/install_id.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "engine/random/random.h"

namespace Platform {

namespace {

constexpr char kDigits[] = "0123456789abcdef";

Engine::RandomSource* testSource = nullptr;

// getrandom blocks only until the kernel's pool is first seeded, early in boot; kernels older
// than it have the same pool as /dev/urandom.
bool FillFromSystem(std::uint8_t* bytes, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        // getrandom may deliver fewer bytes than asked, so each round requests the remainder. An
        // interrupted call is repeated; ENOSYS, meaning the kernel lacks the call, leads to
        // /dev/urandom below.
        ssize_t got = ::getrandom(bytes + filled, size - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno != ENOSYS) {
            Engine::Log::Error(std::string("Phone: the system's random source failed: ") + std::strerror(errno));
            return false;
        }
        break;
    }
    if (filled == size) return true;
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    urandom.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(size));
    // The count is 0 when the file could not be opened, so this check covers that case too.
    if (urandom.gcount() == static_cast<std::streamsize>(size)) return true;
    Engine::Log::Error("Phone: neither getrandom nor /dev/urandom gave random bytes");
    return false;
}

}  // namespace

bool InstallId::IsWellFormed(std::string_view text) {
    if (text.size() != kLength) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string InstallId::Normalised(std::string_view text) {
    // The byte-order mark goes first because it would hide blanks that follow it. Blanks between
    // digits stay, and the later check then refuses the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string id(text);
    for (char& c : id)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return id;
}

std::string InstallId::New() {
    std::string id;
    id.reserve(kLength);
    if (testSource) {
        for (std::size_t i = 0; i < kLength; ++i) id += kDigits[testSource->Range(0, 16)];
        return id;
    }
    std::array<std::uint8_t, kLength / 2> bytes{};
    if (!FillFromSystem(bytes.data(), bytes.size())) return {};
    for (std::uint8_t byte : bytes) {
        // The high half comes first: 0x3C gives "3c", so 16 bytes fill 32 digits.
        id += kDigits[byte >> 4];
        id += kDigits[byte & 0x0F];
    }
    return id;
}

// Remembering the previous source lets nested scopes restore each other in reverse order.
InstallId::ScopedTestSource::ScopedTestSource(Engine::RandomSource& source) : previous_(testSource) {
    testSource = &source;
}

InstallId::ScopedTestSource::~ScopedTestSource() { testSource = previous_; }

}  // namespace Platform
