/*
 * Declares the page that shows one magic item, weapon or armour, against the record MagicWuMgr
 * holds. The page keeps its own display state here, such as table rows, attribute maps and costs,
 * but not the item's current id: RecordId asks the manager on each call, so a stored level-up
 * reply is seen at once. OneByOneShowInfo is a routine, and Stepping tells callers whether the
 * handle in m_stepping is still running.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "growth/magic/MagicWuMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"

class MagicalWeaponDef;
class MagicattrItem;
class MagicCommboPanel;
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// One magic item's sub-page: activation, level-ups, the attributes of this and the next level,
// the stars, the combat power and the combo button.
class MagicDevelovp : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;
    using AttrDic = OrderedMap<std::int32_t, std::int32_t>;
    static constexpr const char* Star_Bor = "ui_common_star_101";
    static constexpr const char* Star_Blak = "ui_common_star_102";

    // Selects which id RecordId reads, so an armour page must have HuanJia here first; the default
    // reads the weapon's id.
    MagicType m_magicType = MagicType::HuanBing;
    ObjRef m_noActive, m_Active;
    std::vector<Engine::Ref<MagicattrItem>> m_attrList;
    std::int32_t m_MagicId = 0;
    std::int32_t m_NoActiveMagicId = 0;
    bool isActive = false;
    // Plain pointers to table rows that this class does not own. They start null, so test them
    // before use.
    const MagicalWeaponDef* _predef = nullptr;
    const MagicalWeaponDef* _def = nullptr;
    const MagicalWeaponDef* _nextdef = nullptr;
    const MagicalWeaponDef* _nexttempdef = nullptr;
    std::string curattrStr, nextattrStr;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_stars;
    ObjRef effect_shengxing;
    LabelRef m_level, m_costLbl, m_jihuoLbl;
    ObjRef m_max, m_bottom;
    Engine::Color m_canCol{0, 1, 0, 1};
    Engine::Color m_noCol{1, 0, 0, 1};
    // As wide as MagicWuMgr::haveCount, while the cost is 32-bit like needNum; comparing the two
    // widens the cost and loses nothing.
    std::int64_t haveCount = 0;
    std::int32_t costCount = 0;
    AttrDic m_curAttrDic, m_nextAttrDic;
    Engine::Ref<MagicCommboPanel> m_commboPanel;
    std::deque<std::int32_t> m_showIdQue;
    std::int32_t preUpId = 0;
    LabelRef m_power, m_tipsLabel;
    ObjRef m_JiHuoEffect, m_ShengJieEffect, m_activeBtnEffect;
    bool isFirst = true;
    const MagicalWeaponDef* _weapondef = nullptr;
    const MagicalWeaponDef* _armdef = nullptr;

    void RefreshShowInfo();
    void OnClickJiHuo();
    void OnClickOneBtn();
    void OnClickMoreBtn();
    void OnClickCommboBtn();
    void ShowCousume();
    void ShowStars(int level);
    void CountPower();
    std::int32_t GetFightValue() const;
    std::int32_t GetAttributeValue(std::int32_t type) const;
    // The combat power of an attribute map for a career (0 for any other career).
    static std::int32_t FightValue(const AttrDic& attrs, int career);
    // True while a stepping routine runs.
    bool Stepping() const { return m_stepping.running(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine OneByOneShowInfo();
    void ShowLevel(std::int32_t id);
    // Gives 0 while the manager has no record or the item is not activated, so 0 must not be taken
    // for a table id.
    std::int32_t RecordId() const { return MagicWuMgr::instance().CurrentId(m_magicType); }

    Engine::RoutineHandle m_stepping;
    static const Engine::ClassInfo<MagicDevelovp> s_class;
};
