#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace celvo {

// The ordinary user that tests drop to when they run as root (nobody), or the test process's own
// user when it is not root.
uid_t OrdinaryUid();
gid_t OrdinaryGid();
bool IsRoot();

struct ChildRun {
    bool ran = false; // false: the child could not become the ordinary user (see `text`)
    std::string text; // what `body` returned, or why it did not run
};

// Runs `body` in a forked child and brings back the text it returns, so a test can run code as
// another user, or under limits such as a file size limit, without touching the test process.
// With `asOrdinaryUser` the child first becomes OrdinaryUid() / OrdinaryGid().
ChildRun RunInChild(bool asOrdinaryUser, const std::function<std::string()>& body);

// Writes all of `text` to the descriptor, again after an interrupted write; stops at an error.
void WriteAllTo(int fd, const std::string& text);

} // namespace celvo
