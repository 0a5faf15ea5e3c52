#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_28xxx.pb.h"

namespace Engine {
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Label;
class Sprite;
class Table;
}  // namespace Engine::UI
class BaAttrItem;
class BaEquipmentComboDef;
class Item;

// The 'ba' suit tab of the window that shows another player: that player's slots of one suit
// type, the worn pieces' attributes with the bonus in force (filtered by the viewed player's own
// career) and the bonus level. Read-only; sends nothing.
class PlayerBaEquipInfo : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> m_Goods;
    Engine::Ref<Engine::UI::Sprite> m_baTitle;
    Engine::Ref<Engine::UI::Table> m_attrTable;
    std::vector<Engine::Ref<BaAttrItem>> m_allAttrList;
    Engine::Ref<Engine::UI::Label> m_curLevel;
    std::vector<Engine::Ref<BaAttrItem>> m_curCommboAttrList;
    Engine::Ref<Engine::SceneObject> noCombo;
    bool m_canInit = false;
    OrderedMap<std::int32_t, std::int32_t> m_allAttrDic;
    std::string m_allAttrStr;
    OrderedMap<std::int32_t, std::int32_t> m_curGMAttrDic;
    std::string m_curGmAttrStr;
    std::shared_ptr<Item> _item;
    std::int32_t m_curBaType = -1;
    std::vector<std::int32_t> m_NoContainsIds;
    std::vector<std::int32_t> m_defaultAttrId{6, 7, 8, 9, 10, 11, 2, 12, 13, 36, 37, 38};
    std::unique_ptr<ProtoNetWorkMessage::gs2c_rank_look> g_playerInfo;
    std::vector<ProtoNetWorkMessage::item_info> m_curItemInfo;
    const BaEquipmentComboDef* m_curBaComBo = nullptr;
    std::vector<std::int32_t> m_curEquipBaId;
    std::map<std::int32_t, std::vector<std::int32_t>> m_curBaEquipDic;
    std::int32_t m_levelSum = 0;

    // What the player-info window does with each record: keep it, index its worn ids by type and
    // redraw.
    void SetPlayer(const ProtoNetWorkMessage::gs2c_rank_look& record);
    void FreshData();
    void InitData(std::int32_t m_curType);
    void EquipCallBack(Engine::SceneObject* sender);
    const ProtoNetWorkMessage::item_info* GetItemInfo(std::int32_t part) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static const Engine::ClassInfo<PlayerBaEquipInfo> s_class;
};
