#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_324xx.pb.h"

class BaAttrItem;
class Item;
class GhostEquipmentDef;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One ghost stack: on the bag page, in the resolve page's bag list or in its selected row.
class moHunItemCell : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_num;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::UI::Sprite> m_mark;
    Engine::Ref<Engine::SceneObject> m_mask;
    std::shared_ptr<Item> m_CurrentItem;
    const GhostEquipmentDef* _gsEquipDef = nullptr;
    std::shared_ptr<ProtoNetWorkMessage::bag_ghost> m_curgsInfo;
    bool isInbag = false;
    bool isInFenJieBag = false;

    void SetData(const ProtoNetWorkMessage::bag_ghost& entry);
    void RemoveData();
    void Hide();
    moHunItemCell* CreateEquipItem();
    void ItemCallBackHandler();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<moHunItemCell> s_class;
};

// One of the ten part slots; the part name shows while it is empty.
class moHunSoltItemCell : public Engine::Behaviour {
public:
    std::int32_t index = 0;
    Engine::Ref<Engine::UI::Sprite> m_sp;
    Engine::Ref<Engine::SceneObject> m_name;
    std::shared_ptr<ProtoNetWorkMessage::equip_ghost> m_info;
    std::shared_ptr<Item> m_CurrentItem;

    void InitData(const ProtoNetWorkMessage::equip_ghost* info);
    void ClearData();
    void OnclickItem();

private:
    static const Engine::ClassInfo<moHunSoltItemCell> s_class;
};

// The ghost bag page: the worn ghosts, their summed attributes and the ghost bag.
class moHunPanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BaAttrItem>> m_attrs;
    std::vector<Engine::Ref<moHunSoltItemCell>> mSlotsItemList;
    std::vector<Engine::Ref<moHunItemCell>> mEquipItemList;
    Engine::Ref<Engine::UI::ScrollView> EquipScrollView;
    Engine::Ref<Engine::UI::Grid> EquipGrid;
    Engine::Ref<Engine::SceneObject> m_resolvePanel;
    OrderedMap<std::int32_t, std::int32_t> m_curAttrDic;
    std::vector<std::int32_t> m_defaultAttrId;
    std::vector<ProtoNetWorkMessage::bag_ghost> m_ListBags;

    // 15 cells for up to 15 stacks, else whole rows of three.
    static int CellCount(int stacks);
    // The shown attribute ids for a career: the other careers' attack pairs left out.
    static std::vector<std::int32_t> ShownAttributes(std::int32_t career);

    void InitShow();
    void FreshData();
    void OnClickFenJie();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<moHunPanel> s_class;
};
