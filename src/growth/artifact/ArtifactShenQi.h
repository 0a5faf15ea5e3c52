#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class ArtifactDef;
class ArtifactItem;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The equip page: the eight worn slots with their summed attributes, and the artifact bag.
class ArtifactShenQi : public Engine::Behaviour {
public:
    static ArtifactShenQi* mIns;

    void OnUpdateBody();
    void OnUpdateBag();
    void AutoEquip(const ArtifactItem& slot);
    void TakeoffEquip(const ArtifactItem& slot);
    void TakeonEquip(const ArtifactDef& def);

    Engine::Ref<Engine::UI::Grid> m_BagGrid;
    Engine::Ref<Engine::UI::ScrollView> m_BagScrollView;
    std::vector<Engine::Ref<ArtifactItem>> m_BodyItems;
    std::vector<Engine::Ref<ArtifactItem>> m_BagItems;
    Engine::Ref<Engine::UI::Label> m_AttackType, m_Attack, m_Life, m_WLDef, m_MFDef;
    // 0 attack minimum, 1 attack maximum, 2 life, 3 physical and 4 magic defence.
    std::map<int, std::int64_t> m_Attrs;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ArtifactShenQi> s_class;
};
