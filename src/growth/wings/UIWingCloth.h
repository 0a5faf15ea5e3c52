#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

class ItemDef;
class WingDef;
class WingEquipmentDef;
class WingEquipmentComboDef;
class UIWingMesh;
namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
class ScrollView;
class Slider;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One summed attribute of the worn pieces.
class WingMainAttr : public Engine::Behaviour {
public:
    // A top of -1 shows the bottom alone.
    void InitAttr(const std::string& name, std::int32_t bottomVal, std::int32_t topVal);
    void Reset();

    Engine::Ref<Engine::UI::Label> m_name, m_val;

private:
    static const Engine::ClassInfo<WingMainAttr> s_class;
};

// One attribute of a suit rank, coloured by whether the rank is reached.
class WingGmItemAttr : public Engine::Behaviour {
public:
    void InitAttr(const std::string& name, std::int32_t bottomVal, std::int32_t topVal, bool isActive);
    void Reset();

    Engine::Ref<Engine::UI::Label> m_name, m_val;
    Engine::Color m_activeCol = Engine::Color::White(), m_noCol = Engine::Color::White(),
                  m_valCol = Engine::Color::White();

private:
    static const Engine::ClassInfo<WingGmItemAttr> s_class;
};

// One suit rank with its bonus.
class WingGMAttr : public Engine::Behaviour {
public:
    void InitData(std::int32_t rankId, bool isActive);
    void Reset();

    Engine::Ref<Engine::UI::Label> m_title, m_rank, m_count;
    Engine::Ref<Engine::SceneObject> m_done;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Color m_activeCol = Engine::Color::White(), m_noCol = Engine::Color::White();
    std::vector<Engine::Ref<WingGmItemAttr>> m_attrlist;
    OrderedMap<std::int32_t, std::int32_t> m_AttrDic;
    const WingEquipmentComboDef* _def = nullptr;

private:
    static const Engine::ClassInfo<WingGMAttr> s_class;
};

// The right side of the equipment page: summed attributes raised by the strength level, the level
// with its experience, and the suit ranks.
class UIWingClothRight : public Engine::Behaviour {
public:
    void FreshData();
    void ClickGainExp();
    // The rows of a map: the attack pairs as one row each, every other id alone.
    template <class Row, class... Extra>
    static void FillRows(std::vector<Engine::Ref<Row>>& rows,
                         const OrderedMap<std::int32_t, std::int32_t>& values, Extra... extra);
    static std::string AttrName(std::int32_t id);
    // The ids the career does not count.
    static std::vector<std::int32_t> Excluded(std::int32_t career);

    std::vector<Engine::Ref<WingMainAttr>> m_mainAttrList;
    OrderedMap<std::int32_t, std::int32_t> m_mainAttrDic;
    Engine::Ref<Engine::UI::Label> m_curStronglbl, m_nextStronglbl;
    Engine::Ref<Engine::SceneObject> m_maxObj, m_levelUpBtn;
    Engine::Ref<Engine::UI::Label> m_level, m_progress;
    Engine::Ref<Engine::UI::Slider> m_slider;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<WingGMAttr>> m_gmList;
    std::string tips;
    OrderedMap<std::int32_t, std::int32_t> m_gmIdDic;
    std::int32_t m_curGmId = 0;
    Engine::Ref<Engine::SceneObject> m_resolvePanel;
    bool isMax = false;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<UIWingClothRight> s_class;
};

// A place of the wing equipment: the worn piece, or a plus mark when the bag holds one for it.
class WingClothSoltItem : public Engine::Behaviour {
public:
    void InitData(std::int32_t id);
    void ResetData();
    void OnClickObj();
    void OnClickAdd();

    Engine::Ref<Engine::UI::Sprite> m_qua, m_icon;
    std::int32_t m_palce = 0;
    Engine::Ref<Engine::SceneObject> m_add;
    const ItemDef* _itemDef = nullptr;
    const WingEquipmentDef* _wingEquipDef = nullptr;

private:
    static const Engine::ClassInfo<WingClothSoltItem> s_class;
};

// The left side of the equipment page: the wing and the four places.
class UIWingClothLeft : public Engine::Behaviour {
public:
    void FreshData();
    void Ref(std::int32_t wingId);

    Engine::Ref<Engine::SceneObject> m_pos;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> m_level;
    Engine::Ref<UIWingMesh> m_mesh;
    std::string m_wingMeshName;
    const WingDef* m_def = nullptr;
    std::vector<Engine::Ref<WingClothSoltItem>> m_equipSolts;
    Engine::Ref<UIWingClothRight> m_right;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIWingClothLeft> s_class;
};
