#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/IXmlCofig.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

class MenuWorldMap;
class MapPopList;
class MonsterPropertyDef;
namespace Engine::UI {
class Label;
class Sprite;
class Table;
}  // namespace Engine::UI

// The current-map tab of the map window: the map's picture scaled so that world positions can be
// placed on it, markers for the player, NPCs, monster spawns and portals, the auto-walk path, and
// the three target lists. A tap on the picture walks there. Also switches between the two tabs.
class MapCurrent : public Engine::Behaviour {
public:
    static constexpr int m_TextureWidth = 512;
    static constexpr int m_TextureHeight = 512;
    static constexpr const char* CHOOSE = "ui_common_tab_03";
    static constexpr const char* NOCHOOSE = "ui_common_tab_04";

    struct MapMonster {
        MonsterInfo info;
        const MonsterPropertyDef* def = nullptr;
    };

    void CurrentMapBtnCallBack();
    void WorldMapBtnCallBack();
    void SetTagle(Engine::SceneObject* sender);
    void Init();
    // World position to a position on the picture (relative to its centre).
    Engine::Vector2 GetMapPoint(float x, float y, float z) const;
    Engine::Vector2 GetMapPoint(Engine::Vector3 v) const { return GetMapPoint(v.x, v.y, v.z); }
    // The inverse for a screen point (pixels) over the picture: the world point tapped (height 0).
    Engine::Vector3 ScreenToWorld(Engine::Vector2 p);
    void setFilterItemMap();
    void OnTouch(Engine::Vector2 p);
    void SetDrawPath(Engine::Vector3 position);
    void Ref(bool show);
    void SetTargetFlag(Engine::Vector3 position);
    void DrawPath();
    void OnItemClick(int kind, int id);
    void OnClickMenuItem(int index);
    void OnClickCloseMenuItem(int index);
    void Close();

    // Layout references.
    Engine::Ref<Engine::SceneObject> mMapObj;
    Engine::Ref<Engine::Transform> mMainFlag;
    Engine::Ref<Engine::Transform> mMainFlagQua;
    Engine::Ref<Engine::UI::Label> mMainFlagpos;
    Engine::Ref<Engine::Transform> mTargetFlag;
    Engine::Ref<Engine::UI::Label> mTargetFlaggpos;
    Engine::Ref<Engine::Transform> mMonsterFlag;
    Engine::Ref<Engine::SceneObject> CurrentMapBtn;
    Engine::Ref<Engine::SceneObject> WorldMapBtn;
    Engine::Ref<Engine::SceneObject> CurrentMapObj;
    Engine::Ref<Engine::SceneObject> WorldMapObj;
    Engine::Ref<Engine::UI::Label> CurrentMapName;
    std::vector<Engine::Ref<Engine::SceneObject>> MenuObj;
    std::vector<Engine::Ref<MenuWorldMap>> MenuLists2;
    Engine::Ref<Engine::UI::Table> m_Table;
    // The drop-down of the map's exits, one per destination; a pick walks there without a fight.
    Engine::Ref<MapPopList> m_popList;
    std::vector<Engine::Ref<Engine::Transform>> m_NpcFlag;
    std::vector<Engine::Ref<Engine::Transform>> m_MonsterFlag;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_BossFlag;
    std::vector<Engine::Ref<Engine::Transform>> m_SpeBossFlag;
    std::vector<Engine::Ref<Engine::Transform>> m_TransFlag;

    // State.
    std::vector<Engine::Ref<Engine::UI::Label>> m_BossFlaglab;
    std::vector<Engine::Ref<Engine::UI::Label>> m_BossFlaglevel;
    // The boss markers (found by class name: the markers are the boss feature's).
    std::vector<Engine::Ref<Engine::Component>> m_BossDeath;
    std::vector<Engine::Ref<Engine::Transform>> pathList;
    Engine::Ref<Engine::Transform> tplayer;
    int mapID = 0;
    int realWidth = 0;
    int realHeight = 0;
    int mapTextureWidth = 0;
    int mapTextureHeight = 0;
    float mapScaleWhidt = 1;
    float mapScaleHight = 1;
    float realScale = 1;
    Engine::Vector3 HalfMap{};
    Engine::Vector2 LeftBottom{};
    bool bIsDrawPath = false;
    int SpeNpcId = 0;
    Engine::Vector3 SpeNpcPos{};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetHeaderClick(int index, bool open);
    void PlaceMarkerNames();
    bool m_subscribed = false;
};
