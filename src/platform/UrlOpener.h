#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The platform's "open this address" (a browser, the store's page).
//
// Instance() answers the installed opener (a DesktopUrlOpener in the program). Until one is
// installed it is a RecordingUrlOpener, which opens nothing. Main thread only.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when the address was handed on.
    virtual bool Open(std::string_view url) = 0;

    // Only web addresses are handed to the desktop: an address is outside input (server
    // records, announcements), and other schemes can start programs or read local files.
    static bool IsOpenable(std::string_view url);
    // The address as it may appear in the log: without its query and fragment, which can
    // carry session tokens.
    static std::string ForLog(std::string_view url);

    static UrlOpener& Instance();
    static void Install(std::unique_ptr<UrlOpener> opener);
    static void Reset();
};

// Logs the address and, when the setting "openUrls" is on (default off), hands it to the
// desktop's opener (setting "urlOpener", default "xdg-open") as its one argument, without a
// shell. Finished opener processes are collected at the next Open and when the opener goes.
class DesktopUrlOpener : public UrlOpener {
public:
    ~DesktopUrlOpener() override;
    bool Open(std::string_view url) override;

private:
    void Collect();
    std::vector<int> m_children;
};

// Records what was asked and opens nothing.
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return m_opened; }
    void Clear() { m_opened.clear(); }

private:
    std::vector<std::string> m_opened;
};

}  // namespace Engine
