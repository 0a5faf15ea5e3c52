#pragma once

#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "world/scene/SceneHelper.h"

namespace Engine::UI {
class Label;
}

// The main view's minimap panel: the map's name, the player's coordinates, the safe-area flag and
// the line the player is on, with the line list to switch lines and the button to the map window.
class MinMap : public Engine::Behaviour {
public:
    static constexpr float kRefresh = 0.5f;

    void InitMinMap(int mapID, std::string name);
    void ChangeMapFlag(bool state);
    void MinMapRefresh();
    void InitLine(int line);
    // Buttons for lines 1..line in rows of three; made once, then only shown and hidden.
    void SetLine(int line);
    void OpenLineCallBack(Engine::SceneObject* sender);
    void ChangeLineCallBack(Engine::SceneObject* sender);
    void BackCallBack(Engine::SceneObject* sender);
    void ShowMapUI();

    // The line state moved (an answer about the lines, a line taken): the shown panel reads the
    // current line, and an open list is built again from what is now known.
    static void LinesChanged();

    // The hint a map kind shows instead of the line list (on opening, on choosing); 0 when lines
    // are allowed.
    static int LineRefusal(Map_Type type, bool choosing);

    Engine::Ref<Engine::UI::Label> m_mapname;
    Engine::Ref<Engine::UI::Label> m_pos;
    Engine::Ref<Engine::UI::Label> m_mapflag;
    Engine::Ref<Engine::UI::Label> m_xianValue;
    Engine::Ref<Engine::Transform> tplayer;
    Engine::Ref<Engine::SceneObject> m_pre;
    Engine::Ref<Engine::SceneObject> m_grid;
    // Clickable parts wired when the panel starts: the line label, the collapse button, the map.
    Engine::Ref<Engine::SceneObject> m_lineButton;
    Engine::Ref<Engine::SceneObject> m_backButton;
    Engine::Ref<Engine::SceneObject> m_mapButton;
    float m_SpaceX = 140;
    float m_SpaceY = 80;
    Engine::Vector3 m_startPos{};
    std::vector<Engine::Ref<Engine::SceneObject>> m_PreList;
    bool b = true;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // The one place that starts a line change.
    static void StartLineChange();
    static Engine::Ref<MinMap>& Shown();
    TimeTaskManager::TaskPtr m_refresh;
    bool m_subscribed = false;
    int m_backFinished = -1;
    // The map's face (its picture, name, place, flag and line), put away once folded off the
    // screen and shown again as it slides back.
    void ShowFace(bool shown);
};

// The minimap's side buttons: other players shown or not, the leaderboard, the settings.
class MiniMapOtherFunction : public Engine::Behaviour {
public:
    void SeeButton();
    void LeaderBoard();
    void SetButton();
};
