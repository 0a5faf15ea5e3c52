/*
 * Declares the cells and pages that show shop rows. A UIMallNode takes one MallData row through
 * SetMallData() and holds it in m_data, while UIGoldNode and DayNode each take a whole vector of
 * rows and keep a vector of cells to show them in. The cells share one static m_seleteNode across
 * both pages, and DayNode also has an update step for its countdown label.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "shop/MallData.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One goods cell of the mall window.
class UIMallNode : public Engine::Behaviour, public UIMallNoteBase {
public:
    // {0} is the placeholder for the number: with 12 in its place the text reads "Lv.12".
    static constexpr const char* LvFormat = "Lv.{0}";

    Engine::Ref<Engine::UI::Sprite> m_newSign, m_hotSign;
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> m_priceTypeIconDay, m_priceTypeIconGold;
    Engine::Ref<Engine::UI::Sprite> m_sellOver;
    Engine::Ref<Engine::UI::Sprite> m_off;
    Engine::Ref<Engine::UI::Label> m_offText;
    Engine::Ref<Engine::SceneObject> m_dayMode, m_goldMode;
    Engine::Ref<Engine::UI::Label> m_dayModeLimit, m_dayModePrice, m_goldModePrice;
    Engine::Ref<Engine::UI::Sprite> m_selete;
    Engine::Ref<Engine::SceneObject> m_buyPanel;
    Engine::Ref<Engine::UI::Sprite> m_goldIconSprite;
    Engine::Ref<Engine::UI::Label> m_creditLabel;
    Engine::Ref<Engine::UI::Sprite> m_GoldSp;
    Engine::Ref<Engine::UI::Label> m_dailyLimti, m_lvLabel;
    // Shared ownership keeps the row alive for as long as the cell holds it, even if the list it
    // came from is replaced.
    std::shared_ptr<MallData> m_data;
    // Static, so there is one such reference for the whole program and not one per page or window.
    inline static Engine::Ref<UIMallNode> m_seleteNode;

    void SetMallData(std::shared_ptr<MallData> data) override;
    void SetPriceIcon(Engine::UI::Sprite* s, std::int32_t priceType);
    void OnSelete();
    // Inside this class the plain name Ref finds this method, so the handle type has to be written
    // Engine::Ref.
    void Ref();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Takes a reference, so the caller must have ruled out a null row first.
    void ShowDayGoods(const MallData& data);
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIMallNode> s_class;
};

// The goods list page of every tab but the day goods.
class UIGoldNode : public Engine::Behaviour {
public:
    Engine::Ref<UIMallNode> m_Node;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<Engine::UI::ScrollView> m_View;
    std::vector<Engine::Ref<UIMallNode>> m_ListNode;

    // Room for 64 cells is set aside up front; a longer list still works but makes the vector
    // reallocate.
    UIGoldNode() { m_ListNode.reserve(64); }
    void SetList(const std::vector<std::shared_ptr<MallData>>& list);

private:
    static const Engine::ClassInfo<UIGoldNode> s_class;
};

// The day goods page: fixed cells and the countdown to the goods' end.
class DayNode : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<UIMallNode>> m_nodes;
    Engine::Ref<Engine::UI::Label> m_label;
    DateTime m_dt;

    void SetMallData(const std::vector<std::shared_ptr<MallData>>& rows);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The countdown shows minutes: the label is rewritten only when they change.
    std::int64_t m_shownMinutes = -1;
    static const Engine::ClassInfo<DayNode> s_class;
};
