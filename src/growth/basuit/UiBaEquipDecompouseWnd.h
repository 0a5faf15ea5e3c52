#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Grid;
class ScrollView;
}  // namespace Engine::UI
class BaEquipDeCompouseItem;
class Item;
class Prop;

// The decompose panel of the 'ba' page: the bag's suit pieces not chosen, the chosen ones (the
// manager keeps the choice, so the tips can add to it) and what breaking them up gives back.
class UiBaEquipDecompouseWnd : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BaEquipDeCompouseItem>> mEquipItemList;
    Engine::Ref<Engine::UI::ScrollView> EquipScrollView;
    Engine::Ref<Engine::UI::Grid> EquipGrid;
    std::vector<Engine::Ref<BaEquipDeCompouseItem>> mSelectItemList;
    std::vector<Engine::Ref<Prop>> m_rewardList;
    Engine::Ref<Engine::SceneObject> m_check;
    // The word shown when the bag holds no ba equipment at all.
    Engine::Ref<Engine::SceneObject> m_empty;
    std::string awardStr;
    std::vector<std::shared_ptr<Item>> List;
    OrderedMap<std::int32_t, PropData> m_PropDic;
    std::vector<std::int32_t> m_reqIndex;

    void InitData();
    void FreshData();
    void HideCheck();
    const std::vector<std::shared_ptr<Item>>& CheckIsInSelect(const std::vector<std::shared_ptr<Item>>& list);
    void OnClickCheck();
    void OnClickFenJie();
    void ClickClose();
    // The bag cells shown for n unchosen pieces: 20, or n rounded up to a row of 4.
    static int CellCount(int n);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UiBaEquipDecompouseWnd> s_class;
};
