// The embedded cloud's account store as a crash or a hand edit may leave it: any bytes as a
// player file (first byte even) or as "index.json" (odd). A file that does not read is moved
// aside; an account that reads, saved and loaded again by its id, is the same account, and an
// index that reads, saved and loaded again, is the same index.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/cloud/cloud_account_store.h"

using FuzzSupport::Require;
using Platform::CloudAccount;
using Platform::CloudAccountStore;
using Platform::CloudIndex;

namespace {

bool SameIndex(const CloudIndex& a, const CloudIndex& b) {
    return a.customIds == b.customIds && a.gameServices == b.gameServices && a.social == b.social &&
           a.entities == b.entities;
}

bool SameAccount(const CloudAccount& a, const CloudAccount& b) {
    if (a.playerId != b.playerId || a.titleEntityId != b.titleEntityId || a.created != b.created ||
        a.lastLogin != b.lastLogin || a.displayName != b.displayName || a.customId != b.customId ||
        a.gameServicesId != b.gameServicesId || a.socialId != b.socialId || a.dataVersion != b.dataVersion ||
        a.profileVersion != b.profileVersion || a.userData.size() != b.userData.size() ||
        a.objects.size() != b.objects.size())
        return false;
    for (const auto& [name, text] : a.objects) {
        const auto it = b.objects.find(name);
        if (it == b.objects.end() || it->second != text) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    const CloudAccountStore store(FuzzSupport::FreshDataFolder() / "cloud");
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    if (data[0] % 2 == 1) {
        FuzzSupport::WriteFile(store.Folder() / "index.json", text);
        const CloudIndex index = store.LoadIndex();
        Require(store.SaveIndex(index));
        Require(SameIndex(store.LoadIndex(), index));
        return 0;
    }

    FuzzSupport::WriteFile(store.Folder() / "players" / "0000000000000000.json", text);
    const auto account = store.FindByIdentity([](const CloudAccount&) { return true; });
    if (!account) {
        Require(!Engine::Files::Exists(store.Folder() / "players" / "0000000000000000.json"));
        return 0;
    }
    if (account->playerId.empty()) return 0;
    Require(store.Save(*account));
    const auto again = store.Load(account->playerId);
    Require(again.has_value() && SameAccount(*again, *account));
    // The index rebuilt from the player files finds the account by its title entity.
    const CloudIndex index = store.LoadIndex();
    if (!account->titleEntityId.empty()) Require(index.entities.count(account->titleEntityId) == 1);
    return 0;
}
