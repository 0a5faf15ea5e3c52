#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

class MapiconConfigureDef;
class MapDef;
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// One icon of the world map: a map's name, its entry limit coloured by whether the player meets it,
// and a teleport there after a confirmation.
class MapMaxVantle : public Engine::Behaviour {
public:
    static constexpr int kNpcIcon = 8;
    static constexpr int kIconNpc = 101512;
    inline static const Engine::Color kMet{0, 58 / 255.f, 23 / 255.f, 1};
    inline static const Engine::Color kNotMet{72 / 255.f, 0, 31 / 255.f, 1};

    // Sets the icon up from map-icon row id.
    void set(int id);
    void UpdateLabelColor();
    // The icon's click: the checks, then the confirmation.
    void SendMapMsg();
    void CanFly();
    void FlyToNpc();
    // Offers the mall 0.2 s later.
    Engine::Routine Open();

    int TargetMapID = -1;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::UI::Label> m_name;
    std::string ok;
    std::string c;
    int m_id = 0;
    Engine::Vector3 m_pos{};
    std::string m_limitLabel;
    // The limit label's outline colour.
    Engine::Color m_limitOutline = kMet;
    const MapiconConfigureDef* mapiconConfigureDef = nullptr;
    const MapDef* mapDef = nullptr;

protected:
    void OnCreate() override;

private:
    void Fly(int useType, int useId);
};

// The world-map tab: one icon per row of the map-icon table, copied from the first.
class WorldMap : public Engine::Behaviour {
public:
    void InitList();

    std::vector<Engine::Ref<MapMaxVantle>> m_List;
    Engine::Ref<Engine::Transform> m_root;

protected:
    void OnCreate() override;
    void OnEnable() override;
};
