#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Grid;
class Label;
class Sprite;
class Texture;
}  // namespace Engine::UI
class NewShaBakeCommboAttrItem;
class SbkEquipmentComboDef;

// The castle suit's combo panel: the tier the total level of all parts reached, with its
// attributes and progress, and the next tier to reach.
class NewShaBakeCombo : public Engine::Behaviour {
public:
    static constexpr int kTallBack = 402, kTallTexture = 398, kShortBack = 230, kShortTexture = 226;

    Engine::Ref<Engine::UI::Grid> m_curGrid, m_nextGrid, m_PardGrid;
    Engine::Ref<Engine::SceneObject> m_attrTip, m_nextattrTip, curPart, nextPart;
    const SbkEquipmentComboDef* def = nullptr;
    const SbkEquipmentComboDef* nextdef = nullptr;
    OrderedMap<std::int32_t, std::int32_t> m_curAttrDic, m_nextAttrDic;
    bool isMax = false;
    std::vector<Engine::Ref<NewShaBakeCommboAttrItem>> m_attrList, m_attrnextList;
    Engine::Ref<Engine::UI::Label> m_nextCount, m_nextLevel, m_curCount, m_curLevel;
    Engine::Ref<Engine::UI::Sprite> m_tex_1;
    Engine::Ref<Engine::UI::Texture> m_tex_2;
    std::string m_curAttrStr, m_nextAttrStr;

    void InitData(std::int32_t curlevel, bool isAcitve);
    // The first row of the tier holding `level`.
    static const SbkEquipmentComboDef* GetShowComboDef(std::int32_t level);
    void InitAttrByType(int type);
    void OnClickClose();

private:
    static const Engine::ClassInfo<NewShaBakeCombo> s_class;
};
