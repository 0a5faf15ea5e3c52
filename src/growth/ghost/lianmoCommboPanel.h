#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "growth/ghost/GhostAttrFilter.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class GhostComboDef;
class MagicattrPerItem;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
class Texture;
}  // namespace Engine::UI

// The strengthen page's combo pop-up: the tier in force with its bonus, and the next tier with how
// many of the ten parts reach it.
class lianmoCommboPanel : public Engine::Behaviour {
public:
    static constexpr int kParts = 10;
    static constexpr int kTallBack1 = 402, kTallBack2 = 398, kShortBack1 = 230, kShortBack2 = 226;

    Engine::Ref<Engine::UI::Grid> m_curGrid, m_nextGrid, m_PardGrid;
    Engine::Ref<Engine::SceneObject> curPart, nextPart;
    std::string fixattr, nextfixattr;
    const GhostComboDef* _def = nullptr;
    const GhostComboDef* _nextdef = nullptr;
    GhostAttrFilter::AttrMap m_curAttrDic, m_nextAttrDic;
    bool isMax = false;
    std::vector<Engine::Ref<MagicattrPerItem>> m_attrList, m_attrnextList;
    Engine::Ref<Engine::UI::Label> m_curCount, m_nextCount;
    Engine::Ref<Engine::UI::Label> m_nextLevel, m_curLevel;
    Engine::Ref<Engine::UI::Sprite> m_tex_1;
    Engine::Ref<Engine::UI::Texture> m_tex_2;
    std::int32_t m_nextComboCount = 0;
    std::vector<const GhostComboDef*> m_conList;
    std::int32_t miniId = 0;

    void InitData(std::int32_t id, bool isAcitve);
    void OnClickClose();
    // The first id of the tier that leads to nextId.
    std::int32_t GetMiniId(std::int32_t nextId);

private:
    void SetBack(int h1, int h2);
    static void Fill(const GhostAttrFilter::AttrMap& map,
                     const std::vector<Engine::Ref<MagicattrPerItem>>& rows);
    static const Engine::ClassInfo<lianmoCommboPanel> s_class;
};
