/*
 * Builds the competition page: a strip of kind buttons, the chosen kind's entries with reward
 * cells and claim buttons, and a countdown. OnInit finds the scene objects; OnShow takes the
 * running kinds from the manager, makes their buttons, settles the selection and calls Refresh. A
 * click on a kind button or an accepted claim leads back to Refresh, which reads the entries anew
 * from ServerCompletitionManager. Buttons and rows are pooled, with surplus objects hidden for
 * later use. mType ties the steps together, so it has to be settled before Refresh runs.
 */
#include "activity/operate/ServerCompletition.h"

#include <algorithm>

#include "activity/operate/OperateTexts.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "instance/EndlessPurgatoryManager.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/store/EquipMents.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "world/player/PlayerData.h"
#include "world/units/GamePlayerInfo.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<ServerCompletition> ServerCompletition::s_class =
    Engine::ClassInfo<ServerCompletition>("ServerCompletition");

namespace {

// Key shared by InvokeRepeating and CancelInvoke; the two calls must use the same text or the
// timer would not be found for cancelling.
constexpr const char* kRepeat = "RefreshTime";

// Pads to at least two digits: 7 gives "07", while 120 stays "120". A negative number would come
// out as "0-7"; LeftText passes none.
std::string Two(std::int64_t n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

}  // namespace

void ServerCompletition::OnInit() {
    Engine::SceneObject* root = sceneObject();
    mTimeLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "Title/Time/TimeLab");
    mDesLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "Title/Activity/Label");
    mObjBtnGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "BtnList");
    m_SelectBtn = UICommonMethod::FindGameObject(root, "BtnList/Btn");
    mObjBtnList.clear();
    // The scene's own button is the first pool member as well as the object to clone, so the first
    // kind reuses it and cloning starts with the second.
    if (m_SelectBtn)
        mObjBtnList.push_back(m_SelectBtn);
    mScrollView = UICommonMethod::FindComponent<Engine::UI::ScrollView>(root, "Prize");
    mGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "Prize/Grid");
    // The row template is hidden here but is also row 0 of the pool; Refresh shows it again when
    // there is an entry to fill it.
    m_ObjBtn = UICommonMethod::FindGameObject(root, "Prize/Grid/Button");
    UICommonMethod::SetActive(m_ObjBtn.Get(), false);
    m_ObjBtnList.clear();
    if (m_ObjBtn)
        m_ObjBtnList.push_back(m_ObjBtn);
    m_DesLab = UICommonMethod::FindComponent<Engine::UI::Label>(root, "Des");
    m_pkTimeLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "Title/PkTimeLabel");
}

// The order matters: CreateBtnList reads mNowTypeDic and fills mNowBtnDic, SetSelectBtn looks the
// button up in that map to set mType, and Refresh loads the entries of mType. Clearing mNowBtnDic
// first drops kinds that have stopped running since the last show.
void ServerCompletition::OnShow() {
    OpenServerActivity::OnShow();
    mNowTypeDic = ServerCompletitionManager::instance().GetDataType();
    mNowBtnDic.Clear();
    CreateBtnList();
    SetSelectBtn(m_SelectBtn.Get());
    Refresh();
}

void ServerCompletition::OnEnable() {
    InvokeRepeating(kRepeat, 0, 1, [this] { RefreshTime(); });
}

void ServerCompletition::OnDisable() {
    CancelInvoke(kRepeat);
}

void ServerCompletition::CreateBtnList() {
    for (const auto& b : mObjBtnList)
        UICommonMethod::SetActive(b.Get(), false);
    if (mType == 0 && !mNowTypeDic.empty())
        mType = mNowTypeDic.begin()->first;
    std::size_t i = 0;
    for (const auto& [kind, text] : mNowTypeDic) {
        // The index rises by one per kind, so one clone per step is enough to keep the pool level
        // with it. With two pooled buttons and three kinds, a clone is made at i = 2.
        if (i >= mObjBtnList.size() && m_SelectBtn)
            mObjBtnList.push_back(UICommonMethod::CreateNewObj(m_SelectBtn.Get()));
        Engine::SceneObject* button = i < mObjBtnList.size() ? mObjBtnList[i].Get() : nullptr;
        ++i;
        if (!button)
            continue;
        button->set_active(true);
        UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label"), text);
        mNowBtnDic.Set(kind, Engine::Ref<Engine::SceneObject>(button));
        // After the loop mType holds the last kind that got a button. SetSelectBtn, called next by
        // OnShow, replaces it with the kind of the remembered button if that button is in
        // mNowBtnDic.
        mType = kind;
        // The handler holds a Ref and tests it at click time, because the page may be gone by
        // then.
        Engine::Ref<ServerCompletition> self = this;
        UICommonMethod::SetUiEventListenerClick(button, [self](Engine::SceneObject* clicked) {
            if (ServerCompletition* page = self.Get()) {
                page->SetSelectBtn(clicked);
                page->Refresh();
            }
        });
    }
    if (Engine::UI::Grid* grid = mObjBtnGrid.Get())
        grid->Reposition();
}

// Moves the highlight and derives mType from the button. A button that is null or missing from
// mNowBtnDic leaves mType as it was. The entries are not reloaded here, so callers follow up with
// Refresh.
void ServerCompletition::SetSelectBtn(Engine::SceneObject* button) {
    for (const auto& b : mObjBtnList)
        UICommonMethod::SetSprite(b.Get(), "ui_common_btn_302");
    for (const auto& [kind, b] : mNowBtnDic)
        if (b.Get() == button && button)
            mType = kind;
    UICommonMethod::SetSprite(button, "ui_common_btn_301");
    // Remembered for the next OnShow, and also the object CreateBtnList clones from then on. A
    // clone may copy the highlighted sprite, which the reset loop above clears.
    m_SelectBtn = button;
}

// Reloads the page for mType, both after a selection and through CallBack after a claim. The early
// return also leaves m_endtime alone, so the countdown keeps running towards the earlier end.
void ServerCompletition::Refresh() {
    std::vector<Entry> entries = ServerCompletitionManager::instance().GetDataList(mType);
    // With nothing running of the kind the page keeps what it showed.
    if (entries.empty())
        return;
    m_shown = Ordered(std::move(entries));
    // The list is known to be non-empty here. The dates and the countdown come from the first
    // entry in display order, so a claim that reorders the list can change which entry supplies
    // them.
    const Entry& first = m_shown.front();
    UICommonMethod::SetLabel(mTimeLabel.Get(),
                             ServerCompletitionManager::GetdataTime(first.start_time(), first.end_time()));
    m_endtime = GameHelpers::GetDateTime(first.end_time());
    UICommonMethod::SetLabel(mDesLabel.Get(), ServerCompletitionManager::GetDes());
    // Hiding the whole pool first lets a shorter list leave no stale rows: after five entries, a
    // kind with three shows rows 0 to 2 again and keeps 3 and 4 hidden.
    for (const auto& row : m_ObjBtnList)
        UICommonMethod::SetActive(row.Get(), false);
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        if (i >= m_ObjBtnList.size() && m_ObjBtn)
            m_ObjBtnList.push_back(UICommonMethod::CreateNewObj(m_ObjBtn.Get()));
        Engine::SceneObject* row = i < m_ObjBtnList.size() ? m_ObjBtnList[i].Get() : nullptr;
        if (!row)
            continue;
        row->set_active(true);
        FillRow(row, m_shown[i], i);
    }
    if (Engine::UI::ScrollView* view = mScrollView.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = mGrid.Get())
        grid->Reposition();
    // An empty string still counts as a value and clears the label; nullopt leaves the text of the
    // previous kind in place.
    if (const std::optional<std::string> own = OwnProgress(mType))
        UICommonMethod::SetLabel(m_DesLab.Get(), *own);
    RefreshReminder();
}

void ServerCompletition::FillRow(Engine::SceneObject* row, const Entry& entry, std::size_t i) {
    UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(row, "NameType"),
                             TargetText(entry));
    UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(row, "BoxNumber/Label"),
                             std::to_string(entry.num()));
    // The k-th reward piece goes to cell k; a piece without "," leaves its cell empty.
    Engine::SceneObject* list = UICommonMethod::FindGameObject(row, "List");
    std::vector<Prop*> cells;
    if (list)
        for (Engine::Transform* child : list->transform()->children())
            if (Prop* cell = child->sceneObject()->GetComponent<Prop>()) {
                // Rows are reused between refreshes, so cells are emptied before filling;
                // otherwise a shorter reward would still show the previous entry's items.
                cell->Reset();
                cells.push_back(cell);
            }
    const std::vector<std::string> pieces = OperateTexts::Split(entry.reward(), ';');
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::vector<std::string> parts = OperateTexts::Split(pieces[k], ',');
        if (parts.size() <= 1)
            continue;
        // Grows the cells up to index k by copying the first one, so at least one cell must exist
        // in the scene. For "101,5;x;102,3" with one cell, k = 1 is skipped and k = 2 adds two:
        // cell 0 gets 101 and 5, cell 1 stays empty, cell 2 gets 102 and 3.
        while (cells.size() <= k && !cells.empty()) {
            Engine::SceneObject* copy = UICommonMethod::CreateNewObj(cells.front()->sceneObject());
            Prop* cell = copy ? copy->GetComponent<Prop>() : nullptr;
            if (!cell)
                break;
            cell->Reset();
            cells.push_back(cell);
        }
        if (k < cells.size())
            cells[k]->Set(PropData(OperateTexts::IntAt(parts, 0), OperateTexts::IntAt(parts, 1), false));
    }
    if (Engine::UI::Grid* grid = list ? list->GetComponent<Engine::UI::Grid>() : nullptr)
        grid->Reposition();

    Engine::SceneObject* button = UICommonMethod::FindGameObject(row, "GetBtn");
    Engine::SceneObject* effect = UICommonMethod::FindGameObject(button, "UIBtnEffect");
    UICommonMethod::SetActive(effect, false);
    const std::int32_t state = entry.isfinish();
    const std::int32_t at = static_cast<std::int32_t>(i);
    // Compared as text, the names put claimable rows first, then other states, then state 3, then
    // claimed ones. For i = 2 they are "02", "202", "302" and "402".
    row->set_name(state == 1   ? "0" + std::to_string(at)
                  : state == 2 ? std::to_string(400 + at)
                  : state == 3 ? std::to_string(300 + at)
                               : std::to_string(200 + at));
    UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label"),
                             GameHelpers::Language(ButtonText(state)));
    UICommonMethod::SetSprite(UICommonMethod::FindGameObject(button, "Background"),
                              state == 1 ? "ui_common_btn_401" : "ui_common_btn_402");
    if (state == 1) {
        UICommonMethod::SetActive(effect, true);
        Engine::Ref<ServerCompletition> self = this;
        // The id is copied because entry refers into m_shown, which the next Refresh replaces
        // while the handler may still be set.
        const std::int32_t id = entry.id();
        UICommonMethod::SetUiEventListenerClick(button, [self, id](Engine::SceneObject*) {
            ServerCompletitionManager::instance().SendUpdateData(id, [self] {
                if (ServerCompletition* page = self.Get())
                    page->CallBack();
            });
        });
    } else {
        // Puts an empty handler in place of the claim handler that a reused row may have kept from
        // an earlier entry.
        UICommonMethod::SetUiEventListenerClick(button, {});
    }
}

std::optional<std::string> ServerCompletition::OwnProgress(std::int32_t kind) {
    GameHelpers& helpers = GameHelpers::instance();
    const auto stageStar = [](eCimeliaType type, std::int32_t text) {
        const UICimeliaDataMgr& treasures = UICimeliaDataMgr::instance();
        const auto it = treasures.CurCimeliaData.find(type);
        // Without a treasure of the kind the page reads it as level 0.
        const std::int32_t level =
            it != treasures.CurCimeliaData.end() && it->second ? it->second->m_level : 0;
        const OperateTexts::StageStar at = OperateTexts::ToStageStar(level, treasures.m_StepsStar);
        return Format(GameHelpers::Language(text), at.stage, at.star);
    };
    switch (kind) {
        case 0:
        case 4:
            return std::string();
        case 1:
            return Format(GameHelpers::Language(301200014),
                          helpers.GetTransmigrationLevel(GameHelpers::playerInfo().m_level,
                                                         GameHelpers::playerData().m_zsLevel));
        case 2:
            return Format(GameHelpers::Language(301200015), GameHelpers::playerInfo().m_fightIngcapacity);
        case 3: {
            // The wing value is reduced to its last two digits for GetWingInfo, so 305 is looked
            // up as 5. Zero means no wings and gets a fixed text without a lookup.
            const std::int32_t wings = GameHelpers::playerInfo().m_wings;
            if (wings == 0)
                return GameHelpers::Language(1011594);
            std::string name;
            std::int32_t level = 0;
            ServerCompletitionManager::GetWingInfo(wings % 100, name, level);
            return Format(GameHelpers::Language(301200016), name, level);
        }
        case 5:
            return Format(GameHelpers::Language(301200018),
                          EndlessPurgatoryManager::instance().currentLayer());
        case 6:
            return stageStar(eCimeliaType::Office, 301200019);
        case 7:
            return stageStar(eCimeliaType::DragonSpirit, 301200020);
        case 8: {
            // Adds the strengthening levels over the equipment slots; empty slots are skipped, so
            // with nothing equipped the text shows 0.
            std::int64_t sum = 0;
            const EquipMents& equips = GameHelpers::playerData().m_equips;
            for (std::size_t part = 0; part < EquipMents::SlotCount; ++part)
                if (const auto item = equips.GetEquipMentItem(static_cast<EquipPart>(part)))
                    sum += item->iStrongLevel();
            return Format(GameHelpers::Language(301200021), sum);
        }
        default:
            return std::nullopt;
    }
}

// Part seconds are dropped, so 1 to 999 ms still gives "00:00:00", not the empty text. For 3661000
// ms the result is "01:01:01"; for 90061000 ms, 90061 s make one day, one hour, one minute and one
// second: "01:01:01:01".
std::string ServerCompletition::LeftText(std::int64_t ms) {
    if (ms <= 0)
        return {};
    const std::int64_t s = ms / 1000;
    const std::int64_t days = s / 86400, hours = s / 3600 % 24, minutes = s / 60 % 60, seconds = s % 60;
    if (days < 1)
        return Two(hours) + ":" + Two(minutes) + ":" + Two(seconds);
    return Two(days) + ":" + Two(hours) + ":" + Two(minutes) + ":" + Two(seconds);
}

// Timer step, comparing m_endtime with the server clock and not the device clock. The label is
// hidden once time is up but the timer goes on, so a later Refresh with a new end brings the label
// back at the next step.
void ServerCompletition::RefreshTime() {
    Engine::UI::Label* label = m_pkTimeLabel.Get();
    if (!label)
        return;
    const std::int64_t left = m_endtime.milliseconds() - GameHelpers::DTServerTime().milliseconds();
    if (left <= 0) {
        label->sceneObject()->set_active(false);
        return;
    }
    label->set_text(LeftText(left));
    if (!label->sceneObject()->active())
        label->sceneObject()->set_active(true);
}

// Sets the reminder dot of the kinds that have a button. Refresh calls it last, so a claim that
// uses up a kind's last claimable entry also clears its dot.
void ServerCompletition::RefreshReminder() {
    const ServerCompletitionManager& manager = ServerCompletitionManager::instance();
    for (const auto& [kind, button] : mNowBtnDic)
        UICommonMethod::SetActive(UICommonMethod::FindGameObject(button.Get(), "reminder"),
                                  manager.GetServerCompletitionStateByType(kind));
}

// States 0 and 3 share the middle group. Entries with id and state 3/2, 5/1, 2/0 and 4/3 come out
// as 5, 2, 4, 3. The stable sort keeps entries with equal ids in the manager's order.
std::vector<ServerCompletition::Entry> ServerCompletition::Ordered(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const bool aCan = a.isfinish() == 1, bCan = b.isfinish() == 1;
        if (aCan != bCan)
            return aCan;
        const bool aOpen = a.isfinish() != 2, bOpen = b.isfinish() != 2;
        if (aOpen != bOpen)
            return aOpen;
        return a.id() < b.id();
    });
    return entries;
}

// The placeholders in des depend on the kind: conf_num comes first, followed by one value, or by
// two for kinds 3, 6 and 7. A kind that is added here usually needs a matching case in
// OwnProgress.
std::string ServerCompletition::TargetText(const Entry& entry) {
    const std::vector<std::string> parts = OperateTexts::Split(entry.condition(), ';');
    const std::int32_t first = OperateTexts::IntAt(parts, 0);
    switch (entry.type()) {
        case 0:
            return {};
        case 1:
            return Format(
                entry.des(), entry.conf_num(),
                GameHelpers::instance().GetTransmigrationLevel(first, OperateTexts::IntAt(parts, 1)));
        case 3: {
            std::string name;
            std::int32_t level = 0;
            // Passed without the % 100 that OwnProgress applies, so the condition has to hold a
            // number from 0 to 99 for a row to match.
            ServerCompletitionManager::GetWingInfo(first, name, level);
            return Format(entry.des(), entry.conf_num(), name, level);
        }
        case 6:
        case 7: {
            const OperateTexts::StageStar at =
                OperateTexts::ToStageStar(first, UICimeliaDataMgr::instance().m_StepsStar);
            return Format(entry.des(), entry.conf_num(), at.stage, at.star);
        }
        default:
            return Format(entry.des(), entry.conf_num(), std::to_string(first));
    }
}

// Text 1011200 of state 3 is also the message UpdateData raises for a refused claim, so a change
// to that text shows in both places.
std::int32_t ServerCompletition::ButtonText(std::int32_t isfinish) {
    switch (isfinish) {
        case 1:
            return 80044;
        case 2:
            return 301701004;
        case 3:
            return 1011200;
        default:
            return 730010;
    }
}
