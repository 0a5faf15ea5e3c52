/*
 * Builds and runs the daily hall page. The first OnEnable turns goals into rows held in
 * DailyManager, clones one widget per row and fills it; each OnEnable then has Refresh update the
 * rows in place. Row i always belongs to widget i of PlayActInfoObjList, so the row list must not
 * be reordered once CreateRows has filled the widgets. Click handlers carry only a goal id:
 * ClickGoal looks the goal up again and opens a window, teleports or walks the character there,
 * depending on the goal's m_openType.
 */
#include "activity/hub/AllPlayActivity.h"

#include <algorithm>
#include <unordered_map>

#include "activity/hub/ActivityText.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/UIAllPlayActivity.h"
#include "activity/hub/ZRedDotAllPlayActivityReminder.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "config/tables/TasksGuide.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/Hooks.h"
#include "core/audio/AudioManager.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "growth/talent/UIStrong.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/Vector3SCChange.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/tips/TipsHooks.h"
#include "net/MapServer.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/model/TaskPath.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterMoveState.h"
#include "world/scene/MapData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<AllPlayActivity> AllPlayActivity::s_class =
    Engine::ClassInfo<AllPlayActivity>("AllPlayActivity");

// Code behind the tips hook sets the selection without including this page. The page's close
// button puts it back to 0.
ORRIN_REGISTER {
    TipsHooks::AskDailyHallSelection().Set(
        [](std::int32_t selection) { AllPlayActivity::activitySelection = selection; });
}

namespace {

// Language id used for a goal whose m_time is 0.
constexpr std::int32_t kAllDay = 30088;
// Goal id whose row never gets a go button, whatever its m_openType says.
constexpr std::int32_t kNoGoButtonGoal = 10;

// Unlike ParseActivityInt this never throws: a faulty or empty level in a goal's condition reads
// as 0, that is, as no requirement.
std::int32_t IntOrZero(std::string_view text) {
    std::int32_t value = 0;
    return TableHelper::TryParseInt32(text, value) ? value : 0;
}

// The result is more than a label. CheckActivityIsOpen decides from this same language text
// whether the goal is open now, so an edit to the wording of a time entry can change when rows
// open.
std::string TimeTextOf(const Daily_goalDef& def) {
    return GameHelpers::Language(def.m_time == 0 ? kAllDay : def.m_time);
}

void CloseHall() {
    UIManager::instance().CloseUI<UIAllPlayActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Passes null through, so a lookup in a missing row or panel ends quietly here and not inside
// FindGameObject.
Engine::SceneObject* Child(Engine::SceneObject* obj, std::string_view path) {
    return obj ? UICommonMethod::FindGameObject(obj, path) : nullptr;
}

void SetShown(Engine::SceneObject* obj, std::string_view path, bool shown) {
    if (Engine::SceneObject* child = Child(obj, path))
        child->set_active(shown);
}

void Raise(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

// Guild views go through the bottom buttons, which close first and then ask for the guild.
void AskGuild(const std::string& command) {
    // The argument types are written out because a bare lambda would be deduced as its own closure
    // type, not as std::function. The command is captured by value, since the callback may run
    // after AskGuild has returned.
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, [command] {
        GuildInfo::instance().SendMsgToGetGuildInfo(true, command);
    });
}

}  // namespace

const std::vector<std::int32_t>& AllPlayActivity::DailyList() {
    static const std::vector<std::int32_t> ids{4, 5, 16, 17, 32, 33, 34, 35, 36, 37, 38};
    return ids;
}

const std::vector<std::int32_t>& AllPlayActivity::WorshipList() {
    static const std::vector<std::int32_t> ids{20, 7, 9, 10, 11, 21};
    return ids;
}

// Needs a goal with m_def set; both callers test it first. Finished rounds count in full on top of
// the current one: with a condition of 5, at most 3 rounds, 1 done and 2 counted so far, it gives
// 2 + 1 * 5 of 5 * 3, "7/15". The products are formed in 64 bits so that large table values don't
// overflow.
std::string AllPlayActivity::ProgressText(const DailyInfoData& goal) {
    const Daily_goalDef& def = *goal.m_def;
    const std::int64_t done =
        std::int64_t{goal.m_hasConditionNum} + std::int64_t{goal.m_doneCount} * def.m_goal_condition;
    const std::int64_t total = std::int64_t{def.m_goal_condition} * def.m_goal_max_cnt;
    return Format("{0}/{1}", done, total);
}

// Fallback for goals whose table row names no icon, keyed by the language id of the goal's name.
// An id not listed gives an empty sprite name.
std::string AllPlayActivity::DefaultIcon(std::int32_t nameId) {
    switch (nameId) {
        case 10201:
            return "Icon_Shangjinchumo";
        case 10202:
            return "Icon_Yongzheshilian";
        case 30067:
            return "Icon_Huanggongpaodian";
        case 30077:
            return "Icon_Guaiwugongcheng";
        case 70215:
            return "Icon_Shoulingfuben";
        case 401009:
            return "Icon_Wulindahui";
        case 730022:
            return "Ui_Main_ChangeStrong";
        case 900348:
            return "Icon_Shijieboss";
        case 900377:
            return "Icon_Huanjingduobao";
        case 902801:
            return "Icon_Chijinduobao";
        case 300200005:
            return "Icon_Longchengzhengba";
        case 300200006:
        case 303000003:
            return "Icon_Shachengzhengba";
        case 300800027:
            return "Ui_Main_Btn_Growthbattle";
        default:
            return {};
    }
}

// Gives no row for a goal without a definition or one switched off in the table, and the caller
// leaves it out of the list.
std::optional<AllPlayActivity::PlayActInfo> AllPlayActivity::BuildRow(const DailyInfoData& goal) {
    if (!goal.m_def || goal.m_def->m_is_open == 0)
        return std::nullopt;
    const Daily_goalDef& def = *goal.m_def;
    PlayActInfo row;
    row.Id = def.m_id;
    row.IconName = def.m_head;
    row.Name = def.m_name;
    row.Time = TimeTextOf(def);
    const std::string_view cond = def.m_condition.view();
    // The condition holds a level and, after the first separator, an optional second level. "60;2"
    // gives NeedLv 60 and NeedZsLv 2; a plain "60" has no separator, so substr takes it whole and
    // NeedZsLv is 0.
    const auto sep = cond.find_first_of(";,");
    row.NeedLv = IntOrZero(cond.substr(0, sep));
    row.NeedZsLv = sep == std::string_view::npos ? 0 : IntOrZero(cond.substr(sep + 1));
    // SplitText returns one empty piece for an empty text, which would become a reward with id 0;
    // hence the test before it.
    if (!def.m_rewards.empty())
        for (std::string_view part : SplitText(def.m_rewards.view(), ","))
            row.idList.push_back(IntOrZero(part));
    row.Progress = ProgressText(goal);
    // A finished goal gets no red dot. For the others both levels must be reached separately: a
    // high ZSLevel does not make up for a level below NeedLv.
    if (goal.IsDone())
        row.Finish = true;
    else if (GameHelpers::level() >= row.NeedLv && GameHelpers::ZSLevel() >= row.NeedZsLv)
        row.ShowRedDot = DailyManager::CheckActivityIsOpen(row.Time);
    // The liveness for completing all rounds: 3 rounds at 10 each show "30".
    row.Activity = std::to_string(std::int64_t{def.m_goal_max_cnt} * def.m_liveness);
    // The handler keeps a copy of the id and no reference to the goal, because it lives on in the
    // row and the widgets after this call, while the goal belongs to DailyManager.
    const std::int32_t id = def.m_id;
    row.ClickEvent = [id] {
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        ClickGoal(id);
    };
    return row;
}

// Seconds to wait before the NPC's window is opened after a teleport: 1 within the current map, 3
// when another map has to be entered first.
float AllPlayActivity::TransferDelay(std::int32_t goalMap) {
    return goalMap == GameGlobalData::instance().mapData().m_mapID ? 1.0f : 3.0f;
}

// Returns true only when the request was sent. A false result does not mean that nothing happened:
// the last check comes after close has run and the automatic walk has been stopped.
bool AllPlayActivity::Transfer(const DailyInfoData& goal, const std::function<void()>& close, bool clickNpc) {
    const Daily_goalDef& def = *goal.m_def;
    MapData& map = GameGlobalData::instance().mapData();
    // Refuses while an earlier map change is still under way, so repeated taps send one request.
    // This test comes before close, which leaves the hall open on refusal.
    if (map.m_isChangingMap() || GameHelpers::RestrictTeleport())
        return false;
    if (close)
        close();
    // Walking ends before the teleport, so that the old route doesn't go on steering the
    // character. Teleport is called only if the current state really is the move state; a missing
    // character or controller is skipped.
    AutoRealize::instance().StopFindWay();
    MainCharacter* own = MainCharacter::instance();
    if (MainCharacterController* role = own ? own->m_control.Get() : nullptr)
        if (auto move = std::dynamic_pointer_cast<MainCharacterMoveState>(role->m_fsmMachine.GetState()))
            move->Teleport();
    if (!GameHelpers::instance().CanTransferToMap(def.m_mapID, GameHelpers::level(), GameHelpers::ZSLevel()))
        return false;
    // Set only after the last check. Set any earlier, a refused transfer would leave the flag on,
    // and the test at the top would block the transfers after it.
    map.set_m_isChangingMap(true);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    msg.set_map_data_id(def.m_mapID);
    std::int32_t x = 0, y = 0, z = 0;
    // The table's m_posY is the second ground coordinate, so it goes into the third component, and
    // the height is 0. C2S then writes the converted integers into x, y and z.
    Vector3SCChange::C2S({static_cast<float>(def.m_posX), 0, static_cast<float>(def.m_posY)}, x, y, z);
    msg.set_x(x);
    msg.set_y(y);
    msg.set_z(z);
    msg.set_use_type(static_cast<std::int32_t>(eShoesUseType::MapPos));
    msg.set_use_id(0);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    AudioPlayHelper::PlaySFX(4032);
    // The page may just have been closed by close, so the delayed opening runs on the behaviour
    // that the AppEntry hook supplies. If there is none, the teleport still happens, without the
    // window.
    if (clickNpc)
        if (Engine::Behaviour* entry = AppEntry::Runner()())
            (void)entry->StartRoutine(GameHelpers::delayOpenUI(TransferDelay(def.m_mapID), def.m_npcId));
    return true;
}

void AllPlayActivity::OpenGoalWindow(const DailyInfoData& goal) {
    const Daily_goalDef& def = *goal.m_def;
    Engine::Component* window =
        UIManager::instance().OpenUI(def.m_uiName, ePanelShowStyle::CenterScaleBigNomal);
    // The window's name comes from the goal table, so a wrong entry shows up only here, as a null
    // window. It is logged when m_debugError is on; otherwise the tap simply opens nothing.
    if (!window) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "策划UI名字配置错误");
        return;
    }
    // The command can reach only a window that is also an IUIPanel; for others the cast gives null
    // and the command is dropped.
    if (!def.m_command.empty())
        if (auto* panel = dynamic_cast<IUIPanel*>(window))
            panel->SetCommand(def.m_command);
}

// Acts on the goal as it is at the time of the tap: an id that DailyManager no longer knows is
// ignored. The goal's m_taskID is used as the function type to test for unlocking, and that
// happens before the hall closes, so a locked goal leaves the page open.
void AllPlayActivity::ClickGoal(std::int32_t goalId) {
    const DailyInfoData* goal = DailyManager::instance().Find(goalId);
    if (!goal || !goal->m_def)
        return;
    const Daily_goalDef& def = *goal->m_def;
    if (!UnlockFunctionManager::IsUnlockByFunctionType(static_cast<Function_Type>(def.m_taskID), true))
        return;
    switch (def.m_openType) {
        case 3: {
            CloseHall();
            AutoRealize& autoPlay = AutoRealize::instance();
            autoPlay.m_useType = eShoesUseType::NPC;
            if (goalId == 17)
                autoPlay.m_useId = 500401;
            else if (goalId == 16)
                autoPlay.m_useId = 103201;
            const TaskPath path(def.m_mapID,
                                {static_cast<float>(def.m_posX), 5, static_cast<float>(def.m_posY)});
            // The walk takes time, so the callback keeps only the id and finds the goal again on
            // arrival. If it is gone by then, no window opens.
            TaskAutoRoute::instance().AutoRouteBreak(path, [goalId] {
                if (const DailyInfoData* arrived = DailyManager::instance().Find(goalId))
                    OpenGoalWindow(*arrived);
            });
            break;
        }
        case 2:
            // Goal 20 has its own path here and again under type 1, so it asks for the Sabac page
            // with either type in the table, and here without needing HaveTransmit.
            if (goalId == 20) {
                CloseHall();
                SabacWorshipDataMgr::instance().CurSabacType = SabacType::Sabac;
                SabacWorshipDataMgr::instance().ReqSabacOpen();
            } else if (UISpecialRingDataMgr::instance().HaveTransmit) {
                // CloseHall is handed over and not called here, so that Transfer closes the hall
                // only once its first checks have passed.
                Transfer(*goal, CloseHall, true);
            } else {
                // The message names the level from unlock row 29, or 0 when that row is missing.
                const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(29);
                Raise(Format(GameHelpers::Language(1011646), unlock ? unlock->m_level : 0));
            }
            break;
        case 1:
            CloseHall();
            if (goalId == 6) {
                GameHelpers::GotoNPC(NpcDefManagerInstance::instance().getNpcByFunc(49));
            } else if (goalId == 19 || goalId == 20) {
                // Only goal 20 sets the type; goal 19 sends the request with whatever CurSabacType
                // already holds.
                if (goalId == 20)
                    SabacWorshipDataMgr::instance().CurSabacType = SabacType::Sabac;
                SabacWorshipDataMgr::instance().ReqSabacOpen();
            } else if (def.m_uiName == "UIGuild") {
                // The guild window is not opened by name like the others: AskGuild requests the
                // guild's data and passes the command along with it. A locked guild raises message
                // 70180 instead, with the hall already closed.
                if (GuildInfo::instance().GetIsUnLock(false))
                    AskGuild(def.m_command);
                else
                    Raise(GameHelpers::Language(70180));
            } else {
                OpenGoalWindow(*goal);
            }
            break;
        default:
            break;
    }
}

void AllPlayActivity::GuildBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Tested before CloseHall, so the hall stays open for a player whose guild function is locked.
    // The command "4" is the one ActivityTime gives the guild panel for SandCityWar.
    if (!GuildInfo::instance().GetIsUnLock(true))
        return;
    CloseHall();
    UIManager::instance().ClearState();
    AskGuild("4");
}

// --- the page ---

void AllPlayActivity::OnCreate() {
    m_prop.clear();
    rewardIdList.clear();
    if (Engine::SceneObject* close = Child(sceneObject(), "PanelFrame/BtnClose")) {
        btnClose = Engine::Ref<Engine::SceneObject>(close);
        UICommonMethod::SetUiEventListenerClick(close, [](Engine::SceneObject*) {
            activitySelection = 0;
            UIManager::instance().CloseUIPopState<UIAllPlayActivity>(ePanelShowStyle::Nomal);
        });
    }
    UIEM::instance().AddEvent(UIEventEnum::AllPlayActivityShow, this, &AllPlayActivity::Show);
    dailyActivityScrollview = Engine::Ref<Engine::UI::ScrollView>(
        UICommonMethod::FindComponent<Engine::UI::ScrollView>(sceneObject(), "PlayInfos/bg/ScrollView"));
    gridDailyActivity = Engine::Ref<Engine::UI::Grid>(
        UICommonMethod::FindComponent<Engine::UI::Grid>(sceneObject(), "PlayInfos/bg/ScrollView/Grid"));
    // The row already present in the layout becomes the first entry. It serves both as the widget
    // of row 0 and as the template CreateRows clones, so it must stay at the front.
    if (Engine::SceneObject* row = Child(sceneObject(), "PlayInfos/bg/ScrollView/Grid/PlayInfo"))
        PlayActInfoObjList.emplace_back(row);
    if (Engine::SceneObject* strong = Child(sceneObject(), "EnterStrong")) {
        m_uistrongEntrance = Engine::Ref<Engine::SceneObject>(strong);
        strong->set_active(false);
        UICommonMethod::SetUiEventListenerClick(strong, [](Engine::SceneObject*) {
            UIManager::instance().CloseUI<UIAllPlayActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            AudioPlayHelper::PlaySFX("SFX_OpenUI");
            // These are statics of the other panel, so they are set before OpenUI to be in place
            // when it opens.
            UIStrong::m_startIndex = 2;
            UIStrong::m_rowIndex = 1;
            UIManager::instance().OpenUI<UIStrong>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        });
    }
}

void AllPlayActivity::OnEnable() {
    // Rows are built once per page object; showing the page again only refreshes them.
    if (!m_built) {
        m_built = true;
        FirstDisplay();
    }
    Refresh();
}

void AllPlayActivity::OnDisable() {
    if (RedDot::ZRedDotMgr::HasInstance())
        RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::AllPlayActivity);
}

void AllPlayActivity::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::AllPlayActivityShow, this, &AllPlayActivity::Show);
    // The rows live in DailyManager, which can outlast this page, so they are cleared here.
    // HasInstance covers a teardown in which the manager went first.
    PlayActList.clear();
    if (DailyManager::HasInstance())
        DailyManager::instance().PlayActInfoList.clear();
}

void AllPlayActivity::Show() {
    if (auto* node = dynamic_cast<RedDot::ZRedDotAllPlayActivityReminder*>(
            RedDot::ZRedDotMgr::instance().GetRedDot(RedDot::ZRedDotEnum::AllPlayActivity)))
        node->UpdateChildShow();
}

void AllPlayActivity::FirstDisplay() {
    AudioPlayHelper::PlaySFX("ButtonNormal");
    isFirst = false;
    DailyManager& daily = DailyManager::instance();
    // Starts from an empty list, since rows left in the manager would otherwise appear twice.
    daily.PlayActInfoList.clear();
    // The order of the two id lists is the order on the page: daily goals first, then the worship
    // group. CreateRows changes it only by moving finished rows down.
    for (const std::vector<std::int32_t>* list : {&DailyList(), &WorshipList()})
        for (std::int32_t id : *list) {
            const DailyInfoData* goal = daily.Find(id);
            if (!goal)
                continue;
            std::optional<PlayActInfo> row = BuildRow(*goal);
            if (!row)
                continue;
            // A goal whose row names no way to go would show a 前往 that does nothing.
            if (id == kNoGoButtonGoal || goal->m_def->m_openType < 1 || goal->m_def->m_openType > 3)
                row->Type = 0;
            daily.PlayActInfoList.push_back(std::move(*row));
        }
    CreateRows();
}

void AllPlayActivity::CreateRows() {
    for (const auto& obj : PlayActInfoObjList)
        if (Engine::SceneObject* o = obj.Get())
            o->set_active(false);
    std::vector<PlayActInfo>& rows = DailyManager::instance().PlayActInfoList;
    // Moves finished rows to the end and keeps the order within both groups: 4 (finished), 5, 16
    // becomes 5, 16, 4. It has to happen before the widgets are filled, because rows and widgets
    // are matched by index from then on.
    std::stable_partition(rows.begin(), rows.end(), [](const PlayActInfo& row) { return !row.Finish; });
    if (PlayActInfoObjList.empty() || !PlayActInfoObjList.front())
        return;
    // Adds clones until each row has a widget. If cloning fails, the loop below stops at the
    // shorter list and the remaining rows stay without one. Widgets beyond the row count keep the
    // hidden state set above.
    while (PlayActInfoObjList.size() < rows.size()) {
        Engine::SceneObject* clone = UICommonMethod::CreateNewObj(PlayActInfoObjList.front().Get());
        if (!clone)
            break;
        PlayActInfoObjList.emplace_back(clone);
    }
    for (std::size_t i = 0; i < rows.size() && i < PlayActInfoObjList.size(); ++i)
        FillRow(i, rows[i], PlayActInfoObjList[i].Get());
    if (Engine::UI::ScrollView* view = dailyActivityScrollview.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = gridDailyActivity.Get()) {
        grid->Reposition();
        grid->set_enabled(true);
    }
}

void AllPlayActivity::FillRow(std::size_t, PlayActInfo& row, Engine::SceneObject* obj) {
    if (!obj)
        return;
    obj->set_active(true);
    Engine::UI::Grid* items = UICommonMethod::FindComponent<Engine::UI::Grid>(obj, "ItemGrid");
    m_tempProp = Engine::Ref<Prop>(UICommonMethod::FindComponent<Prop>(obj, "ItemGrid/Item"));
    // m_prop and m_tempProp serve only the row being filled. Without the clear, the items of the
    // row before would be taken for this one and overwritten.
    m_prop.clear();
    if (Prop* temp = m_tempProp.Get()) {
        m_prop.emplace_back(temp);
        GameHelpers::Constitute(m_prop, static_cast<int>(row.idList.size()), temp,
                                items ? items->transform() : temp->transform()->parent(), true);
        for (std::size_t j = 0; j < m_prop.size(); ++j)
            if (Prop* prop = m_prop[j].Get()) {
                // m_prop starts with the template item, so a goal without rewards still has one
                // entry here; it is reset and not left showing an old item.
                if (j < row.idList.size()) {
                    prop->Set(PropData(row.idList[j], 1, false));
                    prop->HideNumber();
                } else {
                    prop->Reset();
                }
            }
    }
    if (items)
        items->Reposition();
    obj->set_name(std::to_string(row.Id != 0 ? row.Id : row.Name));
    UICommonMethod::SetSprite(Child(obj, "bg/Sprite"),
                              row.IconName.empty() ? DefaultIcon(row.Name) : row.IconName);
    UICommonMethod::SetLabel(Child(obj, "name"), GameHelpers::Language(row.Name));
    UICommonMethod::SetLabel(Child(obj, "progress"), row.Progress);
    UICommonMethod::SetLabel(Child(obj, "activity"), row.Activity);
    // A copy, because the handlers stay on the widgets while the row sits in a list that is
    // cleared elsewhere.
    const std::function<void()> click = row.ClickEvent;
    const auto onClick = [click](Engine::SceneObject*) {
        if (click)
            click();
    };
    SetShown(obj, "finish/reddot", false);
    // The row itself goes where its button goes: a tap beside the button is not lost.
    UICommonMethod::SetUiEventListenerClick(obj, onClick);
    // Two children differ only in the case of one letter: "finish" is the go button, with the red
    // dot and time label under it, and "Finish" is the mark of a completed goal.
    if (Engine::SceneObject* go = Child(obj, "finish")) {
        UICommonMethod::SetUiEventListenerClick(go, onClick);
        // Type 0 hides the button only. The row itself and the completed mark keep the same click
        // handler.
        go->set_active(row.Type != 0);
    }
    if (Engine::SceneObject* done = Child(obj, "Finish"))
        UICommonMethod::SetUiEventListenerClick(done, onClick);
    const RowParts parts = PartsOf(obj);
    Marks(row, parts);
    if (row.ShowRedDot)
        SetShown(obj, "finish/reddot", true);
    if (Engine::SceneObject* out = Child(obj, "OutTime")) {
        UICommonMethod::SetUiEventListenerClick(out, onClick);
        out->set_active(false);
    }
    UICommonMethod::SetLabel(Child(obj, "finish/time"), GameHelpers::Language(30087));
    SetShown(obj, "finish/ButtonMask", false);
    // Must come after Marks: Marks shows the go button of an unfinished row without asking the
    // time, and this call hides it again when the activity is closed.
    TimeRule(row, parts, DailyManager::CheckActivityIsOpen(row.Time));
}

// Collects the parts that change on a refresh, so that Refresh need not search by path each time.
// The values are matched to the members of RowParts by position, so their order here must follow
// the declaration. A missing child becomes an empty reference, which the users test for.
AllPlayActivity::RowParts AllPlayActivity::PartsOf(Engine::SceneObject* obj) {
    const auto part = [obj](std::string_view path) {
        return Engine::Ref<Engine::SceneObject>(Child(obj, path));
    };
    return {Engine::Ref<Engine::SceneObject>(obj),
            part("progress"),
            part("activity"),
            part("finish"),
            part("finish/reddot"),
            part("Finish"),
            part("time")};
}

// Switches between the completed mark and the progress texts. It never hides the go button: for a
// finished row or one of Type 0 the button keeps the state it had.
void AllPlayActivity::Marks(const PlayActInfo& row, const RowParts& parts) {
    const auto show = [](const Engine::Ref<Engine::SceneObject>& part, bool shown) {
        if (Engine::SceneObject* o = part.Get())
            o->set_active(shown);
    };
    if (row.Finish) {
        show(parts.done, true);
        show(parts.progress, false);
        show(parts.activity, false);
    } else {
        if (row.Type != 0)
            show(parts.go, true);
        show(parts.done, false);
        show(parts.progress, true);
        show(parts.activity, true);
    }
}

void AllPlayActivity::TimeRule(const PlayActInfo& row, const RowParts& parts, bool open) {
    Engine::SceneObject* time = parts.time.Get();
    // An open row only loses its time text. Showing the go button is left to Marks, which knows
    // about Type and Finish.
    if (open) {
        if (time)
            time->set_active(false);
        return;
    }
    std::string text = row.Time;
    // Works on a copy, since row.Time is read again by CheckActivityIsOpen and must keep its
    // semicolons. "12:00;18:00" is shown on two lines.
    std::replace(text.begin(), text.end(), ';', '\n');
    if (time)
        time->set_active(true);
    UICommonMethod::SetLabel(time, text);
    if (Engine::SceneObject* go = parts.go.Get())
        go->set_active(false);
}

// Updates texts and marks of the existing rows without building or removing any. The work goes in
// passes: parts, opening state and index by id for each row, then the goals, then the time rule,
// then the layout.
void AllPlayActivity::Refresh() {
    DailyManager& daily = DailyManager::instance();
    std::vector<PlayActInfo>& rows = daily.PlayActInfoList;
    DoneActList.clear();
    // There can be fewer widgets than rows if cloning stopped early, so all index work stays below
    // the smaller count.
    const std::size_t count = std::min(rows.size(), PlayActInfoObjList.size());
    if (m_parts.size() < count)
        m_parts.resize(count);
    m_open.assign(count, 0);
    // Rows by goal id, so that the walk over the goals stays linear.
    for (auto& [id, list] : m_rowsOf)
        list.clear();
    for (std::size_t i = 0; i < count; ++i) {
        Engine::SceneObject* obj = PlayActInfoObjList[i].Get();
        // The path searches are repeated only when another widget stands at this index.
        if (m_parts[i].row.Get() != obj)
            m_parts[i] = PartsOf(obj);
        // The red dot and the time rule both ask: each row's time text is read once a tick.
        m_open[i] = DailyManager::CheckActivityIsOpen(rows[i].Time) ? 1 : 0;
        m_rowsOf[rows[i].Id].push_back(i);
    }
    for (const auto& [id, goal] : daily.m_dic) {
        if (!goal.m_def || goal.m_def->m_is_open == 0)
            continue;
        // The manager knows more goals than the page lists; those without a row are passed over.
        const auto found = m_rowsOf.find(id);
        if (found == m_rowsOf.end())
            continue;
        for (std::size_t i : found->second) {
            // A reference into DailyManager's list, so progress, Finish and ShowRedDot change
            // there as well as on the widget.
            PlayActInfo& row = rows[i];
            const RowParts& parts = m_parts[i];
            row.Progress = ProgressText(goal);
            UICommonMethod::SetLabel(parts.progress.Get(), row.Progress);
            if (goal.IsDone()) {
                row.Finish = true;
                DoneActList.push_back(PlayActInfoObjList[i]);
                row.ShowRedDot = false;
            } else if (GameHelpers::level() >= row.NeedLv && GameHelpers::ZSLevel() >= row.NeedZsLv) {
                row.ShowRedDot = m_open[i] != 0;
            }
            if (Engine::SceneObject* dot = parts.goDot.Get())
                dot->set_active(!row.Finish && row.ShowRedDot);
            Marks(row, parts);
        }
    }
    // Runs after all Marks calls, which may have shown the go button on a closed row. It goes over
    // the rows, not the goals, so rows whose goal was skipped above get their time text too.
    for (std::size_t i = 0; i < count; ++i)
        TimeRule(rows[i], m_parts[i], m_open[i] != 0);
    // Moves only the widgets in the scene, below the unfinished ones. Neither the rows nor
    // PlayActInfoObjList change order, so index i still pairs the two. The grid has to be laid out
    // afterwards for the new order to show.
    for (const auto& done : DoneActList)
        if (Engine::SceneObject* obj = done.Get())
            obj->transform()->SetAsLastSibling();
    if (Engine::UI::ScrollView* view = dailyActivityScrollview.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = gridDailyActivity.Get()) {
        grid->Reposition();
        grid->set_enabled(true);
    }
}
