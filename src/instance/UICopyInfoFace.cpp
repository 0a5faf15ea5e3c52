/*
 * Drives the side panel of a copy (its objectives, rewards, countdown and leave buttons) and the
 * result face that replaces it in one map kind. The window loads the layout and finds the panel in
 * it; the panel then moves itself under the UI root. A refresh event makes the panel reset its
 * widgets and fill one view chosen by the map's policy. The views store deadlines, and the
 * per-frame update turns these into countdown text. The copy's end reaches the layout root and the
 * panel as the same event, and the panel remembers it so that later refreshes keep the closing
 * buttons.
 */
#include "instance/UICopyInfoFace.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/Instances.h"
#include "core/GameEventManager.h"
#include "core/ServerClock.h"
#include "guild/GuildInfo.h"
#include "guild/GuildPurgatoryManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "instance/CopyMapManager.h"
#include "instance/Leave.h"
#include "instance/UICopyMapFinishFace.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "protocol/block_13xxx.pb.h"
#include "pvp/UArenaData.h"
#include "social/TeamInterFace.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UIButtonExtend.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapTypePolicy.h"
#include "world/scene/SceneHelper.h"
#include "world/units/CharacterBase.h"
#include "world/units/CharacterManager.h"

const Engine::ClassInfo<UICopyAllFace> UICopyAllFace::s_class =
    Engine::ClassInfo<UICopyAllFace>("UICopyAllFace")
        .Base<UIPanelControl>()
        .Field("m_face", &UICopyAllFace::m_face)
        .Field("m_face1", &UICopyAllFace::m_face1);

const Engine::ClassInfo<UICopyInfoFaceLink> UICopyInfoFaceLink::s_class =
    Engine::ClassInfo<UICopyInfoFaceLink>("UICopyInfoFaceLink");

using Face = UICopyInfoInterFace;
const Engine::ClassInfo<Face> Face::s_class = Engine::ClassInfo<Face>("UICopyInfoInterFace")
                                                  .Field("m_infoButton", &Face::m_infoButton)
                                                  .Field("m_info", &Face::m_info)
                                                  .Field("m_teamButton", &Face::m_teamButton)
                                                  .Field("m_team", &Face::m_team)
                                                  .Field("m_numberLabel1", &Face::m_numberLabel1)
                                                  .Field("m_numberLabel2", &Face::m_numberLabel2)
                                                  .Field("m_numberLabel3", &Face::m_numberLabel3)
                                                  .Field("m_item1", &Face::m_item1)
                                                  .Field("m_item2", &Face::m_item2)
                                                  .Field("m_item3", &Face::m_item3)
                                                  .Field("m_item4", &Face::m_item4)
                                                  .Field("m_qua1", &Face::m_qua1)
                                                  .Field("m_qua2", &Face::m_qua2)
                                                  .Field("m_qua3", &Face::m_qua3)
                                                  .Field("m_qua4", &Face::m_qua4)
                                                  .Field("m_i1", &Face::m_i1)
                                                  .Field("m_i2", &Face::m_i2)
                                                  .Field("m_i3", &Face::m_i3)
                                                  .Field("m_i4", &Face::m_i4)
                                                  .Field("m_name", &Face::m_name)
                                                  .Field("m_RightLeaveBtn", &Face::m_RightLeaveBtn)
                                                  .Field("m_endTime", &Face::m_endTime)
                                                  .Field("m_closecopy", &Face::m_closecopy)
                                                  .Field("m_reward", &Face::m_reward)
                                                  .Field("m_list", &Face::m_list)
                                                  .Field("titleLabel", &Face::titleLabel)
                                                  .Field("endtimeLabel", &Face::endtimeLabel)
                                                  .Field("m_labeldamage", &Face::m_labeldamage)
                                                  .Field("onebutton", &Face::onebutton)
                                                  .Field("doublebutton", &Face::doublebutton)
                                                  .Field("leavebutton", &Face::leavebutton)
                                                  .Field("doneleavebutton", &Face::doneleavebutton)
                                                  .Field("normalBg", &Face::normalBg)
                                                  .Field("copyBg", &Face::copyBg)
                                                  .Field("m_rewardList", &Face::m_rewardList)
                                                  .Field("copy_timeLabel", &Face::copy_timeLabel)
                                                  .Field("copy_insLabel", &Face::copy_insLabel)
                                                  .Field("copy_nameLabel", &Face::copy_nameLabel)
                                                  .Field("copy_items", &Face::copy_items)
                                                  .Field("m_bossName", &Face::m_bossName)
                                                  .Field("m_bosskillLbl", &Face::m_bosskillLbl)
                                                  .Field("_startPos", &Face::_startPos)
                                                  .Field("_endPos", &Face::_endPos)
                                                  .Field("m_tablet_startPos", &Face::m_tablet_startPos)
                                                  .Field("m_tablet_endPos", &Face::m_tablet_endPos)
                                                  .Field("tp", &Face::tp)
                                                  .Field("hideBtn", &Face::hideBtn)
                                                  .Method("CopyInfo", &Face::CopyInfo)
                                                  .Method("Team", &Face::Team)
                                                  .Method("MovePos", &Face::MovePos)
                                                  .Method("OnFinished", &Face::OnFinished)
                                                  .Method("leaveBtnClick", &Face::leaveBtnClick)
                                                  .Method("oneBtnClick", &Face::oneBtnClick)
                                                  .Method("doubleBtnClick", &Face::doubleBtnClick);

ORRIN_CLASS(UICopyInfoFace, "UICopyInfoFace");

namespace {

// Apart from kKill, these are ids for GameHelpers::Language. The texts of kMinutes, kSeconds and
// kDoubleQuestion are patterns that go through Format.
constexpr int kTitle = 70313;
constexpr int kDamage = 900229;
constexpr int kTimeLeft = 30052;
constexpr int kMinutes = 30053;
constexpr int kSeconds = 303503002;
constexpr int kLeaveQuestion = 70311;
constexpr int kNo = 70002;
constexpr int kYes = 70001;
constexpr int kDoubleQuestion = 305000000;
constexpr int kNotNow = 300003002;
constexpr int kRemember = 1011614;
constexpr int kWaveAward = 1011435;
constexpr const char* kKill = "击杀：";
constexpr int kHidePanel = 1090035;
constexpr int kShowPanel = 1090037;
// How far in from its place the panel stands on a wide screen, as the HUD's chat does.
constexpr float kWideScreenInset = 51;

using WidgetSet::SetActive;
using WidgetSet::SetText;
void SetLabelActive(const Engine::Ref<Engine::UI::Label>& l, bool on) {
    if (Engine::UI::Label* label = l.Get())
        label->sceneObject()->set_active(on);
}
// Asks for the state in the hierarchy, so an object that is itself on but sits under a hidden
// parent counts as hidden. A missing object counts as hidden too.
bool ActiveInHierarchy(const Engine::Ref<Engine::SceneObject>& o) {
    const Engine::SceneObject* obj = o.Get();
    return obj && obj->activeInHierarchy();
}
Map_Type Kind() {
    return SceneHelper::s_currentMapType;
}
// Width over height, for example 2400 x 1080 gives about 2.22. A height of 0 gives 0, which avoids
// the division and falls into none of the layout bands tested below.
float ScreenRatio() {
    const auto& device = Engine::Device::Instance();
    const float height = static_cast<float>(device.ScreenHeight());
    return height > 0 ? static_cast<float>(device.ScreenWidth()) / height : 0.0f;
}
// Null when no copy is current or when it has no row, so callers must test it; those below fall
// back to 0 for the field they need.
const Copy_infoDef* CurrentRow() {
    const CopyMap* copy = CopyMapManager::instance().m_curItem;
    return copy ? copy->m_info : nullptr;
}
void SendLeave() {
    Leave::SendLeave();
}
// ORs the flags together through int, because the hint takes several of them as one HintType
// value.
HintType Hint(std::initializer_list<HintType> flags) {
    int v = 0;
    for (HintType f : flags)
        v |= static_cast<int>(f);
    return static_cast<HintType>(v);
}

}  // namespace

// --- the layout root ---

void UICopyAllFace::OnCreate() {
    UIPanelControl::OnCreate();
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_Over, this, &UICopyAllFace::Ref);
}

// The manager is tested first because it may already be gone when this object is torn down.
void UICopyAllFace::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_Over, this, &UICopyAllFace::Ref);
    if (UICopyInfoInterFace* face = m_face1.Get())
        Engine::Destroy(face->sceneObject());
}

// Answers the end of a copy in FightLand alone. In other map kinds the panel's own handler for the
// same event changes the buttons.
void UICopyAllFace::Ref() {
    if (Kind() != Map_Type::FightLand)
        return;
    UICopyMapFinishFace* finish = m_face.Get();
    if (!finish)
        return;
    // The result stands alone: the info panel's objective, rewards and leave say again what it
    // says, and it would stand half under it.
    if (UICopyInfoInterFace* info = m_face1.Get(); info && info->sceneObject()->active()) {
        info->sceneObject()->set_active(false);
        // Set only when the panel was really showing, so Close brings back just what was put away
        // here. A second end event finds the panel inactive and leaves the flag as it is.
        m_infoPutAway = true;
    }
    finish->sceneObject()->set_active(true);
}

// Undoes Ref. Clearing the flag at the end keeps a repeated Close from showing a panel that
// something else has hidden since.
void UICopyAllFace::Close() {
    if (UICopyMapFinishFace* face = m_face.Get())
        face->sceneObject()->set_active(false);
    if (UICopyInfoInterFace* info = m_face1.Get(); info && m_infoPutAway)
        info->sceneObject()->set_active(true);
    m_infoPutAway = false;
}

// --- the window ---

void UICopyInfoFace::OnStart() {
    // m_face stays empty until this callback has run, which is why the other methods test it
    // before use.
    LoadLayout(Name, Name, [this](bool b, Engine::SceneObject* obj) { MeshInitOver(b, obj); });
}

// With b false the lookup is skipped, but the refresh event and the position reset still happen.
void UICopyInfoFace::MeshInitOver(bool b, Engine::SceneObject* obj) {
    (void)obj;
    if (b) {
        // The path relies on the loaded layout being a child named after the window with "(Clone)"
        // appended; renaming the window or the CopyMapInfo node breaks the lookup.
        m_face =
            Engine::Ref<UICopyInfoInterFace>(UICommon::UICommonMethod::FindComponent<UICopyInfoInterFace>(
                sceneObject(), std::string(Name) + "(Clone)/CopyMapInfo"));
        if (UICopyInfoInterFace* face = m_face.Get())
            face->sceneObject()->set_active(Kind() != Map_Type::NewShaBaKe);
    }
    // The panel does not fill itself in OnCreate, OnEnable or OnStart, so its first content comes
    // from this event. It is sent after the panel has been switched on.
    if (Kind() != Map_Type::NewShaBaKe)
        UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
    transform()->set_localPosition(Engine::Vector3::Zero());
}

void UICopyInfoFace::Show() {
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
    UIPanelBase::Show();
    // NewShaBaKe has no use for the panel, so it is switched off again each time the window is
    // shown there.
    if (UICopyInfoInterFace* face = m_face.Get())
        face->sceneObject()->set_active(Kind() != Map_Type::NewShaBaKe);
}

// The result face is closed first, which also restores an info panel that it had replaced, so the
// next Show does not start with an old result.
void UICopyInfoFace::Hide() {
    if (UICopyAllFace* control = MeshController())
        control->Close();
    UIPanelBase::Hide();
}

void UICopyInfoFace::OnDestroy() {
    // The panel was moved under the UI root's anchor, out of this window's tree.
    if (UICopyInfoInterFace* face = m_face.Get())
        Engine::Destroy(face->sceneObject());
    UIPanelBase::OnDestroy();
}

// --- the info panel ---

void UICopyInfoInterFace::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::CopyMap_Over, this, &Face::CopyMapOver);
    ui.AddEvent(UIEventEnum::CopyMap_RefreshNumber, this, &Face::Ref);
    // The three lists run in parallel: index k must mean the same cell in each, since Cell sets
    // the object, the icon and the frame by one index.
    m_gos = {m_i1, m_i2, m_i3, m_i4};
    m_sprs = {m_item1, m_item2, m_item3, m_item4};
    m_quas = {m_qua1, m_qua2, m_qua3, m_qua4};
    if (Engine::Transform* back = transform()->Find("Back"))
        m_back = Engine::Ref<Engine::SceneObject>(back->sceneObject());
    // Picks the slide's end points by screen shape. 2400 x 1080 (2.22) takes the wide pair and
    // 2048 x 1536 (1.33) the tablet pair, while 1920 x 1080 (1.78) keeps what the layout holds.
    // The limits themselves belong to no band.
    const float ratio = ScreenRatio();
    if (Engine::UI::TweenPosition* tween = tp.Get()) {
        if (ratio > 2.1f) {
            // The position is set along with the tween's start, because the tween does not move
            // the panel until MovePos plays it.
            tween->transform()->set_localPosition(_startPos);
            tween->from = _startPos;
            tween->to = _endPos;
        } else if (ratio > 1.2f && ratio < 1.5f) {
            tween->transform()->set_localPosition(m_tablet_startPos);
            tween->from = m_tablet_startPos;
            tween->to = m_tablet_endPos;
            // Just the tablet band also puts the scale two levels up back to 1; either ancestor
            // may be missing.
            if (Engine::Transform* parent = tween->transform()->parent())
                if (Engine::Transform* grand = parent->parent())
                    grand->set_localScale(Engine::Vector3::One());
        }
    }
}

void UICopyInfoInterFace::OnEnable() {
    UIEM::instance().OnEvent(UIEventEnum::Guild_Purgatory_Hide_MianUI_Task);
    // The boss kind must not go through ResetBossLine here: that hides the done button, and
    // ShowBossLine(true) reads this button to tell whether the boss was already killed before the
    // panel was hidden.
    if (Kind() != Map_Type::HuanJiaBoss) {
        ResetBossLine();
        SetActive(m_rewardList, true);
    } else {
        ShowBossLine(true);
    }
}

void UICopyInfoInterFace::OnStart() {
    // Joining the root changes the parent, so it has to come before the local position is read and
    // set at the end of this method.
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::TopLeft, true);
    GameSpace::GameEventManager& game = GEM::instance();
    game.AddEvent(GameSpace::GameEventEnum::Team_Info, this, &Face::OnTeamInfo);
    game.AddEvent(GameSpace::GameEventEnum::Team_Dismiss, this, &Face::OnTeamDismiss);
    // OnDestroy may run on a panel that never started; the flag tells it whether there are team
    // handlers to remove.
    m_subscribed = true;
    ResetBossLine();
    SetActive(m_rewardList, true);
    ShowArrowCaption();
    UIEventManager& ui = UIEM::instance();
    // OnDestroy sends the same event with true, so the notice is held back for as long as the
    // panel lives.
    ui.OnEvent(UIEventEnum::ActivityOpenNotice, false);
    if (MapTypePolicy::Current().infoRaisesLeave)
        ui.OnEvent(UIEventEnum::OpenActivityMapCloseBtn);
    // Passes false because ResetBossLine has just hidden the done button, so there is no kill to
    // look for.
    if (Kind() == Map_Type::HuanJiaBoss)
        ShowBossLine(false);
    // On a screen wider than 2.1 : 1 it keeps clear of the rounded corners by as much as the HUD's
    // chat beside it, which slides along with it, and stays at the left edge in every map kind.
    const Engine::Vector3 at = transform()->localPosition();
    // Height is fixed at -333 and depth is kept. With x at 10, a wide screen gives 61 and others
    // stay at 10.
    transform()->set_localPosition({ScreenRatio() > 2.1f ? at.x + kWideScreenInset : at.x, -333, at.z});
}

void UICopyInfoInterFace::OnDestroy() {
    // ShowGuildPurgatoryinfo stamps this time only while it is 0 or less, so clearing it outside
    // the purgatory lets the next run take a new stamp.
    if (Kind() != Map_Type::GuildPurgatory && GuildPurgatoryManager::HasInstance())
        GuildPurgatoryManager::instance().m_surplusCopyTime = 0;
    endGuildPrugatoryTime = 0;
    endtime = 0;
    // Here -1 means no countdown, whereas the two end times above use 0, because OnUpdate accepts
    // an arena end of 0 as a running one.
    m_arenaEnd = -1;
    if (UIEM::HasInstance()) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::CopyMap_Over, this, &Face::CopyMapOver);
        ui.RemoveEvent(UIEventEnum::CopyMap_RefreshNumber, this, &Face::Ref);
        ui.OnEvent(UIEventEnum::ActivityOpenNotice, true);
        ui.OnEvent(UIEventEnum::CloseActivityMapCloseBtn);
    }
    if (m_subscribed && GEM::HasInstance()) {
        GameSpace::GameEventManager& game = GEM::instance();
        game.RemoveEvent(GameSpace::GameEventEnum::Team_Info, this, &Face::OnTeamInfo);
        game.RemoveEvent(GameSpace::GameEventEnum::Team_Dismiss, this, &Face::OnTeamDismiss);
    }
}

void UICopyInfoInterFace::OnTeamInfo(const TeamMembers& members, std::int64_t leaderId) {
    if (TeamInterFace* team = m_team.Get())
        team->SetInfo(members, leaderId);
}

void UICopyInfoInterFace::OnTeamDismiss() {
    if (TeamInterFace* team = m_team.Get())
        team->Disable();
}

// Besides emptying the texts this hides the done button, and with it the sign of a kill that
// ShowBossLine looks for.
void UICopyInfoInterFace::ResetBossLine() {
    SetText(m_bossName, "");
    SetText(m_bosskillLbl, "");
    SetActive(doneleavebutton, false);
}

// Names the boss and writes its count as 0/1. With checkDone the count becomes 1/1 if the done
// button is visible, since CopyMapOver shows that button on the kill. An unknown boss id leaves
// just the prefix.
void UICopyInfoInterFace::ShowBossLine(bool checkDone) {
    SetActive(m_rewardList, false);
    const MonsterPropertyDef* boss =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(CopyMapManager::instance().nowBossId);
    SetText(m_bossName, std::string(kKill) + (boss ? boss->m_name : std::string()));
    SetText(m_bosskillLbl, "[ff0000](0/1)[-]");
    if (checkDone && ActiveInHierarchy(doneleavebutton))
        SetText(m_bosskillLbl, "[00ff00](1/1)[-]");
}

// Turns milliseconds into a caption with minutes and seconds. 125000 ms is 125 s, so m is 2 and r
// is 5, and the short form ends in 02:05. Minutes do not roll over into hours: 3700000 ms gives
// 61:40.
std::string UICopyInfoInterFace::CountdownText(std::int64_t remainingMs, bool longForm) {
    const std::string head = GameHelpers::Language(kTimeLeft);
    // Covers the last partial second and deadlines already passed, so no negative time is shown.
    if (remainingMs < 1000)
        return head + "0";
    const std::int64_t s = std::max<std::int64_t>(0, remainingMs / 1000);
    const std::int64_t m = s / 60;
    const std::int64_t r = s % 60;
    if (longForm)
        return head + Format(GameHelpers::Language(kMinutes), m) + Format(GameHelpers::Language(kSeconds), r);
    return head + PaddedText(m, 2) + ":" + PaddedText(r, 2);
}

// Rebuilds the panel in three steps: a common reset, the view for the map kind, then the state of
// a finished copy. The views change only what differs from the reset, so they depend on it having
// run first; a widget that a view hides must be shown again here.
void UICopyInfoInterFace::Ref() {
    SetActive(onebutton, false);
    SetActive(doublebutton, false);
    SetActive(leavebutton, true);
    ResetBossLine();
    SetActive(m_rewardList, true);
    SetActive(m_RightLeaveBtn, false);
    SetActive(m_reward, true);
    SetActive(m_closecopy, false);
    SetActive(m_list, true);
    SetLabelActive(m_endTime, false);
    if (Engine::UI::Label* title = titleLabel.Get()) {
        title->set_enabled(true);
        title->set_text(GameHelpers::Language(kTitle));
    }
    SetLabelActive(endtimeLabel, false);
    SetText(endtimeLabel, "");
    // Stops the copy countdown in OnUpdate until ShowCopyView sets a new end.
    endtime = 0;
    SetText(m_labeldamage, GameHelpers::Language(kDamage));
    SetLabelActive(m_numberLabel2, true);

    // Decides between the two backgrounds. OnUpdate later looks at whether normalBg is visible to
    // choose the countdown's label and format, so the two must stay opposite.
    bool plain = true;
    switch (MapTypePolicy::Current().infoView) {
        case MapTypePolicy::InfoView::CopyKills:
            ShowCopyView(true);
            plain = false;
            break;
        case MapTypePolicy::InfoView::CopyNoKills:
            ShowCopyView(false);
            plain = false;
            break;
        case MapTypePolicy::InfoView::Arena:
            ShowArenaView();
            break;
        case MapTypePolicy::InfoView::GuildCopy:
            ShowGuildCopyView();
            break;
        case MapTypePolicy::InfoView::GuildPurgatory:
            ShowGuildPurgatoryinfo();
            break;
        case MapTypePolicy::InfoView::Plain:
            ShowPlainView();
            break;
    }
    SetActive(normalBg, plain);
    SetActive(copyBg, !plain);
    // The reset above empties the armour boss's line; it names its boss for as long as the copy
    // lasts, and after the kill says so.
    if (Kind() == Map_Type::HuanJiaBoss)
        ShowBossLine(false);
    // Must stay last: the reset has brought the leave button back and hidden the others, and
    // ShowBossLine has written 0/1. CopyMapOver puts the finished buttons and the 1/1 back over
    // that.
    if (m_copyOver)
        CopyMapOver();
}

void UICopyInfoInterFace::ShowCopyView(bool withKills) {
    const CopyMapManager& copies = CopyMapManager::instance();
    // The copy's own end, from when it loaded: a kill's refresh must not give the time back. A
    // copy entered with no record of its own (the armour bosses, the refine trial) has it too.
    if (copies.m_copyEndTime > 0) {
        endtime = copies.m_copyEndTime;
    } else {
        const Copy_infoDef* row = CurrentRow();
        // Both parts are in milliseconds, so m_duration is added unscaled, unlike the seconds of
        // the purgatory below. Without a row the end is now and the countdown reads 0.
        endtime = ServerClock::Now() + (row ? row->m_duration : 0);
    }
    // An id of 0 in first place stands for no monster, just like an empty list; the kill text is
    // then left blank.
    const bool hasBoss = !copies.m_monsterID.empty() && copies.m_monsterID.front() != 0;
    SetText(copy_insLabel, withKills && hasBoss ? copies.getCurKillStr() : std::string());
    // This view has two reward cells. A cell is hidden when its reward id is 0 or lies past the
    // end of the list, and an id with no matching number is shown with 0.
    for (std::size_t k = 0; k < 2; ++k) {
        Prop* cell = k < copy_items.size() ? copy_items[k].Get() : nullptr;
        if (!cell)
            continue;
        const bool shown = k < copies.m_rewardType.size() && copies.m_rewardType[k] != 0;
        cell->sceneObject()->set_active(shown);
        if (shown)
            cell->Set(PropData(copies.m_rewardType[k],
                               k < copies.m_rewardNumber.size() ? copies.m_rewardNumber[k] : 0, false));
    }
    SetText(copy_nameLabel, copies.m_copyMapName);
}

void UICopyInfoInterFace::ShowArenaView() {
    UArenaData& arena = UArenaData::instance();
    // The name is renewed while the opponent's unit can be found and has one. Otherwise the stored
    // name stays, so the line still names an opponent who is no longer in the scene.
    if (CharacterManager::HasInstance())
        if (const CharacterBase* unit = CharacterManager::instance().GetCharacter(arena.m_curPlayerId))
            if (!unit->Info().m_name.empty())
                arena.m_currentplayername = unit->Info().m_name;
    // Ref has just switched these labels the other way round; the arena shows the time instead of
    // the second line.
    SetLabelActive(m_numberLabel2, false);
    SetLabelActive(endtimeLabel, true);
    // A set m_currentValue shows 1/1 and stops the clock; otherwise the line shows 0/1 and the
    // clock starts.
    if (arena.m_currentValue) {
        SetText(m_numberLabel1, Format("{0} 1/1", arena.m_currentplayername));
        SetText(m_numberLabel2, "");
        m_arenaEnd = -1;
    } else {
        SetText(m_numberLabel1, Format("{0} 0/1", arena.m_currentplayername));
        const GlobalVariableDef* global = GameHelpers::globalVariable();
        // This end is in seconds of the local real-time clock, not in server milliseconds like
        // endtime, so the two must not be compared or mixed.
        m_arenaEnd = Engine::Time::realTimeAsDouble() + (global ? global->m_arenatime : 0);
        // Writes the full time at once, so the label Ref has emptied is not blank until the next
        // update.
        SetText(endtimeLabel, TimeUtility::TimeToStr(global ? global->m_arenatime : 0));
    }
    SetText(m_numberLabel3, "");
    ShowItems(arena.Rewards);
}

void UICopyInfoInterFace::ShowPlainView() {
    const CopyMapManager& copies = CopyMapManager::instance();
    const std::array<const Engine::Ref<Engine::UI::Label>*, 3> rows{&m_numberLabel1, &m_numberLabel2,
                                                                    &m_numberLabel3};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Engine::UI::Label* label = rows[i]->Get();
        if (!label)
            continue;
        // A row without a monster is emptied, not skipped, or it would keep the text of an earlier
        // fill.
        if (i >= copies.m_monsterID.size() || copies.m_monsterID[i] == 0) {
            label->set_text("");
            continue;
        }
        const MonsterPropertyDef* monster =
            MonsterPropertyDefManagerInstance::instance().GetDataByID(copies.m_monsterID[i]);
        const std::int32_t now = i < copies.m_NumberNow.size() ? copies.m_NumberNow[i] : 0;
        const std::int32_t need = i < copies.m_Number.size() ? copies.m_Number[i] : 0;
        // Green needs the two counts to be equal: 3 of 3 is green, 2 of 3 is red.
        const std::string colour = now == need ? "[00ff00]" : "[ff0000]";
        label->set_text((monster ? monster->m_name : std::string()) + (i == 0 ? " " : "") + colour +
                        std::to_string(now) + "/" + std::to_string(need));
    }
    ShowItems(copies.m_rewardType);
    SetText(m_name, copies.m_copyMapName);
}

void UICopyInfoInterFace::ShowGuildCopyView() {
    const GuildInfo& guild = GuildInfo::instance();
    const LeagueDef* def = guild.m_currentSelectDef;
    const std::string boss = def ? GameHelpers::Language(def->m_copy_monster_name) : std::string();
    // After the kill the rewards give way to the closing time, which OnUpdate writes into
    // m_endTime from the guild's own end.
    if (guild.m_isKill) {
        SetActive(m_reward, false);
        SetActive(m_closecopy, true);
        SetActive(m_list, false);
        SetLabelActive(m_endTime, true);
        SetText(m_numberLabel1, Format("{0} 1/1", boss));
    } else {
        SetText(m_numberLabel1, Format("{0} 0/1", boss));
        ShowItems(guild.m_copyreward);
    }
    // Stands beside the damage caption that Ref has set, and is written whether or not the boss is
    // dead.
    SetText(m_numberLabel2, std::to_string(guild.m_currentDamage));
    SetText(m_numberLabel3, "");
}

void UICopyInfoInterFace::ShowGuildPurgatoryinfo() {
    GuildPurgatoryManager& purgatory = GuildPurgatoryManager::instance();
    // The clock is set up during the first wave only; refreshes in later waves must leave the end
    // alone, or each one would give time back.
    if (purgatory.m_currentWave <= 1) {
        // A value of 0 or less means not stamped yet, so a further refresh in the first wave keeps
        // the earlier stamp.
        if (purgatory.m_surplusCopyTime <= 0)
            purgatory.m_surplusCopyTime = Engine::Time::realTime();
        const Guild_purgatory_infoDef* info =
            Guild_purgatory_infoDefManagerInstance::instance().GetDataByID(1);
        // m_all_time is in seconds and the server clock in milliseconds: 600 becomes 600000. The
        // cast comes before the product so that it is worked out in 64 bits.
        endGuildPrugatoryTime =
            ServerClock::Now() + static_cast<std::int64_t>(info ? info->m_all_time : 0) * 1000;
    }
    SetText(m_numberLabel1,
            std::to_string(purgatory.m_currentWave) + "/" + std::to_string(purgatory.maxWave()));
    // Replaces the damage caption from Ref with the wave's award, taking the number of the first
    // prop alone.
    if (const GuildPurgatoryData* wave = purgatory.current(); wave && !wave->m_awardProps.empty()) {
        SetText(m_labeldamage, GameHelpers::Language(kWaveAward));
        SetText(m_numberLabel2, std::to_string(wave->m_awardProps.front().number()));
    }
    SetText(m_numberLabel3, "");
    // The purgatory shows its time in m_endTime, so the other time label, the reward list and the
    // leave button are put away.
    SetLabelActive(endtimeLabel, false);
    SetActive(m_reward, false);
    SetActive(leavebutton, false);
    SetLabelActive(m_endTime, true);
}

// Does nothing while no end is set. It shares m_endTime with the guild boss countdown and runs
// last in OnUpdate, so its text is the one that stays if both are active.
void UICopyInfoInterFace::UpdateGuildPurgatoryTime() {
    if (endGuildPrugatoryTime <= 0)
        return;
    SetText(m_endTime, CountdownText(endGuildPrugatoryTime - ServerClock::Now(), true));
}

// Walks the cells, not the ids, so leftovers are cleared: with two ids the third and fourth cells
// get 0 and are hidden. Ids beyond the fourth are not shown.
void UICopyInfoInterFace::ShowItems(const std::vector<std::int32_t>& ids) {
    for (std::size_t k = 0; k < m_gos.size(); ++k)
        Cell(k, k < ids.size() ? ids[k] : 0);
}

// Expects k to be below the number of cells, as the lists are indexed without a check. Id 0 means
// an empty cell; an id without a definition still shows the cell, with an empty icon name and the
// frame of quality 0.
void UICopyInfoInterFace::Cell(std::size_t k, std::int32_t itemId) {
    SetActive(m_gos[k], itemId != 0);
    if (itemId == 0)
        return;
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemId);
    if (Engine::UI::Sprite* icon = m_sprs[k].Get())
        icon->set_spriteName(def ? def->m_bagicon : std::string());
    if (Engine::UI::Sprite* frame = m_quas[k].Get())
        frame->set_spriteName(GameHelpers::instance().GetQualityIconName(def ? def->m_quality : 0));
}

// Runs on the end event and again from Ref after each later refresh, so it must give the same
// result when repeated. m_copyOver is what makes Ref call it.
void UICopyInfoInterFace::CopyMapOver() {
    m_copyOver = true;
    switch (MapTypePolicy::Current().overButtons) {
        case MapTypePolicy::OverButtons::Reward:
            SetActive(onebutton, true);
            SetActive(doublebutton, true);
            SetActive(leavebutton, false);
            break;
        // The done button is also the record of the kill that ShowBossLine(true) reads when the
        // panel is enabled again.
        case MapTypePolicy::OverButtons::DoneLeave:
            SetActive(onebutton, false);
            SetActive(doublebutton, false);
            SetActive(leavebutton, false);
            SetActive(doneleavebutton, true);
            SetText(m_bosskillLbl, "[00ff00](1/1)[-]");
            break;
        // Keeps the buttons as Ref left them, with the plain leave button showing.
        case MapTypePolicy::OverButtons::None:
            break;
    }
}

// Only rewrites times; the deadlines come from the views, and each countdown is skipped while its
// own deadline is unset.
void UICopyInfoInterFace::OnUpdate() {
    if (GuildInfo::HasInstance() && GuildInfo::instance().m_isKill) {
        // The guild's end is in seconds, so the server clock is cut down to match. With now at
        // 1000500 ms and an end of 1030 the label reads 30, and it stays at 0 once the end has
        // passed.
        const std::int64_t now = ServerClock::Now() / 1000;
        const std::int64_t end = GuildInfo::instance().m_endtime;
        SetText(m_endTime, end > now ? std::to_string(end - now) : "0");
    }
    const bool longForm = ActiveInHierarchy(normalBg);
    if (endtime > 0) {
        const std::string text = CountdownText(endtime - ServerClock::Now(), longForm);
        // The normal background goes with endtimeLabel and the long form, the copy background with
        // copy_timeLabel and the mm:ss form.
        SetText(longForm ? endtimeLabel : copy_timeLabel, text);
    }
    if (m_arenaEnd >= 0) {
        const double left = std::max(0.0, m_arenaEnd - Engine::Time::realTimeAsDouble());
        // Adding 0.5 before the cut rounds to the nearest second: 12.6 left shows 13 and 12.4
        // shows 12.
        SetText(endtimeLabel, TimeUtility::TimeToStr(static_cast<std::int64_t>(left + 0.5)));
        // Cleared after the text is written, so the label ends on zero and is then left alone.
        if (left <= 0)
            m_arenaEnd = -1;
    }
    UpdateGuildPurgatoryTime();
}

void UICopyInfoInterFace::CopyInfo() {
    // The button of the open tab is disabled and the other one enabled, so a tap can only switch
    // to the tab that is not showing. Team does the reverse.
    if (Engine::UI::Button* b = m_infoButton.Get())
        b->set_isEnabled(false);
    SetActive(m_info, true);
    if (Engine::UI::Button* b = m_teamButton.Get())
        b->set_isEnabled(true);
    if (TeamInterFace* team = m_team.Get())
        team->sceneObject()->set_active(false);
    // The look is set separately through UIButtonExtend, after the enabling; a button without that
    // component is passed over.
    if (Engine::UI::Button* b = m_infoButton.Get())
        if (auto* extend = b->sceneObject()->GetComponent<UIButtonExtend>())
            extend->Button(UIButtonExtend::State::Disabled);
    if (Engine::UI::Button* b = m_teamButton.Get())
        if (auto* extend = b->sceneObject()->GetComponent<UIButtonExtend>())
            extend->Button(UIButtonExtend::State::Normal);
    // Fills the info page from the current data, including the finished state if the copy is over.
    Ref();
}

void UICopyInfoInterFace::Team() {
    if (Engine::UI::Button* b = m_infoButton.Get())
        b->set_isEnabled(true);
    SetActive(m_info, false);
    if (Engine::UI::Button* b = m_teamButton.Get())
        b->set_isEnabled(false);
    if (TeamInterFace* team = m_team.Get()) {
        team->sceneObject()->set_active(true);
        // Comes after the object is switched on, so the team page is active when Enable runs.
        team->Enable();
    }
    if (Engine::UI::Button* b = m_teamButton.Get())
        if (auto* extend = b->sceneObject()->GetComponent<UIButtonExtend>())
            extend->Button(UIButtonExtend::State::Disabled);
    if (Engine::UI::Button* b = m_infoButton.Get())
        if (auto* extend = b->sceneObject()->GetComponent<UIButtonExtend>())
            extend->Button(UIButtonExtend::State::Normal);
}

// isHide holds the state before the tap: false plays the slide forward and hides the panel, true
// plays it back. The chat is sent the same old value so that it slides along, which is why the
// flag is flipped last.
void UICopyInfoInterFace::MovePos() {
    if (Engine::UI::TweenPosition* tween = tp.Get()) {
        if (isHide)
            tween->PlayReverse();
        else
            tween->PlayForward();
    }
    UICBE::instance().OnEvent(ChatBroadcast::Chat_MiniMove, isHide);
    isHide = !isHide;
}

// Reads isHide after MovePos has flipped it, so a hidden panel gets the arrow turned by 180
// degrees and a shown one the arrow as laid out.
void UICopyInfoInterFace::OnFinished() {
    if (Engine::SceneObject* arrow = hideBtn.Get()) {
        arrow->transform()->set_localRotation(isHide ? Engine::Quaternion::Euler(0, 180, 0)
                                                     : Engine::Quaternion::Identity());
        ShowArrowCaption();
    }
}

// The arrow says what its tap does: hide the panel, or bring it back.
void UICopyInfoInterFace::ShowArrowCaption() {
    // OnStart calls this for the first caption and OnFinished after a slide. The label is found as
    // a child named "Label"; without it nothing changes.
    if (Engine::SceneObject* arrow = hideBtn.Get())
        if (Engine::Transform* caption = arrow->transform()->Find("Label"))
            if (Engine::UI::Label* label = caption->sceneObject()->GetComponent<Engine::UI::Label>())
                label->set_text(GameHelpers::Language(isHide ? kShowPanel : kHidePanel));
}

void UICopyInfoInterFace::leaveBtnClick() {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The No text and its callback come before the Yes pair. The callbacks capture nothing from
    // the panel, so they still work if it is destroyed while the question is open.
    hint->SetHint(
        Hint({HintType::Text, HintType::Both}), GameHelpers::Language(kLeaveQuestion),
        GameHelpers::Language(kNo), [] { UIManager::instance().CloseUI<UICommonHint>(); },
        GameHelpers::Language(kYes),
        [] {
            SendLeave();
            UIManager::instance().CloseUI<UICommonHint>();
        });
}

// Leaves without a question and without the award request that TakeRewardAndLeaveCopyMap sends
// first.
void UICopyInfoInterFace::oneBtnClick() {
    SendLeave();
}

void UICopyInfoInterFace::doubleBtnClick() {
    const Copy_infoDef* row = CurrentRow();
    // Without a row the cost counts as 0.
    const std::int32_t cost = row ? row->m_double_reward_cost : 0;
    // Tested before the remembered answer, so a player who chose not to be asked again still gets
    // the no-gold notice when short.
    if (GameHelpers::playerData().m_gold < cost) {
        UIHelper::ShowNoGold();
        return;
    }
    UIManager& windows = UIManager::instance();
    if (windows.DontShowAgain(kDontShowName)) {
        TakeRewardAndLeaveCopyMap();
        return;
    }
    UICommonHint* hint = windows.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The hint can outlive the panel, so its callbacks hold a Ref and test it instead of using
    // this directly.
    Engine::Ref<Face> self(this);
    hint->SetHint(
        Hint({HintType::Text, HintType::Both, HintType::Remember}),
        Format(GameHelpers::Language(kDoubleQuestion), "[00ff00]", cost), GameHelpers::Language(kNotNow),
        [self] {
            UIManager::instance().CloseUI<UICommonHint>();
            // Declining also forgets a ticked box; otherwise the next tap would find the key and
            // spend the gold without asking.
            if (Face* face = self.Get())
                face->ToggleAction(false);
        },
        GameHelpers::Language(kYes),
        [self] {
            // The key is left alone here, so a box ticked before Yes makes later taps skip the
            // question.
            if (Face* face = self.Get())
                face->TakeRewardAndLeaveCopyMap();
            UIManager::instance().CloseUI<UICommonHint>();
        },
        false, GameHelpers::Language(kRemember),
        [self](bool state) {
            // The choice is stored as soon as the box changes, not when the question is answered.
            if (Face* face = self.Get())
                face->ToggleAction(state);
        });
}

// Adds or removes the key that doubleBtnClick looks up before it asks.
void UICopyInfoInterFace::ToggleAction(bool state) {
    if (state)
        UIManager::instance().AddKeyToDontShowAgain(kDontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(kDontShowName);
}

// Sends the award request ahead of the leave request, with the row read before either. Without a
// row the copy id goes out as 0.
void UICopyInfoInterFace::TakeRewardAndLeaveCopyMap() {
    const Copy_infoDef* row = CurrentRow();
    ProtoNetWorkMessage::c2gs_get_single_boss_award award;
    award.set_type(2);
    award.set_copy_id(row ? row->m_mapID : 0);
    MapServer::instance().Send(&award, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_single_boss_award);
    SendLeave();
}
