#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector.h"

namespace Engine::UI {
class Grid;
class Sprite;
}  // namespace Engine::UI

// One of the player's skills as the auto-skill page reads it.
struct AutoSkillCandidate {
    std::int32_t id = 0;
    bool passive = false;
    bool learned = false;
};

// The auto-skill page: one entry per active, learned skill, on when auto fight may cast it.
class AutoSkillPanel : public Engine::Behaviour {
public:
    // The player's own skills, in the order of their skill map.
    static std::vector<AutoSkillCandidate> PlayersSkills();
    // Rebuilds the entries from the given skills, in their order.
    void Build(const std::vector<AutoSkillCandidate>& skills);
    // A click on an entry: its skill's auto-cast flag flips.
    void SkillSwitch(Engine::SceneObject* entry);
    void RefreshScrollView();
    // The skills never offered: the basic attacks of the three careers and the shared ones.
    static bool IsExcluded(std::int32_t id);

    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Sprite> dragSprite;
    Engine::Vector3 dragOriginPos{};
    Engine::Vector3 spriteOriginPos{};
    Engine::Ref<Engine::SceneObject> tempSkill;
    std::vector<Engine::Ref<Engine::SceneObject>> m_skillList;

protected:
    // The page is rebuilt each time it is shown.
    void OnEnable() override;

private:
    static const Engine::ClassInfo<AutoSkillPanel> s_class;
};
