#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class WarSoulDef;
class fightSoulItem;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The add page: one body slot per soul type with the worn soul, their summed attributes, and the
// soul bag. It wears and takes off souls.
class AddSoul : public Engine::Behaviour {
public:
    static AddSoul* mIns;

    void OnUpdateBody();
    void OnUpdateBag();
    void AutoEquip(const fightSoulItem& slot);
    void TakeoffEquip(const fightSoulItem& slot);
    void TakeonEquip(const WarSoulDef& soul);

    Engine::Ref<Engine::UI::Grid> m_BagGrid;
    Engine::Ref<Engine::UI::ScrollView> m_BagScrollView;
    std::vector<Engine::Ref<fightSoulItem>> m_BodyItems;
    std::vector<Engine::Ref<fightSoulItem>> m_BagItems;
    Engine::Ref<Engine::UI::Label> m_AttackType;
    Engine::Ref<Engine::UI::Label> m_Attack, m_Life, m_WLDef, m_MFDef;
    // 0 minimum attack, 1 maximum attack, 2 life, 3 physical and 4 magic defence.
    std::map<int, float> m_Attrs;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<AddSoul> s_class;
};
