#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Tells the next start that the last run on a data folder ended cleanly, so that it need not
// walk the whole folder for what interrupted writes left (Files::RemoveStaleTemporaries).
//
// The mark alone could not tell that: an older version knows no mark, and one run on the
// folder after a clean end of this one and killed mid-batch would leave a journal beside a
// mark that still looks whole. So the mark holds a random token, which the clean end writes
// as the log's last line, and the log's size after it. Every run of the game, of any
// version, starts its log anew (the last one kept aside) before its first save, so a run in
// between leaves a log that no longer ends with the token at that size; a copy of the folder
// taken whole keeps both and needs no sweep.
class CleanEndMark {
public:
    static constexpr const char* kFileName = "merge-zelkin.clean-end";
    static constexpr const char* kLogFileName = "merge-zelkin.log";

    // A token no other run picks.
    static std::string NewToken();
    // The log's last line of a clean end, which ends with the token.
    static std::string EndLine(const std::string& token);
    // Once the log holds EndLine(token) as its last line and is closed: the mark, naming the
    // token and the log's size. False (logged) when it cannot be written; the next start
    // then sweeps.
    static bool Write(const std::filesystem::path& folder, const std::string& token);
    // A clean end's last steps, once every write of the run is on the disk: EndLine with a
    // new token as the log's last line, the log file closed, then the mark. False (logged)
    // when the mark could not be written.
    static bool EndCleanly(const std::filesystem::path& folder);
    // At a start, before anything is written to the folder: reads the mark and deletes it
    // (durably before the run's first batch, so a batch cut short by a power loss is never
    // taken for a clean end), then
    // true only when it was there and the folder's log still ends with its token at its
    // size. No mark gives false quietly; an unreadable or corrupt one, one warning line.
    static bool Take(const std::filesystem::path& folder);
};

}  // namespace Engine
