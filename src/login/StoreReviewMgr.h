#pragma once

#include <map>
#include <optional>
#include <string>

// The store-review switch, taken from the login-server record when the server list is read, and the
// review layout names that replace some windows' own while it is on.
class StoreReviewMgr {
public:
    static int Review() { return review; }
    // Non-zero turns review mode on.
    static void set_Review(int value);
    static void InitUIRes(std::optional<std::map<std::string, std::string>> names) {
        sResName = std::move(names);
    }
    // The table's name for the key; the default when the table lacks it or holds an empty text.
    static std::string GetResName(const std::string& key, const std::string& def);
    // In review mode the review layout of the settings window, else `name`.
    static std::string CheckSystem(const std::string& name);
    static std::string CheckRecentServer(const std::string& name);
    static std::string CheckRole(const std::string& name);
    // The create window loads the review role layout too, unless that is the plain role layout.
    static std::string CheckCreateRole(const std::string& name);
    static std::string CheckLoginUI(const std::string& name);
    // "01_StartGame" to analytics, in review mode only.
    static void TR_RV_StartGame();

    static bool IsInReview;

    // Back to the start values (tests).
    static void ResetStatics();

private:
    static int review;
    static std::optional<std::map<std::string, std::string>> sResName;
};
