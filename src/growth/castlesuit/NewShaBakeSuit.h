#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "growth/character/LiveModelCopy.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Table;
}  // namespace Engine::UI
class NewShaBakeAttr;
class NewShaBakeCombo;
class PlayerModel;
class Prop;
class SbkEquipmentDef;

// The castle suit page of the new castle-war window: the ten parts with icon and level, the chosen
// part's attributes now and after its next step with that step's cost, the level-up and the two
// wear switches, the combo panel, and a model wearing the first-level suit. Reads the owned parts
// from the castle-war manager at every redraw.
class NewShaBakeSuit : public Engine::Behaviour {
public:
    static constexpr int kParts = 10;
    // Level-up clicks closer than this many frames are dropped.
    static constexpr int kClickFrames = 20;

    Engine::Ref<Engine::Transform> m_ModelTran;
    LiveModelCopy m_character;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Goods;
    Engine::Ref<Engine::UI::ScrollView> m_sv;
    Engine::Ref<Engine::UI::Table> m_table;
    std::vector<Engine::Ref<NewShaBakeAttr>> m_curAttrList, m_nextAttrList;
    Engine::Ref<Engine::SceneObject> m_attrMax, m_levelMax, m_nextlblObj;
    Engine::Ref<Prop> m_costItem;
    Engine::Ref<Engine::UI::Label> m_costLbl, m_costName, m_jihuolbl, m_activeLbl;
    Engine::Ref<Engine::SceneObject> m_EquipItemSelectedEffect;
    Engine::Ref<NewShaBakeCombo> m_commboPanel;
    Engine::Ref<Engine::UI::Grid> m_toggleGrid;
    Engine::Ref<Engine::SceneObject> m_weaponObj, m_weaponCheck, m_clothObj, m_clothCheck;
    Engine::Ref<Engine::SceneObject> m_effect, m_red;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<PlayerModel> m_player;
    std::int32_t m_curLevel = 0;
    bool isActive = false;
    std::int32_t m_curSelectPart = -1;
    std::string m_iconStr;
    std::int32_t m_curSelectSuitId = 0;
    const SbkEquipmentDef* m_cur_partDef = nullptr;
    const SbkEquipmentDef* m_next_partDef = nullptr;
    OrderedMap<std::int32_t, std::int32_t> m_curAttrDic, m_nextAttrDic;
    std::string m_curAttrStr, m_nextAttrStr;
    int m_preFrame = -1000;

    void Show();
    void SetHide();
    void InitAllPart();
    void InitInfoByPart(std::int32_t part);
    void FreshPartInfo();
    void InitAttrByType(int type);
    void OnClickPart(Engine::SceneObject* obj);
    void OnClickLevelUp();
    void OnClickToggle(Engine::SceneObject* obj);
    void OnClickCommboBtn();
    void InitFixedModel();
    void ModelChange();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The cost of the chosen part's next step: item id and count.
    std::pair<std::int32_t, std::int32_t> NextCost() const;
    static const Engine::ClassInfo<NewShaBakeSuit> s_class;
};
