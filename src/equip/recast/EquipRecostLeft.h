#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "protocol/block_17xxx.pb.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class Sprite;
class Toggle;
}  // namespace UI
}  // namespace Engine
class Item;
class RecostGemHole;
struct Stone_Item_Info;

// The recast page: the chosen piece's gem holes, their locks and the lock currency, the material
// of one recast and the recast button. It applies the replies to the item model itself.
class EquipRecostLeft : public Engine::Behaviour {
public:
    using Props = std::vector<ProtoNetWorkMessage::recast_prop>;
    using Holes = std::vector<Stone_Item_Info>;

    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua, m_strengLevelBg, m_materialIcon;
    Engine::Ref<Engine::UI::Label> m_name, m_level, m_strengLevel, m_lockCostLabel, m_materialName,
        m_materialNum;
    Engine::Ref<Engine::SceneObject> m_bind, m_bindGoldMark;
    std::vector<Engine::Ref<RecostGemHole>> m_curHoles, m_newHoles;
    Engine::Ref<Engine::UI::Toggle> m_useGold, m_useBindGold;

    std::shared_ptr<Item> m_item;
    // 2 for a worn piece, 1 for one in the bag.
    std::int32_t m_pos = 1;
    // 2 gold, 4 bound gold.
    std::int32_t MoneyType = 4;
    bool m_isBindGold = false;
    std::int32_t m_materialId = 0;
    std::int32_t m_materialCount = 0;
    std::vector<std::int32_t> m_costList;
    std::int32_t m_lockCost = 0;

    void RefreshEquipInfo(std::shared_ptr<Item> item);
    void Recaver();
    void Ref();
    void RefreshItemInfo();
    // A lock-currency toggle's change; the toggle is the one whose change is delivered.
    void LockHoleCallBack();
    void LockHole(Engine::UI::Toggle* toggle);
    void CostList(std::string_view cost);
    void EquipRecostItemLock();
    void RefreshOldAttribute(Holes holes, bool reset);
    void RefreshNewAttribute(Props props, std::int64_t uid, std::int32_t pos);
    void SureBtnCallBack();
    void GemDownCallBack(RecostGemHole* row);

    // The hole ids of the locked rows, in row order.
    std::vector<std::int32_t> Locks() const;
    std::size_t HoleCount() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowItem();
    void ShowCurrentHoles(bool free);
    bool m_created = false, m_started = false;
    static const Engine::ClassInfo<EquipRecostLeft> s_class;
};
