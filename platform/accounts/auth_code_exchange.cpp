/*
 * Keeps an in-memory table from provider and code to the subject that code stands for. Issue adds
 * an entry and Redeem removes it, so a second Redeem of the same code finds nothing. One mutex
 * guards both the table and the random device.
 */
#include "platform/accounts/auth_code_exchange.h"

#include <map>
#include <mutex>
#include <random>
#include <utility>

namespace Platform {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, std::string> subjects;  // (provider, code) -> subject
    std::random_device device;
};

Registry& R() {
    static Registry registry;
    return registry;
}

std::string RandomCode(std::random_device& device) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Both bounds are inclusive and sizeof counts the closing NUL: 63 - 2 = 61, the index of the
    // last of 62 characters.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
    std::string code = "4/";
    for (int i = 0; i < 40; ++i) code += kAlphabet[pick(device)];
    return code;
}

}  // namespace

std::string AuthCodeExchange::Issue(std::string_view provider, std::string_view subjectId) {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    std::string code;
    // A code still outstanding for this provider is drawn again, as storing it would overwrite the
    // other subject.
    do {
        code = RandomCode(r.device);
    } while (r.subjects.count({std::string(provider), code}) != 0);
    r.subjects[{std::string(provider), code}] = std::string(subjectId);
    return code;
}

std::optional<std::string> AuthCodeExchange::Redeem(std::string_view provider, std::string_view code) {
    if (code.empty()) return std::nullopt;
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.subjects.find({std::string(provider), std::string(code)});
    if (it == r.subjects.end()) return std::nullopt;
    // Moved out first, because erase destroys the entry.
    std::string subject = std::move(it->second);
    r.subjects.erase(it);
    return subject;
}

void AuthCodeExchange::Clear() {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    r.subjects.clear();
}

}  // namespace Platform
