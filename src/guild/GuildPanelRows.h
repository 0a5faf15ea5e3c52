#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "helpers/GameHelpers.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// The rows of an in-map guild ranking: exactly `count` rows made from the template under
// `parent`, each shown and filled by fill(row, index).
template <class Row, class Fill>
void FillGuildRows(std::vector<Engine::Ref<Row>>& rows, std::size_t count, Row* templ,
                   Engine::Transform* parent, Fill fill) {
    GameHelpers::Constitute(rows, static_cast<int>(count), templ, parent, true);
    for (std::size_t i = 0; i < count && i < rows.size(); ++i)
        if (Row* row = rows[i].Get()) {
            row->sceneObject()->set_active(true);
            fill(*row, i);
        }
}

// The parts that the in-map guild ranking panels share, found under one root of the layout.
struct GuildMapPanelParts {
    Engine::Ref<Engine::SceneObject> guildBtn, persionBtn, ruleBtn, rulePanel, playerInfoPrefab;
    Engine::Ref<Engine::UI::Sprite> guildBtnSprite, persionBtnSprite;
    Engine::Ref<Engine::UI::ScrollView> scroll;
    Engine::Ref<Engine::UI::Grid> grid;
    Engine::Ref<Engine::UI::Label> ruleLabel, timeLabel;
};

// `rootPath` is the panel's root below `root` ("par/trans"); the top bar, the list, the rule
// panel and the time label lie under it.
GuildMapPanelParts FindGuildMapPanelParts(Engine::SceneObject* root, const std::string& rootPath);
// The same parts kept in the fields of the same names of `window` (the guild boss and
// battlefield windows).
template <class Window>
void KeepGuildMapPanelParts(Window& window, const std::string& rootPath) {
    GuildMapPanelParts parts = FindGuildMapPanelParts(window.sceneObject(), rootPath);
    window.m_guildBtn = parts.guildBtn;
    window.m_guildBtnSprite = parts.guildBtnSprite;
    window.m_persionBtn = parts.persionBtn;
    window.m_persionBtnSprite = parts.persionBtnSprite;
    window.m_ruleBtn = parts.ruleBtn;
    window.m_scroll = parts.scroll;
    window.m_grid = parts.grid;
    window.m_playerInfoPrefab = parts.playerInfoPrefab;
    window.m_rulePanel = parts.rulePanel;
    window.m_ruleLabel = parts.ruleLabel;
    window.m_timeLabel = parts.timeLabel;
}
