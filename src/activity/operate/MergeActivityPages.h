#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/operate/MergeActivityMgr.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI
class MergeActivityCompareObj;
class Prop;

// One competition page of the merge-server window: its reward tiers and the player's place.
class MergeActivityCompareView : public Engine::Behaviour {
public:
    MergeActivityCompareViewType m_Type = MergeActivityCompareViewType::Luck;
    std::int32_t m_Rank = 0;
    std::vector<ProtoNetWorkMessage::merge_compare_config> m_datas;
    Engine::Ref<Engine::SceneObject> m_CompareObj;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    std::vector<Engine::Ref<MergeActivityCompareObj>> m_showList;

    // The page's tiers, one row each (rows only grow; the surplus is hidden).
    void FreshConfigInfo();
    // A place reply is this page's only when it answers this page's own request.
    void OnInfoUpdate(std::int32_t pRank);
    // The condition text of a tier: 1011578, then the competition's name and value.
    static std::string ConditionText(const ProtoNetWorkMessage::merge_compare_config& tier);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MergeActivityCompareView> s_class;
};

// One row of the merge shop or the rebates.
class MergeActivityCompareObj : public Engine::Behaviour {
public:
    static constexpr double kClickGuard = 2.0;

    std::int32_t m_ID = 0;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<Engine::SceneObject> m_ItemObj;  // icon template of shop and rebate rows
    Engine::Ref<Engine::UI::Label> m_Title;
    Engine::Ref<Engine::UI::Label> m_des;
    std::vector<Engine::Ref<Prop>> m_props;
    Engine::Ref<Engine::SceneObject> m_BtnBuyYet;
    Engine::Ref<Engine::SceneObject> m_BtnBuy;
    Engine::Ref<Engine::UI::Label> m_OriginalPrice;
    Engine::Ref<Engine::UI::Label> m_Price;
    Engine::Ref<Engine::SceneObject> m_BtnGet;
    Engine::Ref<Engine::SceneObject> m_CantGet;
    Engine::Ref<Engine::SceneObject> m_YetGet;
    bool isInDiscount = false;
    bool isInRebate = false;
    std::optional<ProtoNetWorkMessage::merge_shop_config> m_ShopConfigData;
    std::optional<ProtoNetWorkMessage::merge_pay_config> m_PayConfigData;
    std::int32_t iSortPlus = 0;
    double checktime = 0;
    bool m_clicked = false;

    std::int32_t Sort() const { return m_ID + iSortPlus; }
    // A competition tier: its title, condition and reward icons (entry i on icon i).
    void Init(const ProtoNetWorkMessage::merge_compare_config& data);
    void Init(const ProtoNetWorkMessage::merge_shop_config& data);
    void Init(const ProtoNetWorkMessage::merge_pay_config& data);
    // The shop row's buy button: the 2 s guard, then the gold check or the confirm dialog.
    void Buy();
    // The rebate row's claim button: the 2 s guard, then the request.
    void Get();
    void OnShopBuy(std::int32_t pID, std::int32_t pCode);
    void OnPayGet(std::int32_t pID, std::int32_t pCode);
    // The shop or rebate state the row shows now.
    void RefreshState();
    // The confirmed purchase: the request leaves; the gold is reported once the server accepts.
    void SendBuy();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool PassGuard();
    // A shop or rebate icon cloned from `m_ItemObj`, named `index` and shown.
    void AddIcon(std::int32_t item, std::int32_t count, std::size_t index);
    void RepositionPage() const;
    static const Engine::ClassInfo<MergeActivityCompareObj> s_class;
};

// The merge shop or rebate page: one row per configuration entry, made once on the first show;
// rows to act on first, then the others, each group by id.
class MergeActivityRowsPage : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_CompareObj;
    Engine::Ref<Engine::UI::Grid> m_Grid;

    void Reposition() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    // Clones and fills the page's rows.
    virtual void MakeRows() = 0;
    MergeActivityCompareObj* NewRow() const;
};

class MergeActivityDiscount : public MergeActivityRowsPage {
public:
    static inline Engine::Ref<MergeActivityDiscount> mIns;

protected:
    void OnCreate() override;
    void MakeRows() override;

private:
    static const Engine::ClassInfo<MergeActivityDiscount> s_class;
};

class MergeActivityRebate : public MergeActivityRowsPage {
public:
    static inline Engine::Ref<MergeActivityRebate> mIns;

protected:
    void OnCreate() override;
    void MakeRows() override;

private:
    static const Engine::ClassInfo<MergeActivityRebate> s_class;
};
