/*
 * Runs the talent page: three chains of cells, a summary of the attributes gained, the cost of the
 * selected talent and the level-up button. The career decides which three talent types fill the
 * chains, and selection from a click, an event or AutoSelectTianFu ends in ShowTianFuDetails,
 * which redraws the right side. Levels and table rows come from TianFuManager, which is also told
 * of the current cell. The chains must be filled before a selection is made, because automatic
 * selection and scrolling both search the cells.
 */
#include "growth/talent/UITianFuWindow.h"

#include <cmath>

#include "boss/TianFuBossManager.h"
#include "boss/UIWorldBoss.h"
#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/WrapInt.h"
#include "growth/talent/TianFuManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/BoxCollider.h"
#include "platform/Color.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

// Registered without fields: the page finds its parts by path in OnCreate, so those paths must
// agree with the layout.
const Engine::ClassInfo<UITianFuWindow> UITianFuWindow::s_class =
    Engine::ClassInfo<UITianFuWindow>("UITianFuWindow");
const Engine::ClassInfo<UITianFu> UITianFu::s_class = Engine::ClassInfo<UITianFu>("UITianFu");

namespace {

using UICommon::UICommonMethod;

constexpr int kStudied = 3099001;

const char* const kGroups[] = {"center/group1/", "center/group2/", "center/group3/"};

std::string Path(int g, const std::string& rest) {
    return std::string(kGroups[g]) + rest;
}

// Turns the 1-based group position into an array index. A type outside 1 to 9 gives -1, which
// SetDataByType tests for.
int Group(std::int32_t type) {
    return TianFuManager::PositionOf(type) - 1;
}

}  // namespace

// Takes a fraction and rounds to whole percents, halves away from zero: 0.125 becomes "13%", while
// 0.004 still rounds down to "0%". Negative values also give "0%".
std::string UITianFuWindow::Percent(float ratio) {
    if (ratio < 0.001f)
        return "0%";
    return std::to_string(static_cast<int>(std::lround(ratio * 100))) + "%";
}

// The result is both the display name and the key of the attribute maps. A leading '%' marks a
// ratio, which keeps it apart from the flat bonus of the same type; ShowTianFuDetails reads the
// mark and strips it before display.
std::string UITianFuWindow::AttributeName(std::int32_t type, bool ratio) {
    if (ratio) {
        switch (type) {
            case 2:
                return "%" + GameHelpers::Language(1010748);
            case 8:
                return "%" + GameHelpers::Language(1011368);
            case 9:
                return "%" + GameHelpers::Language(1011369);
            case 10:
                return "%" + GameHelpers::Language(1011567);
            case 11:
                return "%" + GameHelpers::Language(1011568);
            default:
                // The remaining types have no special ratio wording and go on to the shared names
                // below, with the mark put in front at the end.
                break;
        }
    }
    std::string base;
    switch (type) {
        case 14:
            base = GameHelpers::Language(1011375);
            break;
        case 15:
            base = GameHelpers::Language(1011303);
            break;
        case 16:
            base = GameHelpers::Language(1011506);
            break;
        case 17:
            base = GameHelpers::Language(1013217);
            break;
        case 21:
            base = GameHelpers::Language(1011529);
            break;
        case 22:
            base = GameHelpers::Language(1011181);
            break;
        case 26:
            base = GameHelpers::Language(1011620);
            break;
        case 27:
            base = GameHelpers::Language(1011619);
            break;
        case 28:
            base = GameHelpers::Language(1011411);
            break;
        default:
            base = GameHelpers::instance().GetAttributeStringByType(type);
            break;
    }
    return ratio ? "%" + base : base;
}

void UITianFuWindow::OnCreate() {
    Engine::SceneObject* self = sceneObject();
    for (int g = 0; g < 3; ++g) {
        // Group nodes are numbered from 1 in the layout but the cost rows from 0, hence n for the
        // first and g for the second.
        const std::string n = std::to_string(g + 1);
        m_views[g] = UICommonMethod::FindComponent<Engine::UI::ScrollView>(self, Path(g, "tianfuPanel_" + n));
        m_grids[g] = UICommonMethod::FindComponent<Engine::UI::Grid>(
            self, Path(g, "tianfuPanel_" + n + "/itemgrid" + n));
        m_studyNum[g] = UICommonMethod::FindComponent<Engine::UI::Label>(self, Path(g, "studyNumLabel"));
        m_titles[g] = UICommonMethod::FindComponent<Engine::UI::Sprite>(self, Path(g, "title" + n));
        m_groupIcons[g] = UICommonMethod::FindComponent<Engine::UI::Sprite>(self, Path(g, "groupIcon"));
        m_costArr[g] = UICommonMethod::FindComponent<UINameAndValue>(
            self, "RightContent/costInfo/costName" + std::to_string(g));
        m_haveLabelArr[g] = UICommonMethod::FindComponent<Engine::UI::Label>(
            self, "RightContent/costInfo/have" + std::to_string(g));
    }
    // The layout holds a single ready-made cell. It becomes the first cell of group 1 and also the
    // template from which SetDataByType grows all three chains.
    if (UITianFuItem* cell = UICommonMethod::FindComponent<UITianFuItem>(
            self, "center/group1/tianfuPanel_1/itemgrid1/itemPrefab"))
        m_lists[0].emplace_back(cell);
    // This row seeds the summary list; ShowTianFuDetails names no other template when it resizes
    // that list.
    if (UINameAndValue* row = UICommonMethod::FindComponent<UINameAndValue>(
            self, "RightContent/attributesGrid/attributePrefab"))
        m_attributesList.emplace_back(row);
    m_attrGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(self, "RightContent/attributesGrid");
    m_btnGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(self, "RightContent/BtnGrid");
    m_levelUpBtn = UICommonMethod::FindGameObject(self, "RightContent/BtnGrid/BtnLevelUp");
    m_selectObj = UICommonMethod::FindGameObject(self, "center/selectObj");
    UICommonMethod::SetUiEventListenerClick(m_levelUpBtn.Get(),
                                            [this](Engine::SceneObject* o) { TianFuLevelUp(o); });
    m_changeBtn = UICommonMethod::FindGameObject(self, "RightContent/BtnGrid/BtnChange");
    UICommonMethod::SetUiEventListenerClick(m_changeBtn.Get(),
                                            [this](Engine::SceneObject* o) { ChangeFuc(o); });
    UIEventManager& hub = UIEM::instance();
    // Every subscription made here has its counterpart in OnDestroy; the two sets must stay equal.
    hub.AddEvent(UIEventEnum::TianFu_Select, this, &UITianFuWindow::ShowTianFuDetails);
    hub.AddEvent(UIEventEnum::TianFu_SelectNext, this, &UITianFuWindow::SelectNextTianFu);
    hub.AddEvent(UIEventEnum::TianFuAssetChange, this, &UITianFuWindow::UpdateAsset);
}

void UITianFuWindow::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::TianFu_Select, this, &UITianFuWindow::ShowTianFuDetails);
    hub.RemoveEvent(UIEventEnum::TianFu_SelectNext, this, &UITianFuWindow::SelectNextTianFu);
    hub.RemoveEvent(UIEventEnum::TianFuAssetChange, this, &UITianFuWindow::UpdateAsset);
}

void UITianFuWindow::OnEnable() {
    // Makes the next ShowTianFuDetails scroll the chains to the player's progress rather than to
    // the selected cell.
    canMove = false;
    UpdatePos();
}

// The attribute names are collected first because the summary adds a zero row for each, and the
// cells are filled next because the selection, still empty on the first run, is picked from them.
void UITianFuWindow::OnStart() {
    InitAllAttributeType();
    InitTianFuByCareer();
    ShowTianFuDetails(m_currentTianFuItem.Get());
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TianFu);
}

void UITianFuWindow::Show() {
    InitTianFuByCareer();
    ShowTianFuDetails(m_currentTianFuItem.Get());
}

// The manager keeps a reference to the same cell, so the selection should be changed through here
// to keep the two in step.
void UITianFuWindow::set_CurrentTianFuItem(UITianFuItem* item) {
    m_currentTianFuItem = item;
    TianFuManager::instance().set_CurrentSelectTianFu(item);
}

// Careers 1, 2 and 3 own the talent types 1 to 3, 4 to 6 and 7 to 9. Any other career leaves the
// chains untouched.
void UITianFuWindow::InitTianFuByCareer() {
    switch (GameHelpers::playerData().m_info.m_career) {
        case 1:
            SetDataByType(1), SetDataByType(2), SetDataByType(3);
            break;
        case 2:
            SetDataByType(4), SetDataByType(5), SetDataByType(6);
            break;
        case 3:
            SetDataByType(7), SetDataByType(8), SetDataByType(9);
            break;
        default:
            break;
    }
}

void UITianFuWindow::SetDataByType(std::int32_t etype) {
    const int g = Group(etype);
    if (g >= 0) {
        TianFuManager& mgr = TianFuManager::instance();
        // The list pointer is dereferenced directly, which rests on g + 1 being one of the
        // positions 1 to 3 here.
        const auto& rows = *mgr.List(g + 1);
        auto& cells = m_lists[g];
        // The template comes from group 1 whichever chain is being filled, since only that group
        // has a cell in the layout. Without a grid, new cells go under the template's own parent.
        UITianFuItem* templ = m_lists[0].empty() ? nullptr : m_lists[0].front().Get();
        Engine::UI::Grid* grid = m_grids[g].Get();
        GameHelpers::Constitute(cells, static_cast<int>(rows.size()), templ,
                                grid ? grid->transform() : (templ ? templ->transform()->parent() : nullptr),
                                false);
        for (std::size_t i = 0; i < rows.size() && i < cells.size(); ++i)
            if (UITianFuItem* cell = cells[i].Get())
                cell->SetData(rows[i], static_cast<std::int32_t>(i));
        if (grid)
            grid->Reposition();
        // "已学 2/5": how many of the chain's talents are studied, with its word.
        UICommonMethod::SetLabel(m_studyNum[g].Get(),
                                 Format(GameHelpers::Language(kStudied), mgr.GetHadStudyCountByBigType(g + 1),
                                        static_cast<int>(rows.size())));
        // The title is chosen by talent type, not by group position, so each career shows its own
        // three pictures.
        UICommonMethod::SetSprite(m_titles[g].Get(), "ui_common_talent_type_" + std::to_string(etype));
        UICommonMethod::SetSprite(m_groupIcons[g].Get(), TianFuManager::GetIconByType(etype));
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TianFu);
}

// Adds one talent's bonuses to a map. The cell text holds "type,value" pairs split by ';':
// "14,100;15,50" adds 100 under the name of type 14 and 50 under that of type 15. Amounts with the
// same name are summed, so calling this for several talents builds a total.
void UITianFuWindow::AddEntries(OrderedMap<std::string, float>& into, const TalentDef& def, bool ratio) {
    const std::string_view text(ratio ? def.m_ratioAddition : def.m_valueAddition);
    if (text.empty())
        return;
    for (std::string_view entry : SplitCell(text, ';')) {
        const auto parts = SplitCell(entry, ',');
        if (parts.size() < 2)
            continue;
        std::int32_t type = 0;
        TableHelper::TryParseInt32(parts[0], type);
        float value = 0;
        try {
            // stof throws on text that is not a number or is out of range; such an entry counts as
            // 0 but still gets its name into the map.
            value = std::stof(std::string(parts[1]));
        } catch (const std::exception&) {
            value = 0;
        }
        // Ratios are stored scaled by kJiShu in the table and are brought down to fractions here,
        // the form Percent expects.
        if (ratio)
            value /= kJiShu;
        const std::string name = AttributeName(type, ratio);
        if (float* held = into.Find(name))
            *held += value;
        else
            into.Set(name, value);
    }
}

// Collects each attribute name that the three chains can grant, once and in the order first met,
// so that the summary can list those the player does not have yet. Only types 2 to 29 are taken.
void UITianFuWindow::InitAllAttributeType() {
    m_allAttributeTypeList.clear();
    TianFuManager& mgr = TianFuManager::instance();
    for (int p = 1; p <= 3; ++p)
        for (const TalentDef* row : *mgr.List(p))
            for (bool ratio : {false, true}) {
                const std::string_view text(ratio ? row->m_ratioAddition : row->m_valueAddition);
                if (text.empty())
                    continue;
                for (std::string_view entry : SplitCell(text, ';')) {
                    std::int32_t type = 0;
                    if (!TableHelper::TryParseInt32(SplitCell(entry, ',')[0], type) || type < 2 || type > 29)
                        continue;
                    const std::string name = AttributeName(type, ratio);
                    if (std::find(m_allAttributeTypeList.begin(), m_allAttributeTypeList.end(), name) ==
                        m_allAttributeTypeList.end())
                        m_allAttributeTypeList.push_back(name);
                }
            }
}

// Picks the first thing left to study, going through the groups in order. With group 1 complete at
// level 5 and group 2 at level 2, id 6 is not found in group 1, so the cell with id 3 in group 2
// is chosen. When all are complete it falls back to the first cell of group 1, and it can return
// null when a chain has no cells.
UITianFuItem* UITianFuWindow::AutoSelectTianFu() {
    const TianFuManager& mgr = TianFuManager::instance();
    const auto first = [this](int g) { return m_lists[g].empty() ? nullptr : m_lists[g].front().Get(); };
    for (int g = 0; g < 3; ++g) {
        const std::int32_t level = mgr.LevelOf(g + 1);
        if (level == 0)
            return first(g);
        if (UITianFuItem* next = GetTianFuById(level + 1, g + 1))
            return next;
    }
    return first(0);
}

// listIndex counts from 1, unlike the arrays. Unbound cells are skipped because a cleared cell
// still carries its old m_id.
UITianFuItem* UITianFuWindow::GetTianFuById(std::int32_t id, std::int32_t listIndex) {
    if (listIndex < 1 || listIndex > 3)
        return nullptr;
    for (auto& c : m_lists[listIndex - 1])
        if (UITianFuItem* cell = c.Get(); cell && cell->m_data && cell->m_id == id)
            return cell;
    return nullptr;
}

UITianFuItem* UITianFuWindow::GetNextStudyTianFu() {
    UITianFuItem* shown = m_currentTianFuItem.Get();
    if (!shown || !shown->m_data)
        return nullptr;
    UITianFuItem* next = GetTianFuById(shown->m_id + 1, shown->Group());
    // At the end of a chain there is no following id, so the selection stays on the cell shown.
    return next ? next : shown;
}

void UITianFuWindow::SelectNextTianFu() {
    UITianFuItem* next = GetNextStudyTianFu();
    // The chain is redrawn before the details so that its icons, link lines and studied count
    // reflect the present level.
    if (next && next->m_data)
        SetDataByType(next->m_data->m_giftGroup);
    ShowTianFuDetails(next);
}

// Every selection path ends here. A null or unbound cell is replaced by the automatic choice,
// which may itself be null, so the steps below keep testing obj.
void UITianFuWindow::ShowTianFuDetails(UITianFuItem* obj) {
    if (!obj || !obj->m_data)
        obj = AutoSelectTianFu();
    set_CurrentTianFuItem(obj);
    m_myHaveAttributeDic.Clear();
    // The totals cover the studied talents of all three groups, not just the group of the selected
    // cell.
    for (const TalentDef* row : TianFuManager::instance().AllStudyTianFu()) {
        AddEntries(m_myHaveAttributeDic, *row, false);
        AddEntries(m_myHaveAttributeDic, *row, true);
    }
    // Attributes not gained yet are entered with 0 so they still get a row, where the selected
    // talent's bonus can be shown beside them.
    for (const std::string& name : m_allAttributeTypeList)
        if (!m_myHaveAttributeDic.ContainsKey(name))
            m_myHaveAttributeDic.Set(name, 0);
    m_currentAddAttributeDic.Clear();
    if (obj && obj->m_data) {
        AddEntries(m_currentAddAttributeDic, *obj->m_data, false);
        AddEntries(m_currentAddAttributeDic, *obj->m_data, true);
    }
    const bool studied = obj && obj->IsStudy();
    GameHelpers::Constitute(m_attributesList, static_cast<int>(m_myHaveAttributeDic.size()),
                            static_cast<UINameAndValue*>(nullptr),
                            m_attrGrid.Get() ? m_attrGrid->transform() : nullptr, true);
    std::size_t i = 0;
    for (const auto& [name, total] : m_myHaveAttributeDic) {
        UINameAndValue* row = i < m_attributesList.size() ? m_attributesList[i].Get() : nullptr;
        ++i;
        if (!row)
            continue;
        // A row hidden while the summary was shorter (before the chains arrived) is shown again
        // when the list grows: growing keeps the rows it had as they were.
        if (!row->sceneObject()->active())
            row->sceneObject()->set_active(true);
        // The '%' mark selects the number format and is then removed: a "%" key with a total of
        // 0.05 shows its plain name and "5%".
        const bool isRatio = !name.empty() && name[0] == '%';
        std::string shownName = name;
        std::erase(shownName, '%');
        shownName += "：";
        const std::string value = isRatio ? Percent(total) : FloatText(total);
        const float* adds = m_currentAddAttributeDic.Find(name);
        if (!adds) {
            row->SetNameAndValue(shownName, value);
        } else if (isRatio) {
            row->SetNameAndValue(shownName, value, Format("([09e127]+{0}[-])", Percent(*adds)));
        } else {
            // A studied talent's flat amount is already part of the total and is shown plainly as
            // a share of it; for one not yet studied the amount is coloured as a gain to come.
            row->SetNameAndValue(shownName, value,
                                 Format(studied ? "(+{0})" : "([09e127]+{0}[-])", FloatText(*adds)));
        }
    }
    if (Engine::UI::Grid* g = m_attrGrid.Get())
        g->Reposition();
    // Reads the cell stored by set_CurrentTianFuItem above, so it cannot move ahead of that call.
    UpdateAsset();
    if (Engine::SceneObject* button = m_levelUpBtn.Get()) {
        // A studied talent has no button at all. One that is out of reach keeps a visible button
        // with the other picture and its collider off. Missing materials do not disable it;
        // TianFuLevelUp answers those with a message.
        button->set_active(obj && !studied);
        const bool can = obj && obj->CanStudy();
        UICommonMethod::SetSprite(button, can ? "ui_common_btn_401" : "ui_common_btn_402");
        if (auto* collider = button->GetComponent<Engine::BoxCollider>())
            collider->set_enabled(can);
    }
    if (Engine::SceneObject* frame = m_selectObj.Get(); frame && obj) {
        // A single frame serves all cells by moving under the selected one. Position and scale are
        // reset to sit on the new parent, and switching it off and on starts it afresh there.
        frame->transform()->SetParent(obj->transform(), false);
        frame->transform()->set_localPosition(Engine::Vector3::Zero());
        frame->transform()->set_localScale(Engine::Vector3::One());
        frame->set_active(false);
        frame->set_active(true);
    }
    // The first display after the page is enabled scrolls every chain to its progress; from then
    // on only the selected cell is brought into view.
    if (canMove) {
        if (obj)
            StartRoutine(UpdateSelectItemPos(obj));
    } else {
        UpdatePos();
        canMove = true;
    }
    if (Engine::UI::Grid* g = m_btnGrid.Get())
        g->Reposition();
}

// Also runs on TianFuAssetChange, so the counts and m_assetFull follow the bag while the same
// talent stays selected.
void UITianFuWindow::UpdateAsset() {
    UITianFuItem* shown = m_currentTianFuItem.Get();
    if (!shown || !shown->m_data)
        return;
    m_costItemDic.Clear();
    const std::string_view consume(shown->m_data->m_consume);
    if (!consume.empty())
        for (std::string_view entry : SplitCell(consume, ';')) {
            // Costs use "id,count" pairs split by ';'. A pair without a count is entered with 0,
            // which any holding covers.
            const auto parts = SplitCell(entry, ',');
            std::int32_t id = 0, count = 0;
            TableHelper::TryParseInt32(parts[0], id);
            if (parts.size() > 1)
                TableHelper::TryParseInt32(parts[1], count);
            m_costItemDic.Set(id, count);
        }
    // Starts true, so a talent with no cost counts as affordable; one item held short is enough to
    // turn it false.
    m_assetFull = true;
    for (int k = 0; k < 3; ++k) {
        UICommonMethod::SetActive(m_costArr[k].Get(), false);
        UICommonMethod::SetActive(m_haveLabelArr[k].Get(), false);
    }
    std::size_t row = 0;
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (const auto& [id, count] : m_costItemDic) {
        const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(id);
        if (!item)
            continue;
        const std::int64_t have = bag.GetPackageIDItemNum(id);
        // Tested before the row limit, so a fourth cost still decides whether the talent is
        // affordable although only three rows are drawn.
        if (have < count)
            m_assetFull = false;
        if (row >= 3)
            continue;
        if (UINameAndValue* cost = m_costArr[row].Get()) {
            cost->SetNameAndValue(std::string(item->m_name) + "：", std::to_string(count));
            UICommonMethod::SetActive(cost, true);
        }
        if (Engine::UI::Label* label = m_haveLabelArr[row].Get()) {
            // The count held says that it is held, beside the cost's own figure.
            label->set_text(GameHelpers::GetLanguageString(1010782) + std::to_string(have));
            label->set_color(have < count ? Engine::Color(1, 0, 0, 1) : Engine::Color::White());
            UICommonMethod::SetActive(label, true);
        }
        ++row;
    }
}

void UITianFuWindow::ChangeFuc(Engine::SceneObject*) {
    if (!TianFuBossManager::instance().CheckUnLock(true))
        return;
    if (UIWorldBoss* boss = UIManager::instance().OpenUI<UIWorldBoss>(ePanelShowStyle::CenterScaleBigNomal,
                                                                      EUICameraType::Normal))
        boss->SetCommand("8");
}

void UITianFuWindow::TianFuLevelUp(Engine::SceneObject*) {
    UITianFuItem* shown = m_currentTianFuItem.Get();
    // The affordability is the one found by the last UpdateAsset. Both a shortage and a talent out
    // of turn end in the same message, and nothing changes on the page until the result is
    // announced by events.
    if (m_assetFull && shown && shown->CanStudy())
        TianFuManager::instance().ReqLvUp(shown->m_id);
    else
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1010798));
}

// Scrolls each chain to the talent after the last studied one. It relies on the cells being in
// index order: if the studied cell has index 3, startIndex becomes 4 and the next cell in the loop
// matches it. Below index 3, or when the last cell is the studied one, the chain is not scrolled.
void UITianFuWindow::UpdatePos() {
    const TianFuManager& mgr = TianFuManager::instance();
    for (int g = 0; g < 3; ++g) {
        startIndex[g] = -1;
        for (auto& c : m_lists[g]) {
            UITianFuItem* cell = c.Get();
            if (!cell || !cell->m_data)
                continue;
            if (cell->m_id == mgr.LevelOf(g + 1) && cell->Index() >= 3)
                startIndex[g] = cell->Index() + 1;
            else if (startIndex[g] >= 0 && cell->Index() == startIndex[g])
                StartRoutine(UpdateSelectItemPos(cell));
        }
    }
}

Engine::Routine UITianFuWindow::UpdateSelectItemPos(Engine::Ref<UITianFuItem> selectObj) {
    // The wait gives the grid time to place its cells before a position is read from one.
    co_await Engine::Seconds{0.1f};
    UITianFuItem* cell = selectObj.Get();
    // The first four cells, index 0 to 3, are never scrolled to.
    if (!cell || cell->Index() < 4)
        co_return;
    co_await Engine::NextFrame{};
    // Group counts from 1 while CenterPos takes an array index, hence the step down.
    CenterPos(StepDown(cell->Group()), selectObj.Get());
}

void UITianFuWindow::CenterPos(std::int32_t group, UITianFuItem* obj) {
    if (!obj || group < 0 || group > 2)
        return;
    m_centred[group] = obj;
    if (Engine::UI::ScrollView* view = m_views[group].Get()) {
        // The cell's position in the view's own space is its distance from the view's origin, so
        // moving the content by the opposite amount brings it there: a cell at (40, -120) moves
        // the content by (-40, 120).
        const Engine::Vector3 at = view->transform()->InverseTransformPoint(obj->transform()->position());
        view->MoveRelative(Engine::Vector3(-at.x, -at.y, 0));
    }
}
