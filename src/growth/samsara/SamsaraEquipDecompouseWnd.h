#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/OrderedMap.h"
#include "items/model/Item.h"
#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One samsara piece cell: of the bag grid, of the selection, or of the advance page's list.
class SamsaraEquipDecompouseItem : public Engine::Behaviour {
public:
    void SetData(const std::shared_ptr<Item>& item);
    void RemoveData();
    void Hide();
    SamsaraEquipDecompouseItem* CreateEquipItem();
    void ItemCallBackHandler();

    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua;
    Engine::Ref<Engine::UI::Label> m_num;
    Engine::Ref<Engine::SceneObject> m_mark, m_mask;
    std::shared_ptr<Item> m_CurrentItem;
    bool isInbag = true;
    bool isJinJie = false;

private:
    static const Engine::ClassInfo<SamsaraEquipDecompouseItem> s_class;
};

// The decompose window inside the samsara suit page: the bag's pieces, the selection (at most as
// many as its cells) and the summed yield.
class SamsaraEquipDecompouseWnd : public Engine::Behaviour {
public:
    void InitData();
    void FreshData();
    void HideCheck();
    void CheckIsInSelect(const std::vector<std::shared_ptr<Item>>& list);
    void OnClickCheck();
    void ClickClose();
    void OnClickFenJie();
    // Bag cells: 20 up to 20 pieces, else the next multiple of 4.
    static std::size_t GridSize(std::size_t pieces);

    std::vector<Engine::Ref<SamsaraEquipDecompouseItem>> mEquipItemList, mSelectItemList;
    Engine::Ref<Engine::UI::ScrollView> EquipScrollView;
    Engine::Ref<Engine::UI::Grid> EquipGrid;
    std::vector<Engine::Ref<Prop>> m_rewardList;
    Engine::Ref<Engine::SceneObject> m_check;
    // The word shown when the bag holds no samsara equipment at all.
    Engine::Ref<Engine::SceneObject> m_empty;
    std::vector<std::shared_ptr<Item>> m_list;
    OrderedMap<std::int32_t, PropData> m_PropDic;
    std::vector<std::int32_t> m_indexes;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_listening = false;
    static const Engine::ClassInfo<SamsaraEquipDecompouseWnd> s_class;
};
