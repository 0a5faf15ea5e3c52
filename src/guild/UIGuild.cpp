/*
 * Runs the guild window, which shows the tabs of a joined guild or the face to find or create one.
 * UIGuild loads the layout, raises Guild_Show or Guild_TaskShow, and keeps an early open command
 * until the joined face is found. UIGuildControl answers Guild_Show by choosing between the two
 * views; UIJoinedFace then switches tabs through Parts and SetButton. The build tab picks its
 * inner faces by scene object name and drives them through IBuildInterface where they have it.
 * Guild data comes from the shared GuildInfo, and refreshes arrive as UIEM events, so listeners
 * must be added before an event is raised and removed on destroy.
 */
#include "guild/UIGuild.h"

#include <optional>

#include "config/tables/GuildTeamChat.h"
#include "core/DebugHelper.h"
#include "core/SystemControlManager.h"
#include "core/WrapInt.h"
#include "guild/GuildFindInfoManager.h"
#include "guild/GuildInfo.h"
#include "guild/GuildTask.h"
#include "guild/UIGuildFind.h"
#include "guild/ZRedDotGuildReminders.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "login/CreateInterFace.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/FieldCodec.h"
#include "platform/Matrix4x4.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_29xxx.pb.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/reddot/ZRedDotMgr.h"

using RedDot::ZRedDotEnum;
using UICommon::UICommonMethod;

// No fields are registered here, because the joined face is looked up by path once the layout is
// loaded.
const Engine::ClassInfo<UIGuild> UIGuild::s_class = Engine::ClassInfo<UIGuild>("UIGuild");
const Engine::ClassInfo<UIGuildControl> UIGuildControl::s_class =
    Engine::ClassInfo<UIGuildControl>("UIGuildControl")
        .Field("m_findOrCreateFace", &UIGuildControl::m_findOrCreateFace)
        .Field("m_JoinFace", &UIGuildControl::m_JoinFace)
        .Method("Close", &UIGuildControl::Close);
const Engine::ClassInfo<UIJoinedFace> UIJoinedFace::s_class =
    Engine::ClassInfo<UIJoinedFace>("UIJoinedFace")
        .Field("m_infoFace", &UIJoinedFace::m_infoFace)
        .Field("m_memberFace", &UIJoinedFace::m_memberFace)
        .Field("m_guildTask", &UIJoinedFace::m_guildTask)
        .Field("m_sandcastleFace", &UIJoinedFace::m_sandcastleFace)
        .Field("m_UIBulidFace", &UIJoinedFace::m_UIBulidFace)
        .Field("m_infoButton", &UIJoinedFace::m_infoButton)
        .Field("m_taskButton", &UIJoinedFace::m_taskButton)
        .Field("m_BuildButton", &UIJoinedFace::m_BuildButton)
        .Field("m_sandButton", &UIJoinedFace::m_sandButton)
        .Field("m_copyFaceBtn_Reminder", &UIJoinedFace::m_copyFaceBtn_Reminder)
        .Field("m_taskBtnReminder", &UIJoinedFace::m_taskBtnReminder);
// The buttons and faces of the two lists are matched by object name, not by index, so their order
// in the layout does not matter but their names do.
const Engine::ClassInfo<UIBulidFace> UIBulidFace::s_class =
    Engine::ClassInfo<UIBulidFace>("UIBulidFace")
        .Field("m_toggleButton", &UIBulidFace::m_toggleButton)
        .Field("m_GuildBuild", &UIBulidFace::m_GuildBuild)
        .Field("m_toggleArrow", &UIBulidFace::m_toggleArrow);
const Engine::ClassInfo<UIGuildInfoFace> UIGuildInfoFace::s_class =
    Engine::ClassInfo<UIGuildInfoFace>("UIGuildInfoFace")
        .Field("m_money", &UIGuildInfoFace::m_money)
        .Field("m_contribution", &UIGuildInfoFace::m_contribution)
        .Field("m_totalContribution", &UIGuildInfoFace::m_totalContribution)
        .Field("m_level", &UIGuildInfoFace::m_level)
        .Field("m_fund", &UIGuildInfoFace::m_fund)
        .Field("m_upBtn", &UIGuildInfoFace::m_upBtn)
        .Field("UpBtn_Reminder", &UIGuildInfoFace::UpBtn_Reminder)
        .Method("UpBtnCallBack", &UIGuildInfoFace::UpBtnCallBack);
const Engine::ClassInfo<UIFindorCreateFace> UIFindorCreateFace::s_class =
    Engine::ClassInfo<UIFindorCreateFace>("UIFindorCreateFace")
        .Field("m_createInterFace", &UIFindorCreateFace::m_createInterFace)
        .Field("m_findKey", &UIFindorCreateFace::m_findKey)
        .Field("m_allButton", &UIFindorCreateFace::m_allButton)
        .Method("OpenCreateFace", &UIFindorCreateFace::OpenCreateFace)
        .Method("Join", &UIFindorCreateFace::Join)
        .Method("HaveCampGuild", &UIFindorCreateFace::HaveCampGuild);

namespace {

// The caption of a tab not chosen: light, as the guild's tab faces are dark.
const Engine::Color kTabIdle{235 / 255.f, 235 / 255.f, 240 / 255.f, 1};

// A null object, a missing child and a missing component all give null, so callers need a single
// test and can pass an unset reference straight in.
template <class T>
T* ChildComponent(Engine::SceneObject* object, std::string_view path) {
    if (!object)
        return nullptr;
    Engine::Transform* child = object->transform()->Find(path);
    return child ? child->sceneObject()->GetComponent<T>() : nullptr;
}

Engine::SceneObject* Child(Engine::SceneObject* object, std::string_view path) {
    if (!object)
        return nullptr;
    Engine::Transform* child = object->transform()->Find(path);
    return child ? child->sceneObject() : nullptr;
}

// Where `object` stands in the space of its ancestor `space`, from the local placements between
// them. Unlike a round trip through world space it holds while a window still grows from nothing
// (its opening scale starts at zero, where world space cannot be inverted).
std::optional<Engine::Vector3> PositionIn(const Engine::Transform& object, const Engine::Transform* space) {
    // The local position is already in the space of the parent, so an object whose parent is
    // `space` is returned unchanged.
    Engine::Vector3 at = object.localPosition();
    for (const Engine::Transform* t = object.parent(); t; t = t->parent()) {
        // Tested before t's own placement is applied, since `at` is in t's space at this point;
        // applying it first would go one level too far.
        if (t == space)
            return at;
        // Moves the point one level up. With a local point (10, 5) under an unrotated parent at
        // (100, 50) with scale 2, the result is (120, 60).
        at =
            Engine::Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()).MultiplyPoint(at);
    }
    // The root was reached without meeting `space`, so it is no ancestor of the object; a null
    // `space` ends here too.
    return std::nullopt;
}

void SendOpenCopyLeague() {
    GuildInfo::instance().SendOpenCopyLeagueMsg();
}

}  // namespace

// --- UIGuild ---

void UIGuild::OnStart() {
    // The layout arrives through the callback, so a command given before then has to wait; see
    // SetCommand.
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject*) { LoadFinished(ok); });
}

void UIGuild::LoadFinished(bool ok) {
    TaskManager& tasks = TaskManager::instance();
    // The flag works once: it sends this opening to the task tab and is then cleared, so the next
    // opening takes the normal route. Show tests the same flag, and whichever of the two runs
    // first uses it up.
    if (tasks.IsFinishGuildTask) {
        UIEM::instance().OnEvent(UIEventEnum::Guild_TaskShow);
        tasks.IsFinishGuildTask = false;
    } else {
        UIEM::instance().OnEvent(UIEventEnum::Guild_Show);
    }
    // Looked up in both cases: otherwise every later command would only wait in lastJoin.
    if (ok) {
        // The path must match the object names in the loaded layout, including the (Clone) suffix
        // of its root.
        if (Engine::Transform* join = transform()->Find("UIGuild(Clone)/Join"))
            m_joinface = join->sceneObject()->GetComponent<UIJoinedFace>();
        // The text "0" stands for no waiting command.
        if (m_joinface && lastJoin != "0") {
            // Copied before the reset because SetCommand takes a reference: handing it lastJoin
            // itself would pass "0", which matches no command.
            const std::string command = lastJoin;
            lastJoin = "0";
            SetCommand(command);
        }
    }
    // On this path the request goes out for the league leader alone, while UIJoinedFace::Init
    // sends it without that check.
    if (GuildInfo::instance().checkLeagueLeader())
        SendOpenCopyLeague();
}

// Makes the same choice as LoadFinished, since the panel can be shown again without a new load.
void UIGuild::Show() {
    UIPanelBase::Show();
    TaskManager& tasks = TaskManager::instance();
    if (tasks.IsFinishGuildTask) {
        UIEM::instance().OnEvent(UIEventEnum::Guild_TaskShow);
        tasks.IsFinishGuildTask = false;
    } else {
        UIEM::instance().OnEvent(UIEventEnum::Guild_Show);
    }
}

void UIGuild::Hide() {
    UIPanelBase::Hide();
    // The template arguments are spelled out so that the event carries exactly a bool and a
    // std::function; the function is empty, so no callback is passed.
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true,
                                                          std::function<void()>());
}

// Opens the tab that the command names. Before the joined face is found there is one waiting
// place, so a later command replaces an earlier one: "3" followed by "7" opens the task tab after
// loading.
void UIGuild::SetCommand(const std::string& command) {
    UIJoinedFace* face = m_joinface.Get();
    if (!face) {
        lastJoin = command;
        return;
    }
    struct Entry {
        const char* command;
        void (UIJoinedFace::*show)();
    };
    // Commands are compared as whole text, so "10" does not match "1" and "07" matches nothing. A
    // new tab needs an entry here and a show method without arguments.
    static constexpr Entry kCommands[] = {
        {"1", &UIJoinedFace::ShowInfo},        {"2", &UIJoinedFace::ShowMember},
        {"3", &UIJoinedFace::ShowCopy},        {"4", &UIJoinedFace::ShowSand},
        {"5", &UIJoinedFace::ShowApplyMember}, {"6", &UIJoinedFace::ShowMall},
        {"7", &UIJoinedFace::ShowTask},        {"8", &UIJoinedFace::ShowGuildHouse},
        {"9", &UIJoinedFace::ShowJuanxuan},    {"10", &UIJoinedFace::ShowGuildPurgatory},
    };
    // An unknown command falls through the loop and leaves the current tab as it is.
    for (const Entry& entry : kCommands)
        if (command == entry.command) {
            (face->*entry.show)();
            return;
        }
}

// --- UIGuildControl ---

void UIGuildControl::OnCreate() {
    // A newly created guild and a plain opening lead to the same handler, as both need the choice
    // of view made again from the guild state.
    UIEM::instance().AddEvent(UIEventEnum::Guild_Create_Sus, this, &UIGuildControl::Ref);
    UIEM::instance().AddEvent(UIEventEnum::Guild_Show, this, &UIGuildControl::Ref);
}

void UIGuildControl::OnDestroy() {
    if (!UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_Create_Sus, this, &UIGuildControl::Ref);
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_Show, this, &UIGuildControl::Ref);
}

// Shows one view and hides the other according to m_haveGuild. It can run repeatedly, and each run
// initialises the visible view again.
void UIGuildControl::Ref() {
    UIJoinedFace* joined = m_JoinFace.Get();
    UIFindorCreateFace* find = m_findOrCreateFace.Get();
    if (GuildInfo::instance().m_haveGuild) {
        if (joined) {
            // Activated before Init, so the tab that Init opens sits under an active parent.
            joined->sceneObject()->set_active(true);
            joined->Init();
        }
        if (find)
            find->sceneObject()->set_active(false);
        GuildInfo::instance().SendOpenShabakeMsg();
        return;
    }
    if (joined)
        joined->sceneObject()->set_active(false);
    if (find) {
        find->sceneObject()->set_active(true);
        find->Init();
    }
}

void UIGuildControl::Close() {
    UIManager::instance().CloseUIPopState<UIGuild>(ePanelShowStyle::CenterScaleBigNomal);
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->ShieldAllUI(true);
}

// --- UIJoinedFace ---

void UIJoinedFace::OnStart() {
    // The joined face listens for this event itself, so the task tab opens directly without
    // passing through UIGuildControl::Ref.
    UIEM::instance().AddEvent(UIEventEnum::Guild_TaskShow, this, &UIJoinedFace::ShowTask);
    if (Engine::SceneObject* info = m_infoButton.Get())
        m_infoBtn_reminder = Child(info, "InfoButton_Reminder");
    using RedDot::ZRedDotGuild;
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    // Builds a callback for buttons that carry their own "Reminder" child. The inner lambda copies
    // the reference, because the parameter is gone by the time a red dot changes; the child is
    // looked up on each call.
    const auto reminderOf = [](Engine::Ref<Engine::SceneObject> button) {
        return [button](bool show) {
            if (Engine::SceneObject* dot = Child(button.Get(), "Reminder"))
                dot->set_active(show);
        };
    };
    dots.InitRedDot(std::make_shared<ZRedDotGuild>(ZRedDotEnum::GuildBuild, reminderOf(m_BuildButton)), this);
    dots.InitRedDot(std::make_shared<ZRedDotGuild>(ZRedDotEnum::GuildShabakePaper, reminderOf(m_sandButton)),
                    this);
    // One red dot drives two marks: the one on the info tab button and the one beside the level-up
    // button inside the info face. Both are resolved when the callback runs, so an unset one is
    // skipped.
    dots.InitRedDot(
        std::make_shared<ZRedDotGuild>(ZRedDotEnum::GuildLevelUp,
                                       [this](bool show) {
                                           UICommonMethod::SetActive(m_infoBtn_reminder.Get(), show);
                                           if (UIGuildInfoFace* info = m_infoFace.Get())
                                               UICommonMethod::SetActive(info->UpBtn_Reminder.Get(), show);
                                       }),
        this);
    dots.InitRedDot(std::make_shared<ZRedDotGuild>(
                        ZRedDotEnum::GuildCopyFace,
                        [this](bool show) { UICommonMethod::SetActive(m_copyFaceBtn_Reminder.Get(), show); }),
                    this);
    dots.InitRedDot(std::make_shared<ZRedDotGuild>(
                        ZRedDotEnum::GuildTask,
                        [this](bool show) { UICommonMethod::SetActive(m_taskBtnReminder.Get(), show); }),
                    this);
    UICommonMethod::SetUiEventListenerClick(m_infoButton.Get(), [this](Engine::SceneObject*) { ShowInfo(); });
    UICommonMethod::SetUiEventListenerClick(m_taskButton.Get(), [this](Engine::SceneObject*) { ShowTask(); });
    UICommonMethod::SetUiEventListenerClick(m_BuildButton.Get(),
                                            [this](Engine::SceneObject*) { ShowBulidFace(); });
    UICommonMethod::SetUiEventListenerClick(m_sandButton.Get(), [this](Engine::SceneObject*) { ShowSand(); });
    // This hides the tab button alone; its click handler and red dot stay registered.
    if (!SystemControlManager::IsOpen_LongChengZhengBa())
        UICommonMethod::Hide(m_sandButton.Get());
}

void UIJoinedFace::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_TaskShow, this, &UIJoinedFace::ShowTask);
}

// Runs each time the joined view is shown, so a normal opening starts on the info tab whatever tab
// was open before.
void UIJoinedFace::Init() {
    SendOpenCopyLeague();
    ShowInfo();
}

// Prepares a tab change. The info, member and task parts are switched both ways, but build and
// sand are just hidden here; when their flag is true the caller must show them itself, because
// each needs its own steps.
void UIJoinedFace::Parts(bool info, bool member, bool task, bool build, bool sand) {
    if (UIGuildInfoFace* face = m_infoFace.Get())
        UICommonMethod::SetActive(face->sceneObject(), info, true);
    UICommonMethod::SetActive(m_memberFace.Get(), member, true);
    UICommonMethod::SetActive(m_guildTask.Get(), task, true);
    // Hidden through OnHide rather than by switching the object here, so the face stays in charge
    // of how it closes.
    if (!build)
        if (UIBulidFace* face = m_UIBulidFace.Get())
            face->OnHide();
    if (!sand)
        UICommonMethod::SetActive(m_sandcastleFace.Get(), false, true);
}

void UIJoinedFace::ShowInfo() {
    Parts(true, false, false, false, false);
    // Called after Parts has activated the face; it raises the refresh event that fills in the
    // labels.
    if (UIGuildInfoFace* face = m_infoFace.Get())
        face->InitFace();
    SetButton(m_infoButton.Get());
}

void UIJoinedFace::ShowMember() {
    Parts(false, true, false, false, false);
    GuildInfo::instance().SendMsgGetMemberInfo(0);
    SetButton(m_taskButton.Get());
}

void UIJoinedFace::ShowTask() {
    Parts(false, false, true, false, false);
    // The face is already active by now; its GuildTask component is optional, and without it the
    // object is shown as laid out.
    if (Engine::SceneObject* tab = m_guildTask.Get())
        if (auto* task = tab->GetComponent<GuildTask>())
            task->OnShow();
    SetButton(m_taskButton.Get());
}

void UIJoinedFace::ShowBulidFace() {
    Parts(false, false, false, true, false);
    if (UIBulidFace* face = m_UIBulidFace.Get())
        face->OnShow();
    SetButton(m_BuildButton.Get());
}

// Sends two requests and opens the face without waiting for their answers, so the face has to cope
// with data that arrives later.
void UIJoinedFace::ShowSand() {
    GuildInfo& guild = GuildInfo::instance();
    guild.SendOpenShabakeMsg();
    const ProtoNetWorkMessage::c2gs_shabake_war_apply_list list;
    MapServer::instance().Send(&list, ProtoNetWorkMessage::GameCode::cmd_c2gs_shabake_war_apply_list);
    Parts(false, false, false, false, true);
    UICommonMethod::SetActive(m_sandcastleFace.Get(), true, true);
    SetButton(m_sandButton.Get());
    // Raised last, after the face has been activated and its tab marked, so listeners find the tab
    // already open.
    UIEM::instance().OnEvent(UIEventEnum::Guild_ShabakeOpen);
}

// The build tab is opened first and the inner face chosen second. In the reverse order the tab's
// OnShow would run after the choice. ShowMall, ShowApplyMember and ShowGuildHouse follow the same
// order.
void UIJoinedFace::ShowCopy() {
    ShowBulidFace();
    if (UIBulidFace* face = m_UIBulidFace.Get())
        face->ShowCopy();
}

void UIJoinedFace::ShowMall() {
    ShowBulidFace();
    if (UIBulidFace* face = m_UIBulidFace.Get())
        face->ShowMall();
}

void UIJoinedFace::ShowApplyMember() {
    ShowBulidFace();
    if (UIBulidFace* face = m_UIBulidFace.Get())
        face->ShowApplyMember();
}

void UIJoinedFace::ShowGuildHouse() {
    ShowBulidFace();
    if (UIBulidFace* face = m_UIBulidFace.Get())
        face->ShowGuildWareHouse();
}

// Picks no inner face of its own, so the tab shows whatever OnShow of the build face opens.
void UIJoinedFace::ShowJuanxuan() {
    ShowBulidFace();
}

// Does not go through ShowBulidFace, so OnShow of the build face is not run; the parts and the tab
// button are therefore set here.
void UIJoinedFace::ShowGuildPurgatory() {
    Parts(false, false, false, true, false);
    if (UIBulidFace* face = m_UIBulidFace.Get())
        face->ShowGuildPurgatory();
    SetButton(m_BuildButton.Get());
}

// Marks one tab as chosen in two passes: first every tab goes back to idle, then the sender is
// marked. No record of the previously chosen tab is needed, and a null sender leaves all tabs
// idle.
void UIJoinedFace::SetButton(Engine::SceneObject* sender) {
    const GameHelpers& helpers = GameHelpers::instance();
    for (const auto& ref : {m_infoButton, m_taskButton, m_BuildButton, m_sandButton}) {
        Engine::SceneObject* button = ref.Get();
        if (!button)
            continue;
        // Undoes the disabling at the end of an earlier call; without it a tab could be opened
        // once and not clicked again.
        if (auto* box = button->GetComponent<Engine::BoxCollider>())
            box->set_enabled(true);
        if (auto* back = ChildComponent<Engine::UI::Sprite>(button, "Background")) {
            back->set_spriteName(back_no_choose);
            // Fits the widget to the new sprite, as the idle and chosen pictures may differ in
            // size.
            back->MakePixelPerfect();
        }
        if (auto* label = ChildComponent<Engine::UI::Label>(button, "Label"))
            label->set_color(kTabIdle);
    }
    if (!sender)
        return;
    if (auto* back = ChildComponent<Engine::UI::Sprite>(sender, "Background")) {
        back->set_spriteName(back_choose);
        back->MakePixelPerfect();
    }
    if (auto* label = ChildComponent<Engine::UI::Label>(sender, "Label"))
        label->set_color(helpers.RightBrightColor);
    // The open tab takes no clicks until another tab is chosen, so its requests are not sent again
    // by repeated taps.
    if (auto* box = sender->GetComponent<Engine::BoxCollider>())
        box->set_enabled(false);
}

// --- UIBulidFace ---

void UIBulidFace::OnCreate() {
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    // The callback names the face, not the button; Reminder derives the button name from it, so
    // these texts must agree with the button names in the layout.
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotGuild>(
                        ZRedDotEnum::GuildDonation, [this](bool show) { Reminder("GuildJuanxian", show); }),
                    this);
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotGuild>(
                        ZRedDotEnum::GuildMember, [this](bool show) { Reminder("GuildMembers", show); }),
                    this);
    dots.InitRedDot(std::make_shared<RedDot::ZRedDotGuildRedPacket>(
                        ZRedDotEnum::GuildRedPacket, [this](bool show) { Reminder("GuildRedPacket", show); }),
                    this);
    // Tells OnDestroy that there are red dots to remove.
    m_registered = true;
    for (const auto& ref : m_toggleButton) {
        Engine::SceneObject* button = ref.Get();
        if (!button)
            continue;
        std::string face = button->name();
        // Cuts the suffix to get the face name: "GuildMembersBtn" becomes "GuildMembers". A name
        // without the suffix, or one that is nothing but "Btn", is kept whole.
        if (face.size() > 3 && face.compare(face.size() - 3, 3, "Btn") == 0)
            face.resize(face.size() - 3);
        // The face name is captured by value because the click comes long after this loop has
        // ended. Members have their own entry point; other faces are opened by name.
        UICommonMethod::SetUiEventListenerClick(button, [this, face](Engine::SceneObject*) {
            if (face == "GuildMembers")
                ShowGuildMembers();
            else
                ShowBuild(face);
        });
    }
}

// Removes just the three red dots added in OnCreate, and does nothing if OnCreate did not run or
// the manager is already gone.
void UIBulidFace::OnDestroy() {
    if (!m_registered || !RedDot::ZRedDotMgr::HasInstance())
        return;
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    dots.RemoveRedDot(ZRedDotEnum::GuildDonation);
    dots.RemoveRedDot(ZRedDotEnum::GuildMember);
    dots.RemoveRedDot(ZRedDotEnum::GuildRedPacket);
}

// A missing button gives null, which Child passes on, so a reminder for a button absent from the
// layout does nothing.
void UIBulidFace::Reminder(const std::string& face, bool show) {
    if (Engine::SceneObject* dot = Child(FindButtonIndx(face), "Reminder"))
        dot->set_active(show);
}

Engine::SceneObject* UIBulidFace::FindButtonIndx(const std::string& name) const {
    // The reverse of the cut in OnCreate: "GuildDonation" looks for "GuildDonationBtn". The match
    // is exact and the first hit wins.
    const std::string wanted = Format("{0}Btn", name);
    for (const auto& ref : m_toggleButton)
        if (Engine::SceneObject* button = ref.Get(); button && button->name() == wanted)
            return button;
    return nullptr;
}

Engine::SceneObject* UIBulidFace::FindBuildFace(const std::string& name) const {
    // Blanks around the object's name are trimmed before comparing, so a stray space in the layout
    // does not hide a face. Button names get no such trimming.
    for (const auto& ref : m_GuildBuild)
        if (Engine::SceneObject* face = ref.Get(); face && Engine::text::Trim(face->name()) == name)
            return face;
    return nullptr;
}

void UIBulidFace::HideAll() {
    for (const auto& ref : m_GuildBuild)
        if (Engine::SceneObject* face = ref.Get()) {
            // A face whose class is not in the layout is shown and hidden as a plain object.
            if (auto* build = face->GetComponent<IBuildInterface>())
                build->OnHide();
            else
                face->set_active(false);
        }
}

// The member face has to be opened first, because ShowBuild sets currentFace, which then receives
// the request for its application list.
void UIBulidFace::ShowApplyMember() {
    ShowBuild("GuildMembers");
    if (currentFace)
        currentFace->ShowApplications();
}

void UIBulidFace::ShowBuild(const std::string& name) {
    // The tab itself may still be hidden when a command leads here, so it is activated before any
    // inner face.
    sceneObject()->set_active(true);
    // Looked up before HideAll, so a name without a button is logged and leaves the open face in
    // place.
    Engine::SceneObject* button = FindButtonIndx(name);
    if (!button) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "没有这个帮会建筑按钮:" + name);
        return;
    }
    // Closes every face rather than just currentFace, because faces without the interface are not
    // tracked there.
    HideAll();
    Engine::SceneObject* face = FindBuildFace(name);
    if (!face) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "没有这个帮会建筑界面:" + name);
        return;
    }
    // Null for a face shown as a plain object, in which case calls meant for the interface are
    // skipped.
    currentFace = face->GetComponent<IBuildInterface>();
    if (currentFace)
        currentFace->OnShow();
    else
        face->set_active(true);
    SetButton(button);
}

// Follows the same two passes as the tab buttons of UIJoinedFace, but blocks clicks through the
// Button component instead of the collider and also moves the arrow.
void UIBulidFace::SetButton(Engine::SceneObject* sender) {
    const GameHelpers& helpers = GameHelpers::instance();
    for (const auto& ref : m_toggleButton) {
        Engine::SceneObject* button = ref.Get();
        if (!button)
            continue;
        if (auto* b = button->GetComponent<Engine::UI::Button>()) {
            b->set_isEnabled(true);
            b->SetState(Engine::UI::Button::State::Normal);
        }
        // The sprite is changed without refitting the widget, so these buttons keep the size given
        // in the layout.
        if (auto* back = ChildComponent<Engine::UI::Sprite>(button, "Background"))
            back->set_spriteName(back_no_choose);
        if (auto* label = ChildComponent<Engine::UI::Label>(button, "Label"))
            label->set_color(kTabIdle);
    }
    if (!sender)
        return;
    if (auto* back = ChildComponent<Engine::UI::Sprite>(sender, "Background"))
        back->set_spriteName(back_choose);
    if (auto* label = ChildComponent<Engine::UI::Label>(sender, "Label"))
        label->set_color(helpers.LeftBrightColor);
    if (Engine::SceneObject* arrow = m_toggleArrow.Get()) {
        Engine::Transform* mark = arrow->transform();
        // The arrow and the button may have different parents, so the button's place is converted
        // into the space of the arrow's parent. Just y is taken over: an arrow at (-40, 100) and a
        // button at height -60 give (-40, -60).
        if (const auto beside = PositionIn(*sender->transform(), mark->parent())) {
            Engine::Vector3 at = mark->localPosition();
            at.y = beside->y;
            mark->set_localPosition(at);
        } else {
            // Used when the button does not lie below the arrow's parent; the height is then
            // matched in world space, and x and z are kept.
            const Engine::Vector3 at = mark->position();
            mark->set_position({at.x, sender->transform()->position().y, at.z});
        }
    }
    // The button of the open face is disabled, so the face cannot be opened again on top of
    // itself; the next SetButton call enables it.
    if (auto* b = sender->GetComponent<Engine::UI::Button>()) {
        b->SetState(Engine::UI::Button::State::Disabled);
        b->set_isEnabled(false);
    }
}

// Switches off the whole tab and leaves the inner faces and currentFace as they are.
void UIBulidFace::OnHide() {
    sceneObject()->set_active(false);
}

// --- UIGuildInfoFace ---

void UIGuildInfoFace::OnCreate() {
    // Both events lead to the same full refresh, which reads everything from GuildInfo and so
    // needs no arguments.
    UIEM::instance().AddEvent(UIEventEnum::Guild_Ref_Info, this, &UIGuildInfoFace::RefInfo);
    UIEM::instance().AddEvent(UIEventEnum::Guild_TaskInfo, this, &UIGuildInfoFace::RefInfo);
    UICommonMethod::SetUiEventListenerClick(m_upBtn.Get(), [this](Engine::SceneObject*) { UpBtnCallBack(); });
}

void UIGuildInfoFace::OnDestroy() {
    if (!UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_Ref_Info, this, &UIGuildInfoFace::RefInfo);
    UIEM::instance().RemoveEvent(UIEventEnum::Guild_TaskInfo, this, &UIGuildInfoFace::RefInfo);
}

// Raises the event instead of calling RefInfo directly, so other listeners to guild info refresh
// as well. This face must already be subscribed for its own labels to be filled.
void UIGuildInfoFace::InitFace() {
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Info);
}

void UIGuildInfoFace::RefInfo() {
    const GuildInfo& guild = GuildInfo::instance();
    const auto& leagues = LeagueDefManagerInstance::instance();
    // The rows for the current and the following level decide the case: no current row, last
    // level, or a level that can still rise.
    const LeagueDef* row = leagues.GetDataByID(guild.m_level);
    const LeagueDef* next = leagues.GetDataByID(StepUp(guild.m_level));
    Engine::UI::ProgressBar* bar = m_fund.Get();
    // Stays false when the level has no row or there is no higher level, so the level-up button is
    // hidden in those cases.
    bool upShown = false;
    if (!row) {
        if (bar)
            bar->set_value(0.0f);
        UICommonMethod::SetLabel(m_money.Get(), "0");
    } else if (!next) {
        // At the last level there is no cost to compare with, so the bar is full and the fund
        // stands alone without "/cost".
        if (bar)
            bar->set_value(1.0f);
        UICommonMethod::SetLabel(m_money.Get(), std::to_string(guild.m_fund));
    } else {
        // With a fund of 300 and a cost of 400 the label reads "300/400" and the bar stands at
        // 0.75; a fund of 500 is capped at 1.0.
        const std::int32_t cost = row->m_level_up_fund;
        // A cost of zero is kept away from the division below and shows the plain fund.
        if (cost != 0) {
            UICommonMethod::SetLabel(m_money.Get(), Format("{0}/{1}", guild.m_fund, cost));
            if (bar)
                bar->set_value(std::min(1.0f, static_cast<float>(guild.m_fund) / static_cast<float>(cost)));
        } else {
            UICommonMethod::SetLabel(m_money.Get(), std::to_string(guild.m_fund));
        }
        // Only a fund that reaches the cost can pay a level-up; an empty fund offers none.
        upShown = cost != 0 && guild.m_fund >= cost && guild.checkLeagueLeader();
    }
    // With a cost of 400, a fund of 400 is enough, but the button appears for the league leader
    // alone.
    UICommonMethod::SetActive(m_upBtn.Get(), upShown, true);
    if (Engine::UI::Sprite* badge = m_level.Get()) {
        // The level is part of the sprite name, so level 3 asks for "guild-L3"; each level in use
        // needs such a sprite.
        badge->set_spriteName("guild-L" + std::to_string(guild.m_level));
        badge->MakePixelPerfect();
    }
    // The badge's level in words beside it.
    UICommonMethod::SetLabel(ChildComponent<Engine::UI::Label>(sceneObject(), "LevelValue"),
                             Format(GameHelpers::Language(10035), guild.m_level));
    UICommonMethod::SetLabel(m_contribution.Get(), std::to_string(guild.m_roleDevote));
    UICommonMethod::SetLabel(m_totalContribution.Get(), std::to_string(guild.m_roleTotalDevote));
}

void UIGuildInfoFace::OnStart() {
    // The help parts are found by path instead of being registered as fields, so renaming these
    // objects in the layout breaks the help.
    m_ObjHelpBtn = Child(sceneObject(), "Info/Help");
    m_ObjHelpBG = Child(sceneObject(), "HelpBG");
    m_HelpLab = ChildComponent<Engine::UI::Label>(sceneObject(), "HelpBG/HelpLab");
    UICommonMethod::SetUiEventListenerClick(m_ObjHelpBtn.Get(),
                                            [this](Engine::SceneObject*) { HelpBtnCallBack(); });
    // A click on the help background closes it again.
    UICommonMethod::SetUiEventListenerClick(m_ObjHelpBG.Get(), [this](Engine::SceneObject*) {
        UICommonMethod::SetActive(m_ObjHelpBG.Get(), false, true);
    });
}

void UIGuildInfoFace::HelpBtnCallBack() {
    UICommonMethod::SetLabel(m_HelpLab.Get(), GameHelpers::Language(302400001));
    UICommonMethod::SetActive(m_ObjHelpBG.Get(), true, true);
}

// The request carries no data and nothing changes locally; the page shows the new level and fund
// at the next refresh event.
void UIGuildInfoFace::UpBtnCallBack() {
    const ProtoNetWorkMessage::c2gs_level_up_league request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_level_up_league);
}

// --- UIFindorCreateFace ---

void UIFindorCreateFace::OnCreate() {
    // Sent when the face is created, not on each Init, so showing the face again does not repeat
    // the request from here.
    GuildFindInfoManager::instance().SendGuildFindInfo();
}

void UIFindorCreateFace::Init() {
    // Fills nothing itself; listeners to this event reset the find view.
    UIEM::instance().OnEvent(UIEventEnum::Guild_InitFindFace);
}

void UIFindorCreateFace::ShowCreateFace(bool active) {
    if (CreateInterFace* face = m_createInterFace.Get())
        face->sceneObject()->set_active(active);
}

void UIFindorCreateFace::Join() {
    GuildFindInfoManager::instance().SendJoin();
}

void UIFindorCreateFace::HaveCampGuild() {
    // A reference, so the toggle writes straight into the manager. A value of 1 becomes 0, and any
    // other value becomes 1.
    std::int32_t& camp = GuildFindInfoManager::instance().m_campShow;
    camp = camp == 1 ? 0 : 1;
}
