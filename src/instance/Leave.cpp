/*
 * Runs the leave button from display to request. OnOpen picks a routine from the scene flag or the
 * map's policy and stores it in m_action, ButtonOnClick dispatches on it, and the routine opens a
 * hint window with its own question. Nothing is sent until the player confirms, and SendLeave then
 * sends one message without content. OnClose clears both the stored routine and the scene flag, so
 * each showing of the button chooses afresh.
 */
#include "instance/Leave.h"

#include "config/ItemDefManager.h"
#include "helpers/GameHelpers.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/UIPurgatoryFail.h"
#include "instance/UIPurgatorySuccess.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/drops/DropItem.h"
#include "world/scene/SceneHelper.h"

// These methods are registered by name, so renaming one means changing its string here and
// whatever refers to that string.
const Engine::ClassInfo<Leave> Leave::s_class = Engine::ClassInfo<Leave>("Leave")
                                                    .Method("ButtonOnClick", &Leave::ButtonOnClick)
                                                    .Method("OnOpen", &Leave::OnOpen)
                                                    .Method("OnClose", &Leave::OnClose);

namespace {

constexpr int kStay = 70002;
constexpr int kGo = 70001;
constexpr int kDropWarning = 301802006;
constexpr int kStayHere = 300003002;
// Lowest item quality that triggers the ground-drop warning: a drop of quality 2 is ignored, one
// of quality 3 or more is reported.
constexpr int kHighQuality = 3;

using HintWindow::CloseHint;

// The result can be null, so callers test it before setting the text.
UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// The question of a routine, with the extra steps after the leave request.
void Ask(int text, std::function<void()> after = {}) {
    UICommonHint* hint = OpenHint();
    if (!hint)
        return;
    // Both and Text are combined as bit flags, which needs the casts to int and back. The first
    // button closes the hint and stays; the second one leaves.
    hint->SetHint(
        static_cast<HintType>(static_cast<int>(HintType::Both) | static_cast<int>(HintType::Text)),
        GameHelpers::Language(text), GameHelpers::Language(kStay), [] { CloseHint(); },
        GameHelpers::Language(kGo),
        [after = std::move(after)] {
            // The hint goes first, then the request, then the routine's extra step. That step runs
            // right after sending and does not wait for the server's answer.
            CloseHint();
            Leave::SendLeave();
            if (after)
                after();
        });
}

}  // namespace

void Leave::SendLeave() {
    const ProtoNetWorkMessage::c2gs_pre_leave_copy_map request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_leave_copy_map);
}

// The button starts hidden and is shown by an event, so the subscriptions are made here and do not
// depend on it being visible.
void Leave::OnCreate() {
    sceneObject()->set_active(false);
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::OpenActivityMapCloseBtn, this, &Leave::OnOpen);
    ui.AddEvent(UIEventEnum::CloseActivityMapCloseBtn, this, &Leave::OnClose);
}

// Mirrors OnCreate: each event added there must be removed here with the same handler, or the
// event manager would keep a handler of a destroyed object.
void Leave::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::OpenActivityMapCloseBtn, this, &Leave::OnOpen);
    ui.RemoveEvent(UIEventEnum::CloseActivityMapCloseBtn, this, &Leave::OnClose);
}

void Leave::OnStart() {
    const auto& device = Engine::Device::Instance();
    const float height = static_cast<float>(device.ScreenHeight());
    // A height of zero gives ratio 0 and thus the normal position, avoiding a division by zero.
    const float ratio = height > 0 ? static_cast<float>(device.ScreenWidth()) / height : 0.0f;
    const Engine::Vector3 at = transform()->localPosition();
    // Wide screens get a different offset: 2400x1080 has ratio 2.22 and uses (-56, 68), 1920x1080
    // has 1.78 and uses (-35, 58). The depth is kept.
    transform()->set_localPosition(ratio > 2.1f ? Engine::Vector3{-56, 68, at.z}
                                                : Engine::Vector3{-35, 58, at.z});
}

void Leave::OnOpen() {
    using LR = MapTypePolicy::LeaveRoutine;
    // A scene flag of 1 overrides the map's policy. It holds until OnClose resets it, so opening
    // again without a close picks GoHome again.
    if (SceneHelper::s_currentMapNeedLeave == 1) {
        m_action = LR::GoHome;
    } else {
        const LR routine = MapTypePolicy::Current().leave;
        // None is stored as an empty optional, so ButtonOnClick needs just one test for a button
        // without a routine.
        m_action = routine == LR::None ? std::nullopt : std::optional<LR>(routine);
    }
    sceneObject()->set_active(true);
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtons);
}

void Leave::OnClose() {
    // Without this reset the next map would inherit the forced GoHome instead of using its own
    // policy.
    SceneHelper::s_currentMapNeedLeave = 0;
    m_action.reset();
    sceneObject()->set_active(false);
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtons);
}

void Leave::ButtonOnClick() {
    if (!m_action)
        return;
    using LR = MapTypePolicy::LeaveRoutine;
    // A new LeaveRoutine value needs its own case here; without one the click does nothing.
    switch (*m_action) {
        case LR::None:
            break;
        case LR::GoHome:
            GoHome();
            break;
        case LR::LeaveCopy:
            LeaveCopy();
            break;
        case LR::DreamlandMap:
            DreamlandMap();
            break;
        case LR::Purgatory:
            Purgatory();
            break;
        case LR::Feast:
            Feast();
            break;
        case LR::Fam:
            Fam();
            break;
        case LR::KungFu:
            KungFu();
            break;
        case LR::SandCityWar:
            SandCityWar();
            break;
        case LR::ExorciseDemons:
            ExorciseDemons();
            break;
        case LR::BraveTrials:
            BraveTrials();
            break;
        case LR::FamTreasure:
            FamTreasure();
            break;
        case LR::BossHome:
            BossHome();
            break;
        case LR::Transmigrate:
            Transmigrate();
            break;
        case LR::GuildActivityMapLeave:
            GuildActivityMapLeave();
            break;
    }
}

bool Leave::CheckMap() {
    // No drop manager counts as no drops, and leaving may go on to the normal question.
    if (!DropItemManager::HasInstance())
        return true;
    for (const auto& [id, ref] : DropItemManager::instance().Dic()) {
        const DropItems::DropItem* drop = ref.Get();
        const ItemDef* def = drop ? ItemDefManagerInstance::instance().GetDataByID(drop->ItemID()) : nullptr;
        // References whose drop is gone and items without a definition are skipped, so they never
        // hold up the player.
        if (!def || def->m_quality < kHighQuality)
            continue;
        UICommonHint* hint = OpenHint();
        // Returns false even though no warning could be shown, so LeaveCopy asks nothing and the
        // player stays.
        if (!hint)
            return false;
        // Here the leaving button is the left one.
        hint->SetHint(
            static_cast<HintType>(static_cast<int>(HintType::Both) | static_cast<int>(HintType::Text)),
            GameHelpers::Language(kDropWarning), GameHelpers::Language(kGo),
            [] {
                CloseHint();
                SendLeave();
            },
            GameHelpers::Language(kStayHere), [] { CloseHint(); });
        // The first matching drop ends the search, so several valuable drops still give one
        // warning. Confirming it sends the request directly, without the question of LeaveCopy.
        return false;
    }
    return true;
}

void Leave::GoHome() {
    Ask(303503003);
}
void Leave::LeaveCopy() {
    // The two questions exclude each other: the usual one appears only when CheckMap found nothing
    // to warn about.
    if (CheckMap())
        Ask(70311);
}
void Leave::DreamlandMap() {
    // Same question as LeaveCopy, but ground drops are not checked.
    Ask(70311);
}
void Leave::Purgatory() {
    Ask(70311, [] {
        // Both result windows outlive a close-all: neither may follow the player out of the tower.
        UIManager::instance().CloseUI<UIPurgatorySuccess>();
        UIManager::instance().CloseUI<UIPurgatoryFail>();
        // The endEndlessPurgatoryUnloading hook looks for this state and resets it to None;
        // without it the hook would report that no tower is being left.
        EndlessPurgatoryManager::instance().SetMapLifecycle(eMapLifecycleType::UnLoading);
        AutoRealize::instance().BeginAutoFight(false, 15);
        RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::AllPlayActivity);
    });
}
void Leave::Feast() {
    // The quit event is raised on confirmation only; choosing to stay leaves the feast untouched.
    Ask(730018, [] { UIEM::instance().OnEvent(UIEventEnum::FeastQuit); });
}
void Leave::Fam() {
    Ask(900247);
}
void Leave::KungFu() {
    Ask(730027);
}
void Leave::SandCityWar() {
    Ask(901304);
}
void Leave::ExorciseDemons() {
    Ask(901403);
}
void Leave::BraveTrials() {
    Ask(901404);
}
void Leave::FamTreasure() {
    Ask(901405);
}
void Leave::BossHome() {
    Ask(70311);
}
void Leave::Transmigrate() {
    Ask(303503003);
}
void Leave::GuildActivityMapLeave() {
    Ask(303503003);
}
