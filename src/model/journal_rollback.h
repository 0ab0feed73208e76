#pragma once

#include "model/file_calls.h"
#include "model/notice.h"

#include <string>
#include <sys/stat.h>
#include <vector>

namespace celvo {

// What a journal left by a killed save in place comes to once settled.
enum class JournalOutcome : std::uint8_t {
    None,       // there was none, or it is another file's, or a living save holds it
    Removed,    // incomplete (the file was never touched) or its save had finished: removed
    RolledBack, // the file had neither content: the old one is back, synced, and the journal gone
    Kept        // it could not be settled now (the file cannot be written, the journal is damaged)
};

// Settles the journal `name` in the open cache folder `folder` for the file whose stat is `file`,
// open for reading as `reader` and, when it may be written, for writing as `writer` (else -1).
// The caller holds the file's save lock.
JournalOutcome SettleJournal(const IFileCalls& calls, int folder, const std::string& name,
                             const struct stat& file, int reader, int writer);

// Before `path` is read: a journal of a save of that file that was killed after it had touched
// the file is rolled back (waiting for the lock while a living save holds it), one that was
// not completed is removed. Gives RolledBack with `told` (when given) set to a SaveRolledBack
// notice naming `path`; journals of other users and of files that are gone are never touched.
JournalOutcome RollBackInterruptedSave(const std::string& path, Notice* told = nullptr);
JournalOutcome RollBackInterruptedSave(const std::string& path, Notice* told,
                                       const IFileCalls& calls);

// At start-up: every journal in the user's cache folders that no living save holds, settled as
// above; one SaveRolledBack notice for each file whose old content was put back.
std::vector<Notice> RollBackInterruptedSaves();
std::vector<Notice> RollBackInterruptedSaves(const IFileCalls& calls);

} // namespace celvo
