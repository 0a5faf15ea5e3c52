#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/OrderedMap.h"
#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_324xx.pb.h"

class moHunItemCell;
class moHunPanel;
class Prop;
namespace Engine::UI {
class Grid;
class ScrollView;
}  // namespace Engine::UI

// Resolving whole ghost stacks back into the items of their rows: the stacks not chosen, the chosen
// row, the totals the choice gives, select-all and the resolve button. The choice itself is the
// ghost manager's.
class moHunResolvePanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<moHunItemCell>> mEquipItemList;
    Engine::Ref<Engine::UI::ScrollView> EquipScrollView;
    Engine::Ref<Engine::UI::Grid> EquipGrid;
    Engine::Ref<moHunPanel> m_mohunPanel;
    std::vector<Engine::Ref<moHunItemCell>> mSelectItemList;
    std::vector<Engine::Ref<Prop>> m_rewardList;
    Engine::Ref<Engine::SceneObject> m_check;
    std::map<std::int32_t, std::int32_t> m_idCountDic;
    std::vector<ProtoNetWorkMessage::bag_ghost> m_List;
    OrderedMap<std::int32_t, PropData> m_PropDic;
    std::vector<std::int32_t> m_reqIds;

    static constexpr std::size_t kSelectAllLimit = 12;
    // 20 cells for up to 20 stacks, else whole rows of four.
    static int CellCount(int stacks);

    void InitData();
    void FreshData();
    void HideCheck();
    void OnClickCheck();
    void OnClickFenJie();
    void ClickClose();
    std::vector<ProtoNetWorkMessage::bag_ghost>& CheckIsInSelect(
        const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::bag_ghost>& list);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<moHunResolvePanel> s_class;
};
