/*
 * Fills the wing equipment page: worn pieces on the left, attribute totals, strengthening and set
 * bonuses on the right. The WingClothFresh event makes UIWingClothLeft refill its slots from
 * UIWingMgr and then call the right side's FreshData, so one event redraws both halves. The right
 * side sums the pieces' attributes into a map, raises them by the strength ratio and passes them
 * to FillRows, which the set entries use for their own bonuses as well. Component refs can be
 * empty and are tested before they are dereferenced.
 */
#include "growth/wings/UIWingCloth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/audio/AudioManager.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/wings/UIWingInfo.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIWingGoodsTips.h"
#include "items/windows/UIBag.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<WingMainAttr> WingMainAttr::s_class = Engine::ClassInfo<WingMainAttr>("WingMainAttr")
                                                                  .Field("m_name", &WingMainAttr::m_name)
                                                                  .Field("m_val", &WingMainAttr::m_val);

const Engine::ClassInfo<WingGmItemAttr> WingGmItemAttr::s_class =
    Engine::ClassInfo<WingGmItemAttr>("WingGmItemAttr")
        .Field("m_name", &WingGmItemAttr::m_name)
        .Field("m_val", &WingGmItemAttr::m_val)
        .Field("m_activeCol", &WingGmItemAttr::m_activeCol)
        .Field("m_noCol", &WingGmItemAttr::m_noCol)
        .Field("m_valCol", &WingGmItemAttr::m_valCol);

const Engine::ClassInfo<WingGMAttr> WingGMAttr::s_class = Engine::ClassInfo<WingGMAttr>("WingGMAttr")
                                                              .Field("m_title", &WingGMAttr::m_title)
                                                              .Field("m_rank", &WingGMAttr::m_rank)
                                                              .Field("m_count", &WingGMAttr::m_count)
                                                              .Field("m_done", &WingGMAttr::m_done)
                                                              .Field("m_grid", &WingGMAttr::m_grid)
                                                              .Field("m_activeCol", &WingGMAttr::m_activeCol)
                                                              .Field("m_noCol", &WingGMAttr::m_noCol)
                                                              .Field("m_attrlist", &WingGMAttr::m_attrlist);

const Engine::ClassInfo<UIWingClothRight> UIWingClothRight::s_class =
    Engine::ClassInfo<UIWingClothRight>("UIWingClothRight")
        .Field("m_mainAttrList", &UIWingClothRight::m_mainAttrList)
        .Field("m_curStronglbl", &UIWingClothRight::m_curStronglbl)
        .Field("m_nextStronglbl", &UIWingClothRight::m_nextStronglbl)
        .Field("m_maxObj", &UIWingClothRight::m_maxObj)
        .Field("m_levelUpBtn", &UIWingClothRight::m_levelUpBtn)
        .Field("m_level", &UIWingClothRight::m_level)
        .Field("m_progress", &UIWingClothRight::m_progress)
        .Field("m_slider", &UIWingClothRight::m_slider)
        .Field("m_view", &UIWingClothRight::m_view)
        .Field("m_grid", &UIWingClothRight::m_grid)
        .Field("m_gmList", &UIWingClothRight::m_gmList)
        .Field("m_resolvePanel", &UIWingClothRight::m_resolvePanel)
        .Method("ClickGainExp", &UIWingClothRight::ClickGainExp);

const Engine::ClassInfo<WingClothSoltItem> WingClothSoltItem::s_class =
    Engine::ClassInfo<WingClothSoltItem>("WingClothSoltItem")
        .Field("m_qua", &WingClothSoltItem::m_qua)
        .Field("m_icon", &WingClothSoltItem::m_icon)
        .Field("m_palce", &WingClothSoltItem::m_palce)
        .Field("m_add", &WingClothSoltItem::m_add)
        .Method("OnClickObj", &WingClothSoltItem::OnClickObj)
        .Method("OnClickAdd", &WingClothSoltItem::OnClickAdd);

const Engine::ClassInfo<UIWingClothLeft> UIWingClothLeft::s_class =
    Engine::ClassInfo<UIWingClothLeft>("UIWingClothLeft")
        .Field("m_pos", &UIWingClothLeft::m_pos)
        .Field("m_name", &UIWingClothLeft::m_name)
        .Field("m_level", &UIWingClothLeft::m_level)
        .Field("m_equipSolts", &UIWingClothLeft::m_equipSolts)
        .Field("m_right", &UIWingClothLeft::m_right);

namespace {

using UICommon::UICommonMethod;

void Show(Engine::Component* c, bool shown) {
    UICommonMethod::SetActive(c, shown);
}

// A top of -1 marks a single value: (120, -1) gives "120" and (120, 180) gives "120-180".
std::string Value(std::int32_t bottom, std::int32_t top) {
    return top == -1 ? std::to_string(bottom) : std::to_string(bottom) + "-" + std::to_string(top);
}

// Half to even, as the bonus is shown.
std::int32_t Round(double v) {
    // nearbyint follows the current rounding mode, which by default takes 2.5 to 2 and 3.5 to 4.
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Reads cells of the form "id,value;id,value" in one of two modes. With add, values are summed
// onto ids the map already holds and other ids are dropped, so the caller's seeds decide what
// counts. Without add, new ids are inserted and the first of a duplicate wins. For
// "6,10;6,5;21,3", a map seeded with 6:0 ends as 6:15 with add, while an empty map without add
// ends as 6:10 and 21:3.
void Parse(std::string_view text, OrderedMap<std::int32_t, std::int32_t>& into, bool add,
           const std::vector<std::int32_t>& excluded) {
    if (text.empty())
        return;
    for (std::string_view entry : SplitCell(text, ';')) {
        const auto parts = SplitCell(entry, ',');
        std::int32_t id = 0;
        std::int32_t value = 0;
        // A malformed entry is skipped on its own and the rest of the cell is still read. Parts
        // after the second are ignored.
        if (parts.size() < 2 || !TableHelper::TryParseInt32(parts[0], id) ||
            !TableHelper::TryParseInt32(parts[1], value))
            continue;
        if (std::find(excluded.begin(), excluded.end(), id) != excluded.end())
            continue;
        if (std::int32_t* held = into.Find(id)) {
            if (add)
                *held += value;
        } else if (!add) {
            into.Set(id, value);
        }
    }
}

}  // namespace

void WingMainAttr::InitAttr(const std::string& name, std::int32_t bottomVal, std::int32_t topVal) {
    Show(this, true);
    UICommonMethod::SetLabel(m_name.Get(), name);
    UICommonMethod::SetLabel(m_val.Get(), Value(bottomVal, topVal));
}

// Only hides the row. Its old text stays until InitAttr overwrites it and shows the row again.
void WingMainAttr::Reset() {
    Show(this, false);
}

void WingGmItemAttr::InitAttr(const std::string& name, std::int32_t bottomVal, std::int32_t topVal,
                              bool isActive) {
    if (Engine::UI::Label* l = m_name.Get())
        l->set_color(isActive ? m_activeCol : m_noCol);
    if (Engine::UI::Label* l = m_val.Get())
        l->set_color(isActive ? m_valCol : m_noCol);
    Show(this, true);
    UICommonMethod::SetLabel(m_name.Get(), name);
    UICommonMethod::SetLabel(m_val.Get(), Value(bottomVal, topVal));
}

void WingGmItemAttr::Reset() {
    Show(this, false);
}

// Three ids have their own language texts here; the rest use the game-wide attribute names.
std::string UIWingClothRight::AttrName(std::int32_t id) {
    switch (id) {
        case 22:
            return GameHelpers::Language(1011181);
        case 21:
            return GameHelpers::Language(1011529);
        case 17:
            return GameHelpers::Language(1013217);
        default:
            return GameHelpers::instance().GetAttributeStringByType(id);
    }
}

// Each known career keeps one pair of the ids 6 to 11 and loses the other two: career 1 keeps 6
// and 7, career 2 keeps 8 and 9, career 3 keeps 10 and 11. Another career excludes nothing, so all
// three pairs are shown.
std::vector<std::int32_t> UIWingClothRight::Excluded(std::int32_t career) {
    switch (career) {
        case 1:
            return {8, 9, 10, 11};
        case 2:
            return {6, 7, 10, 11};
        case 3:
            return {6, 7, 8, 9};
        default:
            return {};
    }
}

// Hides every row, then shows one for each attribute or pair in the map's order, leaving spare
// rows hidden. Row must offer Reset and InitAttr(name, bottom, top, extra...). The extra arguments
// carry isActive for set bonus rows and are absent for the main rows.
template <class Row, class... Extra>
void UIWingClothRight::FillRows(std::vector<Engine::Ref<Row>>& rows,
                                const OrderedMap<std::int32_t, std::int32_t>& values, Extra... extra) {
    for (auto& r : rows)
        if (Row* row = r.Get())
            row->Reset();
    std::size_t next = 0;
    const auto fill = [&](const std::string& name, std::int32_t bottom, std::int32_t top) {
        // Empty refs are stepped over, so a gap in the list does not swallow an attribute. Once
        // the rows run out, the remaining attributes are not shown.
        while (next < rows.size() && !rows[next].Get())
            ++next;
        if (next < rows.size())
            rows[next++]->InitAttr(name, bottom, top, extra...);
    };
    const auto of = [&](std::int32_t id) {
        const std::int32_t* v = values.Find(id);
        return v ? *v : 0;
    };
    for (const auto& [id, value] : values) {
        switch (id) {
            // Ids 6 and 7, 8 and 9, 10 and 11 are the two ends of one range, and the lower id
            // draws the row for both. With 6:120 and 7:180 the row reads "120-180"; without a 7 it
            // reads "120-0".
            case 6:
                fill(GameHelpers::Language(302000017) + ":", value, of(7));
                break;
            case 8:
                fill(GameHelpers::Language(1011372) + ":", value, of(9));
                break;
            case 10:
                fill(GameHelpers::Language(1011566) + ":", value, of(11));
                break;
            // Upper ends draw nothing themselves, so a 7 without a 6 does not appear.
            case 7:
            case 9:
            case 11:
                break;
            default:
                fill(AttrName(id) + ":", value, -1);
                break;
        }
    }
}

// Fills one set entry for a rank. Reached and unreached entries differ in colour, in the done mark
// and in the count, which is shown as progress out of four only while the set is unreached.
void WingGMAttr::InitData(std::int32_t rankId, bool isActive) {
    Show(this, true);
    _def = WingEquipmentComboDefManagerInstance::instance().GetDataByID(rankId);
    const Engine::Color& c = isActive ? m_activeCol : m_noCol;
    for (auto* l : {m_title.Get(), m_rank.Get()})
        if (l)
            l->set_color(c);
    UICommonMethod::SetActive(m_done.Get(), isActive);
    UICommonMethod::SetLabel(
        m_count.Get(), isActive ? std::string()
                                : "(" + GameHelpers::Language(1091005) + " " +
                                      std::to_string(UIWingMgr::instance().GetCurRankCount(rankId)) + "/4)");
    UICommonMethod::SetLabel(m_rank.Get(), std::to_string(rankId));
    m_AttrDic.Clear();
    if (_def) {
        // The career picks the column of bonuses: 3 reads m_additionDS, 2 reads m_additionFS, and
        // any other value reads m_additionZS. Without a table row the map stays empty and no bonus
        // rows are shown.
        const std::int32_t career = GameHelpers::playerData().m_info.m_career;
        const std::string_view addition = career == 3   ? std::string_view(_def->m_additionDS)
                                          : career == 2 ? std::string_view(_def->m_additionFS)
                                                        : std::string_view(_def->m_additionZS);
        Parse(addition, m_AttrDic, false, {});
    }
    // The count is of attributes, not of rows. A pair shares one row, so ids 6, 7 and 12 ask for
    // three but fill two, and FillRows keeps the third hidden.
    GameHelpers::Constitute(m_attrlist, static_cast<int>(m_AttrDic.size()), false);
    UIWingClothRight::FillRows(m_attrlist, m_AttrDic, isActive);
    if (Engine::UI::Grid* g = m_grid.Get())
        g->Reposition();
}

void WingGMAttr::Reset() {
    Show(this, false);
}

void UIWingClothRight::OnCreate() {
    tips = GameHelpers::Language(1011319);
}

void UIWingClothRight::ClickGainExp() {
    UICommonMethod::Show(m_resolvePanel.Get());
}

// Recomputes everything from UIWingMgr and the tables on each call: totals first, then the
// strength step, which supplies the ratio for the totals, then the list of set ranks.
void UIWingClothRight::FreshData() {
    UIWingMgr& mgr = UIWingMgr::instance();
    m_mainAttrDic.Clear();
    const std::vector<std::int32_t> removed = Excluded(GameHelpers::playerData().m_info.m_career);
    // The zero seeds are the filter for the sum below, since Parse with add ignores ids that are
    // not in the map. Career 1 is seeded with 6, 7, 12, 2 and 13. A seeded attribute that no worn
    // piece raises still gets its row, with 0.
    for (std::int32_t id : {6, 7, 8, 9, 10, 11, 12, 2, 13})
        if (std::find(removed.begin(), removed.end(), id) == removed.end())
            m_mainAttrDic.Set(id, 0);
    for (std::int32_t id : mgr.m_idList)
        if (const WingEquipmentDef* row = WingEquipmentDefManagerInstance::instance().GetDataByID(id))
            Parse(std::string_view(row->m_addition), m_mainAttrDic, true, removed);

    const auto& strengths = WingEquipmentStrengthDefManagerInstance::instance();
    const WingEquipmentStrengthDef* current = strengths.GetDataByID(mgr.m_strongId);
    const WingEquipmentStrengthDef* next = nullptr;
    isMax = false;
    if (current) {
        if (current->m_next != 0)
            next = strengths.GetDataByID(current->m_next);
        // On the last step, or when the next row is missing, next falls back to current, which the
        // label code below tests for. Being at maximum also needs a full bar: with m_prayNum at
        // 100, a progress of 60 still shows "60/100" and the button. Without a current row next
        // stays null and isMax stays false.
        if (!next) {
            next = current;
            isMax = mgr.m_strongProgress >= current->m_prayNum;
        }
    }
    const std::int32_t ratio = current ? current->m_ratio : 0;
    OrderedMap<std::int32_t, std::int32_t> raised;
    // The ratio counts ten-thousandths and is applied to the summed value, so rounding happens
    // once per attribute and not once per piece. A ratio of 1250 lifts 100 to 112.5, shown as 112.
    for (const auto& [id, v] : m_mainAttrDic)
        raised.Set(id, Round(v + v * (ratio / 10000.0)));
    m_mainAttrDic = std::move(raised);
    FillRows(m_mainAttrList, m_mainAttrDic);

    // Turns the same ratio into whole per cent: 1250 becomes 12.5 and is shown as "12%".
    const auto percent = [this](std::int32_t r) {
        return Format(tips, std::to_string(Round(r / 100.0)) + "%");
    };
    UICommonMethod::SetLabel(m_curStronglbl.Get(),
                             ratio != 0 ? percent(ratio) : GameHelpers::Language(1010843));
    Engine::UI::Slider* slider = m_slider.Get();
    if (isMax) {
        UICommonMethod::Show(m_maxObj.Get());
        UICommonMethod::Hide(m_levelUpBtn.Get());
        UICommonMethod::SetLabel(m_nextStronglbl.Get(), GameHelpers::Language(1011144));
        UICommonMethod::SetLabel(m_progress.Get(), "MAX");
        if (slider)
            slider->set_value(1);
    } else {
        UICommonMethod::Hide(m_maxObj.Get());
        UICommonMethod::Show(m_levelUpBtn.Get());
        // On a last step that is not yet full there is no further bonus to announce, so the label
        // reads as it does at maximum while the button stays.
        UICommonMethod::SetLabel(m_nextStronglbl.Get(), !next || next == current
                                                            ? GameHelpers::Language(1011144)
                                                            : percent(next->m_ratio));
        const std::int32_t need = current ? current->m_prayNum : 0;
        UICommonMethod::SetLabel(m_progress.Get(),
                                 std::to_string(mgr.m_strongProgress) + "/" + std::to_string(need));
        // A missing row or a zero requirement gives an empty bar instead of a division by zero.
        // The casts keep the fraction: 3 of 4 gives 0.75.
        if (slider)
            slider->set_value(need > 0 ? static_cast<float>(mgr.m_strongProgress) / static_cast<float>(need)
                                       : 0.0f);
    }
    // The level shown is the strength row's id, or the manager's own id when the row is missing.
    UICommonMethod::SetLabel(m_level.Get(), "Lv." + std::to_string(current ? current->m_iD : mgr.m_strongId));

    m_curGmId = mgr.GetGMId();
    m_gmIdDic.Clear();
    const auto& combos = WingEquipmentComboDefManagerInstance::instance();
    std::vector<std::pair<std::int32_t, bool>> ranks;
    if (m_curGmId == 0) {
        // With no set reached, the first two ranks are shown as goals.
        ranks = {{1, false}, {2, false}};
    } else {
        // Every rank up to the current one counts as reached, and at most two further ranks follow
        // if the table has them. At rank 3 this lists 1, 2 and 3 as reached, then 4 and 5 as
        // goals.
        for (std::int32_t r = 1; r <= m_curGmId; ++r)
            ranks.emplace_back(r, true);
        for (std::int32_t r : {m_curGmId + 1, m_curGmId + 2})
            if (combos.GetDataByID(r))
                ranks.emplace_back(r, false);
    }
    // Goals come before reached ranks, each group in rising order: at rank 2 the order is 3, 4, 1,
    // 2.
    std::stable_sort(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? !a.second : a.first < b.first;
    });
    for (const auto& [r, reached] : ranks)
        m_gmIdDic.Set(r, reached ? 1 : 0);
    GameHelpers::Constitute(m_gmList, static_cast<int>(ranks.size()), false);
    // Hiding all entries first keeps one left from a longer list from showing an old rank.
    for (auto& g : m_gmList)
        if (WingGMAttr* gm = g.Get())
            gm->Reset();
    // Both sizes are checked, so a list shorter than the ranks shows as many as it can.
    for (std::size_t i = 0; i < ranks.size() && i < m_gmList.size(); ++i)
        if (WingGMAttr* gm = m_gmList[i].Get())
            gm->InitData(ranks[i].first, ranks[i].second);
    if (Engine::UI::Grid* g = m_grid.Get())
        g->Reposition();
    // The scroll view is reset after the grid has placed its entries, so that it works from the
    // new layout.
    if (Engine::UI::ScrollView* v = m_view.Get())
        v->ResetPosition();
}

// One id keys both the item table and the wing equipment table. Without an item row the sprites
// are left alone, and a click treats the slot as empty because _itemDef is null.
void WingClothSoltItem::InitData(std::int32_t id) {
    UICommonMethod::Hide(m_add.Get());
    _itemDef = ItemDefManagerInstance::instance().GetDataByID(id);
    _wingEquipDef = WingEquipmentDefManagerInstance::instance().GetDataByID(id);
    if (_itemDef) {
        UICommonMethod::SetSprite(m_qua.Get(),
                                  GameHelpers::instance().GetQualityIconName(_itemDef->m_quality));
        UICommonMethod::SetSprite(m_icon.Get(), std::string(_itemDef->m_bagicon));
    }
}

void WingClothSoltItem::ResetData() {
    UICommonMethod::SetSprite(m_qua.Get(), "");
    UICommonMethod::SetSprite(m_icon.Get(), "");
    _itemDef = nullptr;
    _wingEquipDef = nullptr;
    // Clearing _itemDef above is what marks the slot as empty. The add mark is decided by the
    // bag's contents for this place, and OnClickObj reads its visibility to choose between the bag
    // and the hint.
    UICommonMethod::SetActive(m_add.Get(), GameHelpers::playerData().m_items.CheckCanShowAdd(m_palce));
}

void WingClothSoltItem::OnClickObj() {
    if (!_itemDef) {
        // An empty slot says what it holds: with a piece of its place in the bag, the bag to wear
        // it from; without one, which piece goes here.
        if (Engine::SceneObject* add = m_add.Get(); add && add->active())
            return OnClickAdd();
        std::string part;
        // The name of the place comes from the layout's "Part" child. If the child or its label is
        // missing, the message goes out with an empty name.
        if (Engine::Transform* t = transform()->Find("Part"))
            if (auto* label = t->sceneObject()->GetComponent<Engine::UI::Label>())
                part = label->text();
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, Format(GameHelpers::Language(1090281), part));
        return;
    }
    // The tips get an item made from the table id, stored in the manager before the window opens
    // so that it is already in place when the window starts.
    UIWingMgr::instance().m_curShowItem = std::make_shared<Item>(_itemDef->m_id);
    if (UIWingGoodsTips* tips =
            UIManager::instance().OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->SetCommand("3");
}

void WingClothSoltItem::OnClickAdd() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Closing has to come first: after OpenUI it would take the bag down as well.
    UIManager::instance().CloseAllUI();
    UIManager::instance().OpenUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void UIWingClothLeft::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::WingClothFresh, this, &UIWingClothLeft::FreshData);
    // The event reports only later changes, so the first fill is done by hand.
    FreshData();
}

void UIWingClothLeft::OnDestroy() {
    // The event manager was given this object as receiver, so the entry must go before the object
    // does. Otherwise a later WingClothFresh would call into a destroyed page.
    UIEM::instance().RemoveEvent(UIEventEnum::WingClothFresh, this, &UIWingClothLeft::FreshData);
}

void UIWingClothLeft::FreshData() {
    for (auto& s : m_equipSolts) {
        WingClothSoltItem* slot = s.Get();
        if (!slot)
            continue;
        // Slots are matched by place, not by their position in the list, so the layout may order
        // them freely.
        if (const WingEquipmentDef* worn = UIWingMgr::instance().GetWingClothInfoByPlace(slot->m_palce))
            slot->InitData(worn->m_id);
        else
            slot->ResetData();
    }
    if (UIWingClothRight* right = m_right.Get())
        right->FreshData();
}

void UIWingClothLeft::Ref(std::int32_t wingId) {
    const WingDef* row = WingDefManagerInstance::instance().GetDataByID(wingId);
    // An unknown wing id changes nothing: the previous model, name and level stay on view.
    if (!row)
        return;
    m_def = row;
    // m_mesh and m_wingMeshName are handed over together as the record of the model on show, with
    // m_pos as the place for the new one.
    UIWingMesh::Replace(m_mesh, m_wingMeshName, std::string(row->m_meshName), m_pos.Get(),
                        GameHelpers::Language(row->m_name));
    UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(row->m_name));
    UIWingInfo::SetLevel(m_level.Get(), row->m_level);
}
