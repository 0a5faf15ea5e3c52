/*
 * Looks up the widgets that the in-map guild ranking panels share and returns them in one struct,
 * from which KeepGuildMapPanelParts fills a window's fields.
 */
#include "guild/GuildPanelRows.h"

#include "helpers/UICommonMethod.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

using UICommon::UICommonMethod;

GuildMapPanelParts FindGuildMapPanelParts(Engine::SceneObject* root, const std::string& rootPath) {
    // Joins the panel's root and a path below it: "par/trans" and "top/ruleBtn" give
    // "par/trans/top/ruleBtn". The reference capture is fine because the lambda is not used after
    // this call ends.
    const auto at = [&rootPath](const char* path) { return rootPath + "/" + path; };
    GuildMapPanelParts parts;
    // The path strings must match the node names in the layout, which here differ from the field
    // name: guideBtn against guildBtn.
    parts.guildBtn = UICommonMethod::FindGameObject(root, at("top/guideBtn"));
    parts.guildBtnSprite =
        UICommonMethod::FindComponent<Engine::UI::Sprite>(root, at("top/guideBtn/btnSprite"));
    parts.persionBtn = UICommonMethod::FindGameObject(root, at("top/persionBtn"));
    parts.persionBtnSprite =
        UICommonMethod::FindComponent<Engine::UI::Sprite>(root, at("top/persionBtn/btnSprite"));
    parts.ruleBtn = UICommonMethod::FindGameObject(root, at("top/ruleBtn"));
    parts.scroll = UICommonMethod::FindComponent<Engine::UI::ScrollView>(root, at("infoPanel"));
    parts.grid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, at("infoPanel/Grid"));
    parts.playerInfoPrefab = UICommonMethod::FindGameObject(root, at("playerInfo"));
    parts.rulePanel = UICommonMethod::FindGameObject(root, at("rulePanel"));
    parts.ruleLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, at("rulePanel/Label"));
    parts.timeLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, at("timeLabel"));
    return parts;
}
