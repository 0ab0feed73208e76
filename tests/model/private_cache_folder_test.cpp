#include "model/private_cache_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace celvo;

namespace {

void SetOrUnset(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

} // namespace

// Where journals are looked for, in order: $XDG_CACHE_HOME, the home that $HOME names (the
// account's only when $HOME names none, as desktop programs take it), then /var/tmp.
TEST(PrivateCacheFolder, CandidatesFollowTheEnvironmentThenTheAccount) {
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    const std::string accountCache = std::string(account->pw_dir) + "/.cache/celvo";
    const std::string spare = "/var/tmp/celvo-" + std::to_string(::geteuid());
    struct Case {
        std::optional<std::string> xdg, home;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"/x", "/h", {"/x/celvo", "/h/.cache/celvo", spare}},
        {std::nullopt, "/h", {"/h/.cache/celvo", spare}},
        {std::nullopt, std::nullopt, {accountCache, spare}},
        {"relative", "also/relative", {accountCache, spare}},
    };
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::optional<std::string> xdgBefore =
        savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
    const std::optional<std::string> homeBefore =
        savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
    for (const Case& c : cases) {
        SetOrUnset("XDG_CACHE_HOME", c.xdg);
        SetOrUnset("HOME", c.home);
        EXPECT_EQ(CacheFolderCandidates(), c.expected)
            << c.xdg.value_or("-") << " " << c.home.value_or("-");
    }
    SetOrUnset("XDG_CACHE_HOME", xdgBefore);
    SetOrUnset("HOME", homeBefore);
}
