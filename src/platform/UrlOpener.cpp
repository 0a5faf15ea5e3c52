/*
 * Checks web addresses, shortens them for the log and starts the desktop's opener program for
 * them. One process-wide slot holds the current opener; Instance() fills an empty slot with the
 * recording one. DesktopUrlOpener::Open passes an address through IsOpenable and then the openUrls
 * setting before it spawns anything, and remembers the process id so that Collect can reap it
 * later.
 */
#include "platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Log.h"
#include "platform/Settings.h"

extern char** environ;

namespace Engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;
constexpr std::size_t kMaxLogLength = 512;

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

bool IsControlOrBlank(char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as blanks without this
    // cast.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

std::unique_ptr<UrlOpener>& Slot() {
    static std::unique_ptr<UrlOpener> slot;
    return slot;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength)
        return false;
    if (std::any_of(url.begin(), url.end(), IsControlOrBlank))
        return false;
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // A host must follow the scheme.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

std::string UrlOpener::ForLog(std::string_view url) {
    auto cut = url.find_first_of("?#");
    bool hidden = cut != std::string_view::npos;
    // Cuts at the query or fragment or at the length limit, whichever comes first: "host/p?k=1"
    // becomes "host/p?...". A fragment gets the same ending.
    std::string text(url.substr(0, std::min(hidden ? cut : url.size(), kMaxLogLength)));
    for (auto& c : text) {
        if (IsControlOrBlank(c) && c != ' ')
            c = '?';
    }
    if (hidden)
        text += "?...";
    else if (url.size() > kMaxLogLength)
        text += "...";
    return text;
}

UrlOpener& UrlOpener::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<RecordingUrlOpener>();
    return *slot;
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    // The previous opener is destroyed here, so references from Instance() must not be kept across
    // Install or Reset.
    Slot() = std::move(opener);
}

void UrlOpener::Reset() {
    Slot().reset();
}

// ---- DesktopUrlOpener ----

DesktopUrlOpener::~DesktopUrlOpener() {
    Collect();
}

void DesktopUrlOpener::Collect() {
    std::erase_if(m_children, [](int pid) {
        int status = 0;
        // WNOHANG keeps this from blocking: a running child gives 0 and stays listed. ECHILD means
        // there is no such child left to wait for, so the id is dropped too.
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

bool DesktopUrlOpener::Open(std::string_view url) {
    Collect();
    auto shown = ForLog(url);
    if (!IsOpenable(url)) {
        Log::Error("UrlOpener: refused to open \"" + shown + "\": only http and https addresses are opened");
        return false;
    }
    if (!Settings::GetBool("openUrls", false)) {
        Log::Message("UrlOpener: " + shown + " (not opened: the setting openUrls is off)");
        return false;
    }
    auto program = Settings::GetString("urlOpener", "xdg-open");
    Log::Message("UrlOpener: opening " + shown + " with " + program);

    // A string_view need not end in a null and argv wants writable characters, hence the copy.
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener reads an empty input instead of sharing this program's standard input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted. Success means that
    // the process was created, not that a page was shown.
    int error = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("UrlOpener: could not start " + program + ": " + std::strerror(error));
        return false;
    }
    m_children.push_back(pid);
    return true;
}

// ---- RecordingUrlOpener ----

bool RecordingUrlOpener::Open(std::string_view url) {
    Log::Message("UrlOpener: asked to open " + ForLog(url));
    // Keeps the full address, while the log line gets the shortened form.
    m_opened.emplace_back(url);
    return true;
}

}  // namespace Engine
