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
#include "protocol/block_17xxx.pb.h"

class FourInagesLeft;
class FourInagesTips;
class FourPowerDef;
class Item;
class Prop;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One cell of the decompose panel: a bag-area cell (the count not yet chosen) or a selection
// cell (`isInbag` false).
class FourInagesDecompouseItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_num;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::SceneObject> m_mark;
    std::shared_ptr<Item> m_CurrentItem;
    const FourPowerDef* _powerDef = nullptr;
    Engine::Ref<FourInagesTips> m_tips;
    bool isInbag = true;
    std::int32_t allCount = 0;

    void SetData(const std::shared_ptr<Item>& item);
    void ShowOrHideUp(bool show);
    void RemoveData();
    void Hide();
    FourInagesDecompouseItem* CreateEquipItem();
    void ItemCallBackHandler();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static const Engine::ClassInfo<FourInagesDecompouseItem> s_class;
};

// Decomposing four-images items: the kinds in the bag, the chosen kinds (12 at most), the summed
// yields, select-all and the decompose button. The choice is the manager's.
class FourInagesResolvePanel : public Engine::Behaviour {
public:
    Engine::Ref<FourInagesLeft> m_foutLeft;
    std::vector<Engine::Ref<FourInagesDecompouseItem>> mInagesItemList;
    Engine::Ref<Engine::UI::ScrollView> EquipScrollView;
    Engine::Ref<Engine::UI::Grid> EquipGrid;
    std::vector<Engine::Ref<FourInagesDecompouseItem>> mSelectItemList;
    std::vector<Engine::Ref<Prop>> m_rewardList;
    Engine::Ref<Engine::SceneObject> m_check;
    std::string awardStr;
    std::vector<std::shared_ptr<Item>> List;
    OrderedMap<std::int32_t, PropData> m_PropDic;
    std::vector<ProtoNetWorkMessage::four_power_decompose> m_reqList;

    static constexpr std::size_t kMaxKinds = 12;
    // 20 cells for up to 20 kinds, else whole rows of four.
    static int CellCount(int kinds);
    // Strict order: higher type, then higher level, then higher id.
    static bool SortSequence(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b);

    void InitData();
    void ClickClose();
    void HideCheck();
    void FreshData();
    std::vector<std::shared_ptr<Item>> CheckIsInSelect(const std::vector<std::shared_ptr<Item>>& items) const;
    void RefreshBagUpArrow(const std::vector<Engine::Ref<FourInagesDecompouseItem>>& m_list);
    void OnClickCheck();
    void OnClickFenJie();
    void SendReq();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    FourInagesDecompouseItem* Cell(std::size_t i);
    static const Engine::ClassInfo<FourInagesResolvePanel> s_class;
};
