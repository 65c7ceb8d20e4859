/*
 * Keeps one process-wide table of folder shares, keyed by folder name, which static initialisers
 * fill before the walks read it. The readers hand out pointers into that table, narrowed on
 * request to the running program's top folder. The declaration check works only on the lists
 * passed to it.
 */
#include "support/shipped_game/walk_lists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>

namespace ShippedGame {

namespace {

// Declared from the initialisers of the folders' files, in whatever order they run.
std::map<std::string, FolderWalks>& Shares() {
    // Built on the first call, so a Declare from another file's initialiser never meets an
    // unconstructed map.
    static std::map<std::string, FolderWalks> shares;
    return shares;
}

// The top folder the running program covers, from its file name: "board_tests" covers board.
std::string ProgramFolder() {
    std::error_code ec;
    const std::string name = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
    const std::string suffix = "_tests";
    if (ec || !name.ends_with(suffix)) return {};
    return name.substr(0, name.size() - suffix.size());
}

}  // namespace

bool Declare(FolderWalks walks) {
    // Copied first, since argument order is unspecified and the move could empty walks.folder
    // before it is read as the key. A second share for the same folder replaces the first.
    std::string folder = walks.folder;
    Shares().insert_or_assign(std::move(folder), std::move(walks));
    return true;
}

std::vector<const FolderWalks*> Declared() {
    std::vector<const FolderWalks*> all;
    // Map nodes stay put, so these pointers survive later declarations.
    for (const auto& [folder, walks] : Shares()) all.push_back(&walks);
    return all;
}

std::vector<const FolderWalks*> DeclaredForThisProgram() {
    const std::string own = ProgramFolder();
    std::vector<const FolderWalks*> mine;
    for (const FolderWalks* walks : Declared())
        if (TopFolder(walks->folder) == own) mine.push_back(walks);
    return mine;
}

std::vector<std::string> WronglyDeclared(const std::vector<std::string>& held, const Declarations& declared) {
    std::map<std::string, std::vector<std::string>, std::less<>> declarers;
    // A name listed twice by one folder also counts as two declarers.
    for (const auto& [folder, names] : declared)
        for (const std::string& name : names) declarers[name].push_back(folder);
    std::vector<std::string> wrong;
    for (const std::string& name : held) {
        const auto found = declarers.find(name);
        if (found == declarers.end())
            wrong.push_back(name + ": no folder declares it");
        else if (found->second.size() > 1)
            wrong.push_back(name + ": declared by " + found->second.front() + " and " + found->second.back());
    }
    for (const auto& [name, folders] : declarers)
        if (std::find(held.begin(), held.end(), name) == held.end())
            wrong.push_back(name + " (" + folders.front() + "): declared, but not there");
    return wrong;
}

std::string_view TopFolder(std::string_view folder) { return folder.substr(0, folder.find('/')); }

std::string TestNameOf(std::string_view text) {
    std::string name(text);
    // "gameflow/mail" becomes "gameflow_mail"; the cast keeps negative chars out of isalnum, where
    // they are undefined.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace ShippedGame
