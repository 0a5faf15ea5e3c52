#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "helpers/GameEnums.h"
#include "items/model/Item.h"
#include "items/model/eItemType.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Vector.h"

namespace Engine::UI {
class ScrollView;
class Toggle;
}  // namespace Engine::UI

class characterEquipItem;

// The bag grid shared by the bag window and the chat's item picker: one page of 100 cells made
// once, the bag's items packed from the first cell by tab (all, equipment, materials), the cells
// beyond the unlocked count locked.
class characterEquipPanel : public Engine::Behaviour {
public:
    static constexpr const char* BOX_NAME = "Box_";
    static constexpr const char* PACKAG_NAME = "PackageItem_";

    void OnShow(ePackageLeftMenu type);
    void OnHide();
    void SetToggleLabel(Engine::UI::Toggle* toggle);
    void PackageListRef();
    void RefPackageByTable();

    void AllItemBtnCallBack();
    void EquipItemBtnCallBack();
    void MaterialItemBtnCallBack();

    const std::vector<Engine::Ref<characterEquipItem>>& cells() const { return m_dic; }

    Engine::Ref<Engine::SceneObject> m_Grid;
    Engine::Ref<Engine::SceneObject> m_Box;
    Engine::Ref<characterEquipItem> m_EquipItem;
    Engine::Ref<Engine::UI::Toggle> m_AllItemBtn;
    Engine::Ref<Engine::UI::Toggle> m_EquipItemBtn;
    Engine::Ref<Engine::UI::Toggle> m_MaterialItemBtn;
    Engine::Ref<Engine::SceneObject> m_EquipItemSelectedEffect;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::SceneObject> m_Top;
    int MaxTable = 5;
    int MaxEquipItem = 100;
    int m_CurrentTable = 1;
    std::int32_t CurGrid = 0;
    eItemType m_CurrentType = eItemType::EQUIP_ITEM;
    std::vector<Engine::Ref<characterEquipItem>> m_dic;
    std::vector<Engine::Ref<Engine::SceneObject>> m_BoxArray;
    bool b_Init = false;
    bool isBag = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void OnBagList();
    void OnBagAdd(std::shared_ptr<Item> item);
    void OnBagRemove(std::int32_t slot);
    void OnBagChange(std::shared_ptr<Item> item);
    void OnUnlock(std::int32_t added);
    void InitBox(int t);
    Engine::Routine Build();
    // Every item the current tab lists, in order.
    template <class Visit>
    void ForEachListed(Visit&& visit) const;
    // Fills the cells from the list; with changedOnly, only those that no longer show their entry.
    void Refill(bool changedOnly);
    // Back to the content's start; unless always, not when it rests where the last reset left it.
    void ResetScroll(bool always);

    bool m_subscribed = false;
    // Per cell: the item it shows; emptied and locked by the last refill, untouched since.
    std::vector<std::shared_ptr<Item>> m_shown;
    std::vector<char> m_settled;
    bool m_resetDone = false;
    Engine::Vector3 m_resetAt;
    static const Engine::ClassInfo<characterEquipPanel> s_class;
};
