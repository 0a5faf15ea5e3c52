#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/StoreReviewSwitch.h"

namespace Engine::UI {
class Atlas;
class Sprite;
}  // namespace Engine::UI

// The store-review switch, taken from the login-server record when the server list is read, and the
// review layout names that replace some windows' own while it is on.
class StoreReviewMgr : public StoreReviewSwitch {
public:
    static int Review() { return review; }
    // Non-zero turns review mode on.
    static void set_Review(int value);
    static void InitUIRes(std::optional<std::map<std::string, std::string>> names) {
        sResName = std::move(names);
    }
    // The table's name for the key; the default when the table lacks it or holds an empty text.
    static std::string GetResName(const std::string& key, const std::string& def);

    // Each answers `name` (the window's own layout) unless review mode is on.
    static std::string CheckRecentServer(const std::string& name);
    static std::string CheckRole(const std::string& name);
    // The create window loads the review role layout too, unless that is the normal role layout.
    static std::string CheckCreateRole(const std::string& name);
    static std::string CheckUIMain(const std::string& name);
    static std::string CheckCharUI(const std::string& name);
    static std::string CheckBagUI(const std::string& name);
    static std::string CheckUIForge(const std::string& name);
    static std::string CheckSystem(const std::string& name);
    static std::string CheckMall(const std::string& name);
    static std::string CheckVip(const std::string& name);
    static std::string CheckLoginUI(const std::string& name);
    // In review mode, with a "skill" entry in the table: the skill icon draws from the review
    // skill atlas, its sprite name followed by that entry.
    static void CheckSkillIcon(Engine::UI::Sprite* icon);
    static constexpr const char* kSkillAtlas = "SkillAtlas";

    // The numbered review events; each reaches analytics only in review mode.
    static void TR_RV_StartGame();
    static void TR_RV_CreateRole();
    static void TR_RV_ChoiceRole();
    static void TR_RV_ClickSetting();
    static void TR_RV_ClickRole();
    static void TR_RV_ClickDuanZao();
    static void TR_RV_ClickBag();
    static void TR_RV_ClickShop();
    static void TR_RV_ClickShopItem();
    static void TR_RV_ClickBuy();
    static void TR_RV_ClickUse();
    static void TR_RV_LevelUp();
    static void TR_RV_TranMap();

    // Back to the start values (tests).
    static void ResetStatics();

private:
    static std::string Check(const std::string& name, const char* key, const char* def);
    static void Event(const char* name);

    static int review;
    static std::optional<std::map<std::string, std::string>> sResName;
    // Loaded on the first review skill icon.
    static std::shared_ptr<const Engine::UI::Atlas> sSkillAtlas;
};
