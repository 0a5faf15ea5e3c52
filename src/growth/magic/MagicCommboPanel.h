#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class MagicalWeaponComboDef;
class MagicattrPerItem;
namespace Engine::UI {
class Grid;
class Label;
class Widget;
}  // namespace Engine::UI

// The combo bonus of the weapon and the armour together: the current and the next combo rank.
class MagicCommboPanel : public Engine::Behaviour {
public:
    using AttrDic = OrderedMap<std::int32_t, std::int32_t>;
    // Percentage attributes are keyed past the fixed ones.
    static constexpr std::int32_t kPercentKey = 10000;

    Engine::Ref<Engine::UI::Grid> m_curGrid, m_nextGrid, m_PardGrid;
    Engine::Ref<Engine::SceneObject> m_attrTip, m_nextattrTip, curPart, nextPart;
    std::string fixattr, perattr, nextfixattr, nextperattr;
    const MagicalWeaponComboDef* _def = nullptr;
    const MagicalWeaponComboDef* _nextdef = nullptr;
    AttrDic m_curAttrDic, m_nextAttrDic;
    bool isMax = false;
    std::vector<Engine::Ref<MagicattrPerItem>> m_attrList, m_attrnextList;
    Engine::Ref<Engine::UI::Label> m_nextCount, m_nextLevel, m_curLevel;
    Engine::Ref<Engine::UI::Widget> m_tex_1, m_tex_2;

    void InitData(int id, bool allAcitve);
    void InitAttr(std::vector<Engine::Ref<MagicattrPerItem>>& listattr, const AttrDic& dic);
    void SetCount(int curCount);
    void OnClickClose();

    // "id,value;id,value" into the map, each id shifted by `offset`.
    static void Fill(AttrDic& dic, const std::string& text, std::int32_t offset);

private:
    static const Engine::ClassInfo<MagicCommboPanel> s_class;
};
