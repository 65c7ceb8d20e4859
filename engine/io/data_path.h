#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// The persistent data folder: where saves, preferences and every other file the game keeps
// live. Safe to call from worker threads.
struct DataPath {
    // The override when one is set (command line, tests), otherwise Default(), as its real
    // path (links and ".." resolved) once it exists. The folder is created the first time it
    // is handed out, and what interrupted writes left in it is settled then, before anything
    // reads a record there, unless a running copy of the game holds the folder's lock: the
    // clean-end mark is taken (CleanEndMark::Take) and, unless it matched, every folder below
    // is swept (Files::RemoveStaleTemporaries).
    static std::filesystem::path Persistent();
    // The game's start: the folder as Persistent() hands it out, created, but not settled, so
    // that the start takes the folder's lock first and a copy refused it leaves the folder
    // (its clean-end mark among it) untouched. SettleHeld, under that lock, settles it.
    static std::filesystem::path Unsettled();
    // Settles the folder Unsettled() gave, which this process's DataFolderLock now holds; a
    // folder already settled, or another one, is left as it is.
    static void SettleHeld(const std::filesystem::path& folder);
    // Sets the override (made absolute, so a later change of the working folder does not
    // move it); the empty path removes it.
    static void SetPersistent(std::filesystem::path path);
    // Counts the SetPersistent calls: a file kept open in the data folder is opened again when
    // it changed, even where a new folder has an old one's name.
    static unsigned long long Generation();
    // The current override, if any.
    static std::optional<std::filesystem::path> Override();
    // A folder beside the data folder, named after it with the suffix ("merge-zelkin.store"):
    // what a platform service keeps for the device rather than for the player's saves, so that
    // deleting the data folder leaves it. Not created here.
    static std::filesystem::path Beside(std::string_view suffix);
    // "$XDG_DATA_HOME/merge-zelkin", or "$HOME/.local/share/merge-zelkin" when XDG_DATA_HOME
    // is unset, empty or relative (relative values are invalid by the XDG rules).
    static std::filesystem::path Default();

    static constexpr const char* kApplicationFolder = "merge-zelkin";
};

}  // namespace Engine
