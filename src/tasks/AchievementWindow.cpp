/*
 * Sorts the achievement table into groups, shows a button for each and lists the chosen group's
 * rows with their progress. OnCreate subscribes to the events; OnStart builds the groups, and
 * OnInit draws them and opens the first. Records live in m_changeInfos: RefreshData replaces them
 * from the handbook window, while a change push is merged in by CheckChange, and both then redraw.
 * Button i stands for group i, so m_btnList and m_groudIddic must keep the same order.
 */
#include "tasks/AchievementWindow.h"

#include <algorithm>

#include "config/tables/TasksGuide.h"
#include "core/Hooks.h"
#include "equip/EquipHooks.h"
#include "equip/suits/UIEquipHandbookWindow.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "tasks/ChengJiuManager.h"
#include "tasks/achieve/buttoncell.h"
#include "tasks/achieve/itemcell.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

Engine::Ref<AchievementWindow> AchievementWindow::s_instance;

ORRIN_REGISTER {
    EquipHooks::AchievementsArrived().Set([] {
        // Raised only while a page exists; the event leads to its RefreshData.
        if (AchievementWindow::instance())
            UIEM::instance().OnEvent(UIEventEnum::OnRefresAllAchieve);
    });
}

const Engine::ClassInfo<AchievementWindow> AchievementWindow::s_class =
    Engine::ClassInfo<AchievementWindow>("AchievementWindow")
        .Field("m_leftBtnGrid", &AchievementWindow::m_leftBtnGrid)
        .Field("m_btnPre", &AchievementWindow::m_btnPre)
        .Field("m_RightGrid", &AchievementWindow::m_RightGrid)
        .Field("m_itemPre", &AchievementWindow::m_itemPre)
        .Field("m_rightScroll", &AchievementWindow::m_rightScroll);

namespace {

// Unchosen groups: light enough to read on their dark faces.
const Engine::Color kUnchosen{185 / 255.f, 185 / 255.f, 185 / 255.f, 1};

// Gives null if the cell, its Label child or the component is missing; Colour accepts that.
Engine::UI::Label* LabelOf(Engine::Component* cell) {
    if (!cell)
        return nullptr;
    Engine::Transform* label = cell->transform()->Find("Label");
    return label ? label->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

void Colour(Engine::UI::Label* label, const Engine::Color& colour) {
    if (label)
        label->set_color(colour);
}

}  // namespace

AchievementWindow::AchievementNodeData::AchievementNodeData(const AchievementDef* def, std::int32_t count,
                                                            std::int32_t state)
    : achievecount(count), achievestate(state), achieveDef(def) {
    needCount = def ? ChengJiuManager::NeedCount(*def) : 0;
    // With 10 needed, a count of 10 in state 0 can be taken; a count of 9, or any other state,
    // cannot.
    canTakeReward = state == 0 && count >= needCount;
}

// Lower states come first, and within state 0 the rows that can be taken lead. Three rows with
// state 1, state 0 at 3 of 10 and state 0 at 10 of 10 list as third, second, first. Other pairs
// compare equal and keep table order through the stable sort.
int AchievementWindow::AchievementNodeData::CompareTo(const AchievementNodeData& other) const {
    if (achievestate != other.achievestate)
        return achievestate < other.achievestate ? -1 : 1;
    if (achievestate != 0 || canTakeReward == other.canTakeReward)
        return 0;
    return canTakeReward ? -1 : 1;
}

void AchievementWindow::OnCreate() {
    // Makes the next SetLeftBtn open the first group, once.
    isNeedInit = true;
    s_instance = Engine::Ref<AchievementWindow>(this);
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::OnGroupBtnClick, this, &AchievementWindow::OnGroupBtnClick);
    hub.AddEvent(UIEventEnum::OnAchieveChange, this, &AchievementWindow::OnRefreshChangeList);
    hub.AddEvent(UIEventEnum::OnRefresAllAchieve, this, &AchievementWindow::RefreshData);
    // Lets OnDestroy tell whether there is anything to remove.
    m_subscribed = true;
    _hanbwindow = sceneObject()->GetComponentInParent<UIEquipHandbookWindow>(true);
}

void AchievementWindow::OnStart() {
    m_itemList.clear();
    m_btnList.clear();
    // The template cells, when set, are themselves the first entries, so they serve as row 0 and
    // button 0.
    if (m_itemPre)
        m_itemList.push_back(m_itemPre);
    if (m_btnPre)
        m_btnList.push_back(m_btnPre);
    m_achieveList.clear();
    m_groudIddic.clear();
    for (const auto& [id, row] : AchievementDefManagerInstance::instance().data()) {
        m_achieveList.push_back(&row);
        const auto groupId = row.m_achievegroupID;
        // Group ids 2, 1, 2 give group 2 with two rows, then group 1 with one. A std::map would
        // order them by id instead.
        auto group = std::find_if(m_groudIddic.begin(), m_groudIddic.end(),
                                  [groupId](const auto& g) { return g.first == groupId; });
        if (group == m_groudIddic.end())
            group = m_groudIddic.insert(m_groudIddic.end(), {groupId, {}});
        group->second.push_back(&row);
    }
    // Filled before OnInit, whose SetLeftBtn asks the same manager for the state of each group.
    auto& shared = ChengJiuManager::instance().m_GroudIdDic;
    shared.clear();
    for (const auto& [group, rows] : m_groudIddic)
        shared[group] = rows;
    OnInit();
}

void AchievementWindow::OnDestroy() {
    if (!m_subscribed)
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::OnGroupBtnClick, this, &AchievementWindow::OnGroupBtnClick);
    hub.RemoveEvent(UIEventEnum::OnAchieveChange, this, &AchievementWindow::OnRefreshChangeList);
    hub.RemoveEvent(UIEventEnum::OnRefresAllAchieve, this, &AchievementWindow::RefreshData);
    m_subscribed = false;
}

void AchievementWindow::OnInit() {
    // Comes first because SetLeftBtn may open a group, whose rows are drawn from these records.
    RefreshChangeList();
    Engine::UI::Grid* grid = m_leftBtnGrid.Get();
    GameHelpers::Constitute(m_btnList, static_cast<int>(m_groudIddic.size()), m_btnPre.Get(),
                            grid ? grid->transform() : nullptr, true);
    if (grid)
        grid->Reposition();
    SetLeftBtn();
}

// Takes a copy, so CheckChange's edits stay in this page until the next refresh replaces them.
// Without a handbook window the list is left empty.
void AchievementWindow::RefreshChangeList() {
    m_changeInfos.clear();
    if (UIEquipHandbookWindow* window = _hanbwindow.Get())
        m_changeInfos = window->m_serverPushList;
}

// State 1 turns the handbook's achievement dot on when lightTab is set; nothing here turns it off.
// cell must not be null.
void AchievementWindow::ShowState(buttoncell* cell, std::int32_t group, bool lightTab) {
    const int state = ChengJiuManager::instance().CheckGroupBtnState(group);
    if (lightTab && state == 1)
        if (UIEquipHandbookWindow* window = _hanbwindow.Get())
            window->ShowHideAchievementRedDot(true);
    cell->UpdateDot(state);
}

void AchievementWindow::SetLeftBtn() {
    const GameHelpers& helpers = GameHelpers::instance();
    for (std::size_t i = 0; i < m_groudIddic.size() && i < m_btnList.size(); ++i) {
        buttoncell* cell = m_btnList[i].Get();
        if (!cell)
            continue;
        const auto& [group, rows] = m_groudIddic[i];
        UICommonMethod::SetLabel(
            LabelOf(cell), kUnchosen,
            rows.empty() ? std::string() : GameHelpers::Language(rows.front()->m_groupname));
        // Must precede the opening of the first group below, which reads the cell's defList.
        cell->InitData(group, rows);
        ShowState(cell, group, true);
        if (i == 0 && isNeedInit) {
            isNeedInit = false;
            RefreshRightItemList(cell);
            Colour(LabelOf(cell), helpers.LeftBrightColor);
        }
    }
}

void AchievementWindow::RefreshData() {
    RefreshChangeList();
    // lightTab is false, so this loop updates the buttons' dots and leaves the handbook's alone.
    for (std::size_t i = 0; i < m_groudIddic.size() && i < m_btnList.size(); ++i)
        if (buttoncell* cell = m_btnList[i].Get())
            ShowState(cell, m_groudIddic[i].first, false);
    if (buttoncell* chosen = m_currentBtnCell.Get())
        chosen->OnBtnClick();
}

void AchievementWindow::OnGroupBtnClick(buttoncell* cell) {
    // Only the cells of this page choose its group.
    if (std::any_of(m_btnList.begin(), m_btnList.end(), [cell](const auto& b) { return b.Get() == cell; }))
        RefreshRightItemList(cell);
}

// A null cell forgets the choice and leaves the drawn rows as they are.
void AchievementWindow::RefreshRightItemList(buttoncell* cell) {
    m_currentBtnCell = cell;
    if (!cell)
        return;
    Engine::UI::Grid* grid = m_RightGrid.Get();
    GameHelpers::Constitute(m_itemList, static_cast<int>(cell->defList.size()), m_itemPre.Get(),
                            grid ? grid->transform() : nullptr, true);
    if (grid)
        grid->Reposition();
    if (Engine::UI::ScrollView* scroll = m_rightScroll.Get())
        scroll->ResetPosition();
    const GameHelpers& helpers = GameHelpers::instance();
    // The old mark goes off before the new one goes on. When the same button is chosen again both
    // are the same object, and the reverse order would leave it dark.
    if (Engine::SceneObject* mark = m_select.Get(); mark && mark->active()) {
        mark->set_active(false);
        // The old button's label sits beside its mark, so it is reached through the mark's parent.
        if (Engine::Transform* parent = mark->transform()->parent())
            if (Engine::Transform* label = parent->Find("Label"))
                Colour(label->sceneObject()->GetComponent<Engine::UI::Label>(), kUnchosen);
    }
    m_select = cell->m_Select ? cell->m_Select->sceneObject() : nullptr;
    if (Engine::SceneObject* mark = m_select.Get())
        mark->set_active(true);
    Colour(LabelOf(cell), helpers.LeftBrightColor);
    ConvertToAchieveNodeDate(cell);
    for (std::size_t i = 0; i < m_achieveNodeDataList.size() && i < m_itemList.size(); ++i)
        if (itemcell* row = m_itemList[i].Get()) {
            const AchievementNodeData& node = m_achieveNodeDataList[i];
            row->InitData(node.achieveDef, node.achievecount, node.achievestate);
        }
}

void AchievementWindow::ConvertToAchieveNodeDate(buttoncell* cell) {
    m_achieveNodeDataList.clear();
    if (!cell)
        return;
    for (const AchievementDef* row : cell->defList) {
        // Both zeros stand when no record has this row's id.
        std::int32_t count = 0;
        std::int32_t state = 0;
        for (const auto& record : m_changeInfos)
            if (record.id() == row->m_achieveID) {
                count = record.count();
                state = record.state();
                break;
            }
        m_achieveNodeDataList.emplace_back(row, count, state);
    }
    std::stable_sort(
        m_achieveNodeDataList.begin(), m_achieveNodeDataList.end(),
        [](const AchievementNodeData& a, const AchievementNodeData& b) { return a.CompareTo(b) < 0; });
}

// New values replace the old ones and are not added: a record at 3 that receives 5 becomes 5. An
// id not yet known is appended.
void AchievementWindow::CheckChange(const ProtoNetWorkMessage::achieve_infos& info) {
    for (auto& record : m_changeInfos)
        if (record.id() == info.id()) {
            record.set_count(info.count());
            record.set_state(info.state());
            return;
        }
    m_changeInfos.push_back(info);
}

void AchievementWindow::OnRefreshChangeList(ProtoNetWorkMessage::gs2c_get_achieve_info_change changeInfo) {
    for (const auto& info : changeInfo.achieve_info())
        CheckChange(info);
    // SetLeftBtn gives the labels the unchosen colour, so the chosen group must be drawn after it
    // to get its bright label back.
    SetLeftBtn();
    RefreshRightItemList(m_currentBtnCell.Get());
}
