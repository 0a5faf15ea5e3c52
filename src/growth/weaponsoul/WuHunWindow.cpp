/*
 * Draws the weapon-soul page and its task rows. A soul type comes in from OnStart or from the
 * WeaponSoulChange and WeaponSoulTaskChange events: FreshInfos draws its title, sprites, buttons
 * and attributes, then RefreshTaskList builds its tasks in m_taskList and gives each row a pointer
 * into that list. Selecting a row raises WeaponSoulFresh, which has FreshCurTaskInfo fill the
 * detail panel from the row. For a new type FreshInfos has to run first, because RefreshTaskList
 * ignores a type other than m_CurWuHunId. Progress comes from wuHunMgr's curTaskInfo, which may be
 * null.
 */
#include "growth/weaponsoul/WuHunWindow.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "equip/suits/UIEquipHandbook.h"
#include "growth/weaponsoul/wuHunButton.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/AniTrans.h"
#include "world/player/PlayerData.h"

// m_state, taskDef and the three sprite names are not registered; SetData sets the first two each
// time the row is filled.
const Engine::ClassInfo<wuHunTaskItem> wuHunTaskItem::s_class =
    Engine::ClassInfo<wuHunTaskItem>("wuHunTaskItem")
        .Field("m_window", &wuHunTaskItem::m_window)
        .Field("m_procressCol", &wuHunTaskItem::m_procressCol)
        .Field("m_doneCol", &wuHunTaskItem::m_doneCol)
        .Field("m_noDoCol", &wuHunTaskItem::m_noDoCol)
        .Field("m_indexColor", &wuHunTaskItem::m_indexColor)
        .Field("m_awardList", &wuHunTaskItem::m_awardList)
        .Field("m_target", &wuHunTaskItem::m_target)
        .Field("m_index", &wuHunTaskItem::m_index)
        .Field("m_sign", &wuHunTaskItem::m_sign)
        .Field("m_select", &wuHunTaskItem::m_select)
        .Method("OnClickItemSelf", &wuHunTaskItem::OnClickItemSelf);

const Engine::ClassInfo<WuHunWindow> WuHunWindow::s_class =
    Engine::ClassInfo<WuHunWindow>("WuHunWindow")
        .Field("m_butList", &WuHunWindow::m_butList)
        .Field("m_attrNameList", &WuHunWindow::m_attrNameList)
        .Field("m_attrValList", &WuHunWindow::m_attrValList)
        .Field("m_taskGrid", &WuHunWindow::m_taskGrid)
        .Field("m_taskItemList", &WuHunWindow::m_taskItemList)
        .Field("m_cur_target", &WuHunWindow::m_cur_target)
        .Field("m_cur_index", &WuHunWindow::m_cur_index)
        .Field("m_cur_count", &WuHunWindow::m_cur_count)
        .Field("m_cur_task_title", &WuHunWindow::m_cur_task_title)
        .Field("m_cur_sign", &WuHunWindow::m_cur_sign)
        .Field("m_GoBtn", &WuHunWindow::m_GoBtn)
        .Field("m_done", &WuHunWindow::m_done)
        .Field("m_activeObj", &WuHunWindow::m_activeObj)
        .Field("m_yu", &WuHunWindow::m_yu)
        .Field("m_yin", &WuHunWindow::m_yin)
        .Field("m_yuTween", &WuHunWindow::m_yuTween)
        .Field("m_yinTween", &WuHunWindow::m_yinTween)
        .Field("m_title_sp", &WuHunWindow::m_title_sp)
        .Field("m_jihuo_sp", &WuHunWindow::m_jihuo_sp)
        .Field("m_aniTrasList", &WuHunWindow::m_aniTrasList)
        .Field("m_RuleTips", &WuHunWindow::m_RuleTips)
        .Method("OnClickGoBtn", &WuHunWindow::OnClickGoBtn)
        .Method("OnClickActive", &WuHunWindow::OnClickActive)
        .Method("OpenTips", &WuHunWindow::OpenTips)
        .Method("CloseTips", &WuHunWindow::CloseTips);

namespace {

using WidgetSet::Active;

// Switches the whole scene object that the widget sits on, and skips a reference that holds
// nothing.
template <class W>
void ActiveOf(const Engine::Ref<W>& ref, bool on) {
    if (W* w = ref.Get())
        w->sceneObject()->set_active(on);
}

const WeaponSoulTaskDef* TaskRow(std::int32_t id) {
    return WeaponSoulTaskDefManagerInstance::instance().GetDataByID(id);
}

// Keeps empty fields: an empty text gives one empty string, and a trailing separator gives an
// empty last entry. Callers that want no entries for an empty text have to test for it first. For
// "7,20" the first pass finds the comma at 1 and stores "7", then start becomes 2 and the rest,
// "20", ends the loop.
std::vector<std::string> SplitText(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        out.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return out;
        start = at + 1;
    }
}

// stoi throws on text without a leading number and on a value out of range; both become 0 here. A
// number followed by other text, such as "12ab", still gives 12.
int ToInt(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// --- task row ---

void wuHunTaskItem::OnCreate() {
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject*) {
        OnClickItemSelf();
    };
}

// Null hides the row and forgets its task. Otherwise the row keeps the pointer, so the element
// must stay where it is in the page's list until the next SetData.
void wuHunTaskItem::SetData(const WeaponSoulTaskDef* row) {
    Active(m_select, false);
    taskDef = row;
    if (!row) {
        sceneObject()->set_active(false);
        return;
    }
    // For id 203 of soul type 2 the place is 203 - 2 * 100 = 3.
    if (Engine::UI::Label* index = m_index.Get())
        // The task's place in the soul's order, with its word: a bare number on the badge says nothing.
        index->set_text(Format(GameHelpers::Language(1094400), row->m_iD - row->m_soulTpye * 100));
    if (Engine::UI::Label* target = m_target.Get())
        target->set_text(std::string(row->m_taskDes.view()));
    // In the page's copies m_weight holds one of the display states, written by RefreshTaskList,
    // and not the weight from the table.
    m_state = row->m_weight;
    Engine::UI::Sprite* sign = m_sign.Get();
    if (sign) {
        // Rows are reused, and the upcoming state shrinks the sign to 52, so the full size is
        // restored before the state is applied.
        sign->set_width(102);
        sign->set_height(102);
    }
    const auto colour = [&](const Engine::Color& indexCol, const Engine::Color& targetCol) {
        if (Engine::UI::Label* index = m_index.Get())
            index->set_color(indexCol);
        if (Engine::UI::Label* target = m_target.Get())
            target->set_color(targetCol);
    };
    if (m_state == kDone) {
        colour(m_doneCol, m_doneCol);
        if (sign)
            sign->set_spriteName(m_doneName);
    } else if (m_state == kUpcoming) {
        colour(m_noDoCol, m_noDoCol);
        if (sign) {
            sign->set_spriteName(m_noDoName);
            sign->set_width(52);
            sign->set_height(52);
        }
    } else {
        // Takes kInProgress and any state that is neither done nor upcoming. The badge and the
        // target text have separate colours only here.
        colour(m_indexColor, m_procressCol);
        if (sign)
            sign->set_spriteName(m_procressName);
    }
    sceneObject()->set_active(true);
    const std::string rewards(row->m_taskReward.view());
    // The test for empty text matters: SplitText would return one empty entry and the row would
    // count a reward that does not exist.
    const std::vector<std::string> entries =
        rewards.empty() ? std::vector<std::string>{} : SplitText(rewards, ';');
    const int n = static_cast<int>(entries.size());
    GameHelpers::Constitute(m_awardList, n, false);
    // Runs over the whole icon list and not just the n rewards, so that icons left from a task
    // with more rewards are reset.
    for (std::size_t k = 0; k < m_awardList.size(); ++k) {
        Prop* icon = m_awardList[k].Get();
        if (!icon)
            continue;
        if (static_cast<int>(k) < n) {
            // An entry reads id, count, bound: "1001,5,1" is five bound pieces of item 1001. A
            // missing count becomes 0, and a missing third part means not bound.
            const std::vector<std::string> parts = SplitText(entries[k], ',');
            const int id = parts.empty() ? 0 : ToInt(parts[0]);
            const int count = parts.size() > 1 ? ToInt(parts[1]) : 0;
            const bool bound = parts.size() > 2 && ToInt(parts[2]) == 1;
            icon->Set(PropData(id, count, bound));
        } else {
            icon->Reset();
        }
    }
}

void wuHunTaskItem::OnClickItemSelf() {
    WuHunWindow* window = m_window.Get();
    if (window) {
        // The old mark goes off before the new one goes on. When the selected row is tapped again
        // both are the same object, and the opposite order would leave it hidden.
        if (Engine::SceneObject* pre = window->m_preSelectObj.Get())
            pre->set_active(false);
        window->m_preSelectObj = m_select;
    }
    Active(m_select, true);
    // The page listens with FreshCurTaskInfo, which receives this row and copies its texts,
    // colours and sign.
    UIEM::instance().OnEvent(UIEventEnum::WeaponSoulFresh, this);
}

// --- page ---

void WuHunWindow::OnCreate() {
    // Covers the rows that come with the layout; clones get their window in RefreshTaskList.
    // Without it a tap could not clear the mark on the row selected before.
    for (const auto& ref : m_taskItemList)
        if (wuHunTaskItem* item = ref.Get())
            item->m_window = this;
    UIEventManager& ui = UIEM::instance();
    // The carousel raises the first two events with a soul type, the rows raise the third with
    // themselves.
    ui.AddEvent(UIEventEnum::WeaponSoulChange, this, &WuHunWindow::FreshInfos);
    ui.AddEvent(UIEventEnum::WeaponSoulTaskChange, this, &WuHunWindow::RefreshTaskList);
    ui.AddEvent(UIEventEnum::WeaponSoulFresh, this, &WuHunWindow::FreshCurTaskInfo);
}

void WuHunWindow::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    // Each handler is bound to this page, so all three have to be removed here or the event
    // manager would keep handlers for a destroyed object.
    ui.RemoveEvent(UIEventEnum::WeaponSoulChange, this, &WuHunWindow::FreshInfos);
    ui.RemoveEvent(UIEventEnum::WeaponSoulTaskChange, this, &WuHunWindow::RefreshTaskList);
    ui.RemoveEvent(UIEventEnum::WeaponSoulFresh, this, &WuHunWindow::FreshCurTaskInfo);
}

void WuHunWindow::OnStart() {
    Active(m_GoBtn, false);
    wuHunMgr& mgr = wuHunMgr::instance();
    mgr.CanNext = true;
    for (const auto& ref : m_butList)
        if (wuHunButton* b = ref.Get())
            b->m_def = nullptr;
    // Without a task info (or a row for it) the first soul type is shown.
    const WeaponSoulTaskDef* row = mgr.curTaskInfo ? TaskRow(mgr.curTaskInfo->task_data_id()) : nullptr;
    const std::int32_t shown = row ? row->m_soulTpye : 1;
    m_CurWuHunId = shown;
    // FreshInfos goes first, in the same order as the carousel's two events.
    FreshInfos(shown);
    RefreshTaskList(shown);
}

void WuHunWindow::FreshInfos(std::int32_t soulType) {
    // Every effect is stopped first, as the one of the type shown before may still be on.
    for (const auto& ref : m_aniTrasList)
        if (AniTrans* a = ref.Get())
            a->HideEffect();
    wuHunMgr& mgr = wuHunMgr::instance();
    m_CurWuHunId = soulType;
    // The manager's copy is what ShowEffectLater reads once its wait is over.
    mgr.m_CurWuHunId = soulType;
    ActiveOf(m_yu, false);
    ActiveOf(m_yin, false);
    ActiveOf(m_jihuo_sp, true);
    if (Engine::UI::Sprite* title = m_title_sp.Get())
        title->set_spriteName("wuhun_title_" + std::to_string(soulType));
    const PlayerData& player = GameHelpers::playerData();
    // Soul types count as activated in order: with m_wuHun at 2, types 1 and 2 show the yu and yin
    // sprites, while type 3 keeps m_jihuo_sp.
    if (player.m_wuHun >= soulType) {
        if (Engine::UI::Sprite* yu = m_yu.Get()) {
            yu->sceneObject()->set_active(true);
            yu->set_spriteName("wuhun_yu_" + std::to_string(soulType));
        }
        if (Engine::UI::Sprite* yin = m_yin.Get()) {
            yin->sceneObject()->set_active(true);
            yin->set_spriteName("wuhun_yin_" + std::to_string(soulType));
        }
        ActiveOf(m_jihuo_sp, false);
        for (const auto* tween : {&m_yuTween, &m_yinTween})
            if (Engine::UI::TweenAlpha* t = tween->Get()) {
                t->ResetToBeginning();
                t->PlayForward();
            }
        // The delayed effect is started only while the page is active together with all its
        // parents.
        if (sceneObject()->activeInHierarchy())
            (void)StartRoutine(ShowEffectLater());
    }
    const auto& souls = WeaponSoulDefManagerInstance::instance();
    // Button i shows soul type i + 1, so this list runs in type order. The carousel keeps its own
    // list, with a different order of types.
    for (std::size_t i = 0; i < m_butList.size() && i < 3; ++i)
        if (wuHunButton* b = m_butList[i].Get())
            b->RefreshData(souls.GetDataByID(static_cast<std::int32_t>(i) + 1));
    if (const WeaponSoulDef* def = souls.GetDataByID(soulType)) {
        // Any other career keeps the string shown last.
        switch (player.m_info.m_career) {
            case 1:
                attrs = std::string(def->m_additionZS.view());
                break;
            case 2:
                attrs = std::string(def->m_additionFS.view());
                break;
            case 3:
                attrs = std::string(def->m_additionDS.view());
                break;
            default:
                break;
        }
    }
    // The text is a list of type and value pairs: "3,120;5,40" fills the first name and value
    // labels from 3 and 120, the second from 5 and 40. Entry k goes to label k, and entries beyond
    // the labels are not shown.
    attrslis = attrs.empty() ? std::vector<std::string>{} : SplitText(attrs, ';');
    for (std::size_t k = 0; k < attrslis.size(); ++k) {
        const std::vector<std::string> parts = SplitText(attrslis[k], ',');
        if (parts.size() < 2)
            continue;
        if (k < m_attrNameList.size())
            if (Engine::UI::Label* name = m_attrNameList[k].Get())
                name->set_text(GameHelpers::instance().GetAttributeStringByType(ToInt(parts[0])) + ":");
        if (k < m_attrValList.size())
            if (Engine::UI::Label* value = m_attrValList[k].Get())
                value->set_text(std::to_string(ToInt(parts[1])));
    }
}

Engine::Routine WuHunWindow::ShowEffectLater() {
    co_await Engine::Seconds{0.2f};
    // The id is read after the wait, so the effect belongs to the type selected by then and not to
    // the one that started the routine. Type 1 uses entry 0; an id of 0 gives -1 and is turned
    // away by the range test.
    const std::int32_t i = wuHunMgr::instance().m_CurWuHunId - 1;
    if (i >= 0 && i < static_cast<std::int32_t>(m_aniTrasList.size()))
        if (AniTrans* a = m_aniTrasList[static_cast<std::size_t>(i)].Get())
            a->ShowEffect();
}

// State values sort as in progress 0, upcoming 1, done 2. So with 203 in progress, the order is
// 203, 204, 205, then the finished 201 and 202.
int WuHunWindow::SortByWeightAndID(const WeaponSoulTaskDef& a, const WeaponSoulTaskDef& b) {
    if (a.m_weight != b.m_weight)
        return a.m_weight < b.m_weight ? -1 : 1;
    if (a.m_iD != b.m_iD)
        return a.m_iD < b.m_iD ? -1 : 1;
    return 1;
}

void WuHunWindow::RefreshTaskList(std::int32_t soulType) {
    // Drops a refresh meant for a type that is no longer on the page.
    if (soulType != m_CurWuHunId)
        return;
    // Has to come before the list is cleared: each row's taskDef points into m_taskList and would
    // be left dangling. It also hides the rows that the new type does not need.
    for (const auto& ref : m_taskItemList)
        if (wuHunTaskItem* item = ref.Get())
            item->SetData(nullptr);
    m_taskList.clear();
    const wuHunMgr& mgr = wuHunMgr::instance();
    const auto* info = mgr.curTaskInfo.get();
    for (const auto& [key, row] : WeaponSoulTaskDefManagerInstance::instance().data()) {
        if (row.m_soulTpye != soulType)
            continue;
        // A copy, because m_weight is overwritten with the display state and the table row must
        // keep its own value.
        WeaponSoulTaskDef shown = row;
        // With the server's current task at 203 and task_state not 1, tasks 201 and 202 are done,
        // 203 is in progress and 204 is upcoming; task_state 1 makes 203 done as well. Ids are
        // compared across types, so all of type 1's lower ids count as done too. A current id of 0
        // marks every task done, and no info at all marks every task in progress.
        if (!info)
            shown.m_weight = wuHunTaskItem::kInProgress;
        else if (info->task_data_id() == 0 || row.m_iD < info->task_data_id())
            shown.m_weight = wuHunTaskItem::kDone;
        else if (row.m_iD == info->task_data_id())
            shown.m_weight = info->task_state() == 1 ? wuHunTaskItem::kDone : wuHunTaskItem::kInProgress;
        else
            shown.m_weight = wuHunTaskItem::kUpcoming;
        m_taskList.push_back(std::move(shown));
    }
    // The comparison never answers "equal"; ids are unique, so a strict order on (state, id)
    // gives the same list.
    std::stable_sort(
        m_taskList.begin(), m_taskList.end(),
        [](const WeaponSoulTaskDef& a, const WeaponSoulTaskDef& b) { return SortByWeightAndID(a, b) < 0; });
    // The first row serves as the pattern for clones, made only when there are more tasks than
    // rows. Clones stay in m_taskItemList and are used again by later refreshes.
    wuHunTaskItem* templ = m_taskItemList.empty() ? nullptr : m_taskItemList.front().Get();
    Engine::Transform* parent = m_taskGrid.Get() ? m_taskGrid->transform() : nullptr;
    for (std::size_t k = 0; k < m_taskList.size(); ++k) {
        if (k >= m_taskItemList.size()) {
            if (!templ)
                break;
            Engine::SceneObject* clone = Engine::SceneObject::Instantiate(*templ->sceneObject(), parent);
            if (!clone)
                break;
            // Sets the clone to the origin and full scale under the grid, which is asked below to
            // place its children.
            clone->transform()->set_localPosition({0, 0, 0});
            clone->transform()->set_localScale({1, 1, 1});
            wuHunTaskItem* made = clone->GetComponent<wuHunTaskItem>();
            if (made)
                made->m_window = this;
            // Added even when the clone has no wuHunTaskItem, so that row k goes on matching task
            // k; the test below passes over the empty entry.
            m_taskItemList.emplace_back(made);
        }
        wuHunTaskItem* item = m_taskItemList[k].Get();
        if (!item)
            continue;
        item->sceneObject()->set_active(true);
        // Pointers are handed out only now, after the filling and the sort, since both would move
        // elements under them.
        item->SetData(&m_taskList[k]);
        if (Engine::UI::Grid* grid = m_taskGrid.Get())
            grid->set_repositionNow(true);
    }
    if (!m_taskList.empty() && !m_taskItemList.empty()) {
        // Selects the first row by the same path as a tap, so the mark and the detail panel change
        // together. After the sort this is the task in progress when the type has one.
        if (wuHunTaskItem* first = m_taskItemList.front().Get())
            first->OnClickItemSelf();
    } else {
        // A soul with no tasks shows none, not the task of the soul shown before.
        FreshCurTaskInfo(nullptr);
    }
    Active(m_activeObj, false);
    CheckCanActive(soulType);
}

void WuHunWindow::FreshCurTaskInfo(wuHunTaskItem* item) {
    Active(m_GoBtn, false);
    Active(m_done, false);
    // Stored even when null, so that OnClickGoBtn does not act on a task that is no longer shown.
    m_curTaskItem = item;
    if (!item || !item->taskDef) {
        for (const auto* label : {&m_cur_task_title, &m_cur_target, &m_cur_index, &m_cur_count})
            if (Engine::UI::Label* l = label->Get())
                l->set_text("");
        ActiveOf(m_cur_sign, false);
        return;
    }
    ActiveOf(m_cur_sign, true);
    const WeaponSoulTaskDef& row = *item->taskDef;
    if (Engine::UI::Label* title = m_cur_task_title.Get())
        title->set_text(std::string(row.m_taskTitle.view()));
    if (Engine::UI::Label* target = m_cur_target.Get()) {
        target->set_text(std::string(row.m_taskDes.view()));
        // Colours, badge text and sign are taken from the row and not worked out again, so SetData
        // must have drawn the row before this runs.
        if (const Engine::UI::Label* from = item->m_target.Get())
            target->set_color(from->color());
    }
    if (Engine::UI::Label* index = m_cur_index.Get()) {
        if (const Engine::UI::Label* from = item->m_index.Get()) {
            index->set_text(from->text());
            index->set_color(from->color());
        }
    }
    if (Engine::UI::Sprite* sign = m_cur_sign.Get())
        if (const Engine::UI::Sprite* from = item->m_sign.Get()) {
            sign->set_spriteName(from->spriteName());
            sign->set_width(from->width());
            sign->set_height(from->height());
        }
    const wuHunMgr& mgr = wuHunMgr::instance();
    // Without task info there is no progress to read, and the go button and the done mark stay
    // hidden as set at the top.
    if (!mgr.curTaskInfo)
        return;
    tarStr = SplitText(row.m_taskTarget.view(), ',');
    // Only a target of exactly two parts carries a count: "1205,10" needs 10, anything else needs
    // 1.
    m_maxCount = tarStr.size() == 2 ? ToInt(tarStr[1]) : 1;
    int count = 0;
    switch (item->m_state) {
        case wuHunTaskItem::kInProgress:
            Active(m_GoBtn, true);
            count = mgr.curTaskInfo->task_progress();
            break;
        case wuHunTaskItem::kUpcoming:
            count = 0;
            break;
        case wuHunTaskItem::kDone:
            Active(m_done, true);
            // A finished task shows the full count, whatever progress the server reports for the
            // current one.
            count = m_maxCount;
            break;
        default:
            break;
    }
    m_curCount = count;
    // At 3 of 10 the label reads (3/10) with the 3 in its own colour. From the maximum on, both
    // numbers are the maximum, so 12 of 10 reads (10/10).
    if (Engine::UI::Label* label = m_cur_count.Get())
        label->set_text(count < m_maxCount ? Format("[09e127]([ff8a8a]{0}[-]/{1})", count, m_maxCount)
                                           : Format("[09e127]({0}/{1})", m_maxCount, m_maxCount));
}

// Shows the activate object only when the server's current task belongs to the shown type, has
// task_state 1 and is the last of that type. If 205 is complete and its m_nextID is 301 of type 3,
// type 2 can be activated; with 206 of type 2 next, it cannot. A next id of 0, or one without a
// row, also counts as the end. Once m_wuHun is 3 the object stays hidden.
void WuHunWindow::CheckCanActive(std::int32_t soulType) {
    m_nowShowWeaponId = soulType;
    const wuHunMgr& mgr = wuHunMgr::instance();
    bool show = false;
    // Both are cleared first, so they stay null when the tests below fail and never keep a row
    // from the type checked before.
    checkTask = checkNextTask = nullptr;
    if (mgr.curTaskInfo && mgr.curTaskInfo->task_data_id() != 0 && GameHelpers::playerData().m_wuHun != 3) {
        checkTask = TaskRow(mgr.curTaskInfo->task_data_id());
        if (checkTask && checkTask->m_soulTpye == soulType && mgr.curTaskInfo->task_state() == 1) {
            checkNextTask = checkTask->m_nextID != 0 ? TaskRow(checkTask->m_nextID) : nullptr;
            show = !checkNextTask || checkNextTask->m_soulTpye != checkTask->m_soulTpye;
        }
    }
    Active(m_activeObj, show);
}

void WuHunWindow::OnClickGoBtn() {
    const wuHunTaskItem* item = m_curTaskItem.Get();
    // The task id is sent before the handbook window that holds this page is closed. The window
    // closes even when no task is selected.
    if (item && item->taskDef)
        UIEM::instance().OnEvent(UIEventEnum::WeaponSoulTask, std::int32_t{item->taskDef->m_iD});
    UIManager::instance().CloseUI<UIEquipHandbook>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void WuHunWindow::OnClickActive() {
    // Only sends the request. The answer arrives in Processergs2c_active_wuhun, so nothing on the
    // page changes here.
    wuHunMgr::instance().RequsetActiveWuHun();
}

void WuHunWindow::OpenTips() {
    Active(m_RuleTips, true);
}

void WuHunWindow::CloseTips() {
    Active(m_RuleTips, false);
}
