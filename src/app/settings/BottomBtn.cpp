/*
 * Runs the bottom buttons of the settings window: leaving for role choice or login, opening the
 * notice, and switching the screen resolution. The two leaving buttons set strHint and call
 * Confirm, whose sure button passes the chosen SettingBtnType to RunConfirmed, which picks the
 * matching static method. The resolution button asks in a dialog of its own and then starts the
 * SetResolution routine. That routine works from the screen size recorded in OnStart, so both
 * directions of the switch depend on it.
 */
#include "app/settings/BottomBtn.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/HighAwardsManager.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "tasks/ChengJiuManager.h"
#include "world/units/CharacterManager.h"

#include "app/WinMain.h"
#include "app/WorldExit.h"
#include "app/settings/UISystem.h"
#include "core/AppEntry.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "login/LoginServerMgr.h"
#include "login/UINotice.h"
#include "login/sdk/ZSDKManager.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "pay/VIPHelper.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/ui/Label.h"
#include "protocol/block_25xxx.pb.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"

using UICommon::UICommonMethod;
using Zenfold::SDK::ZSDKManager;

const Engine::ClassInfo<BottomBtn> BottomBtn::s_class =
    Engine::ClassInfo<BottomBtn>("BottomBtn")
        .Field("backLoginBtn", &BottomBtn::backLoginBtn)
        .Field("m_changeRoleBtn", &BottomBtn::m_changeRoleBtn)
        .Field("noticeBtn", &BottomBtn::noticeBtn)
        .Field("m_BtnChangeRes", &BottomBtn::m_BtnChangeRes)
        .Field("m_BtnChangeText", &BottomBtn::m_BtnChangeText)
        .Method("ChangeRoleBtnClick", &BottomBtn::ChangeRoleBtnClick)
        .Method("ChangeServerBtnClick", &BottomBtn::ChangeServerBtnClick)
        .Method("ExitGameBtnClick", &BottomBtn::ExitGameBtnClick)
        .Method("NoticeBtnClick", &BottomBtn::NoticeBtnClick)
        .Method("ChangeResBtnClick", &BottomBtn::ChangeResBtnClick);

void BottomBtn::OnStart() {
    const Engine::Device& device = Engine::Device::Instance();
    // ChangeResBtnClick computes both of its sizes from this pair. Scaling the current size
    // instead would shrink the screen further with each reduction, for example 1920 to 1440 to
    // 1080.
    OW = device.ScreenWidth();
    OH = device.ScreenHeight();
    const auto& server = LoginServerMgr::instance().CurrentServer();
    // The notice button is hidden when no server is chosen or its bulletin is empty.
    if (!server || server->bulletin.empty())
        UICommonMethod::SetActive(noticeBtn.Get(), false);
    // Without an SDK logout only the change-role button is offered, in the back-to-login place.
    ZSDKManager& sdk = ZSDKManager::instance();
    if (sdk.UseSdk() && !sdk.SupportLogout()) {
        if (m_changeRoleBtn && backLoginBtn)
            m_changeRoleBtn->transform()->set_localPosition(backLoginBtn->transform()->localPosition());
        UICommonMethod::SetActive(backLoginBtn.Get(), false);
    }
}

void BottomBtn::ChangeRoleBtnClick() {
    strHint = STR_CHANGE_ROLE;
    Confirm(SettingBtnType::ChangeRole);
}

// The type is called ExitGame, but RunConfirmed maps it to ReturnToLogin; the game itself is not
// closed.
void BottomBtn::ChangeServerBtnClick() {
    strHint = STR_EXITGAME;
    Confirm(SettingBtnType::ExitGame);
}

// Reads strHint for the question, so the caller must set it first. If the dialog cannot be opened,
// nothing happens.
void BottomBtn::Confirm(SettingBtnType type) {
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
    if (!hint)
        return;
    // The handler runs later, when this panel may be gone, so it holds a Ref and looks the panel
    // up again after UISystem has been closed. Without a panel the confirmed action is skipped,
    // but path finding is still stopped and the voice chat logout is still broadcast.
    Engine::Ref<BottomBtn> self = this;
    hint->SetHint(
        HintType::Text | HintType::Both, strHint, STR_CANCEL,
        [] { UIManager::instance().CloseUI<UICommonHint>(); }, STR_SURE,
        [self, type] {
            UIManager::instance().CloseUI<UICommonHint>();
            UIManager::instance().CloseUI<UISystem>();
            if (BottomBtn* buttons = self.Get())
                buttons->RunConfirmed(type);
            AutoRealize::instance().StopFindWay();
            UICBE::instance().OnEvent(ChatBroadcast::LogoutVoiceChat);
        });
}

void BottomBtn::RunConfirmed(SettingBtnType type) {
    if (type == SettingBtnType::ExitGame)
        ReturnToLogin();
    else if (type == SettingBtnType::ChangeRole)
        ReturnToRoleChoice();
}

// Static and free of panel state, so it can go on after DelAllUI has removed the windows. The
// local settings are saved first, before the role's managers are reset. The request to the server
// follows the local clean-up, and the heartbeat is ended once the request has been handed over.
void BottomBtn::ReturnToRoleChoice() {
    UIManager::ClearDepth();
    LocallySaveFile::instance().Save();
    WorldExit::ResetRoleManagers();
    UGuideData::instance().SendMessage();
    UIManager::instance().DelAllUI();
    CharacterManager::instance().Clear();
    ParticleSystemManager::instance().Remove();
    NetworkHelper::OpenHoldOn();
    const ProtoNetWorkMessage::c2gs_return_select_role request;
    MapServer::instance().ImmediatelySend(&request,
                                          ProtoNetWorkMessage::GameCode::cmd_c2gs_return_select_role);
    WinMain::EndSendHearttime();
    // Either the character or its controller may be missing; then there is nothing to destroy.
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* control = own->m_control.Get())
            control->Destroy();
}

void BottomBtn::ReturnToLogin() {
    ZSDKManager& sdk = ZSDKManager::instance();
    // The SDK logs out only if it is in use, supports logout and the game's own login is not used.
    // In every other case, such as an SDK without logout, the Game_Logout event is raised instead.
    // The two ways exclude each other: after sdk.Logout() no event is sent from here.
    if (sdk.UseSdk() && sdk.SupportLogout() && !ZSDKManager::UseGameLogin()) {
        sdk.Logout();
        return;
    }
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Game_Logout);
}

void BottomBtn::NoticeBtnClick() {
    UIManager::instance().CloseUI<UISystem>();
    UIManager::instance().OpenUI<UINotice>();
    UIEM::instance().OnEvent(UIEventEnum::WebView);
}

void BottomBtn::ChangeResBtnClick() {
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
    if (!hint)
        return;
    Engine::Ref<BottomBtn> self = this;
    hint->SetHint(
        HintType::Text | HintType::Both, GameHelpers::Language(1011249), GameHelpers::Language(70002),
        [] { UIManager::instance().CloseUI<UICommonHint>(); }, GameHelpers::Language(70001),
        [self] {
            UIManager::instance().CloseUI<UICommonHint>();
            BottomBtn* buttons = self.Get();
            if (!buttons)
                return;
            // isChangeRes is true while the reduced size is in use, so the same button goes back
            // and forth. From 1366 x 768 the first confirmation gives 1024 x 576, the cast
            // dropping the half of 1024.5, and the second gives the recorded 1366 x 768 again. The
            // flag changes as soon as the routine is started, not when it has finished.
            if (buttons->isChangeRes) {
                buttons->StartRoutine(buttons->SetResolution(buttons->OW, buttons->OH));
                buttons->isChangeRes = false;
            } else {
                buttons->StartRoutine(buttons->SetResolution(static_cast<int>(buttons->OW * 0.75),
                                                             static_cast<int>(buttons->OH * 0.75)));
                buttons->isChangeRes = true;
            }
            UICommonMethod::SetLabel(buttons->m_BtnChangeText.Get(), GameHelpers::Language(1011480));
        });
}

Engine::Routine BottomBtn::SetResolution(int width, int height) {
    // The list is copied because the routine has to reach these same cameras after the wait,
    // whatever allCameras() returns by then.
    std::vector<Engine::Ref<Engine::Camera>> cameras(Engine::Camera::allCameras().begin(),
                                                     Engine::Camera::allCameras().end());
    for (const auto& camera : cameras)
        camera->set_enabled(false);
    Engine::Device::Instance().SetResolution(width, height, true);
    co_await Engine::EndOfFrame{};
    // A camera can be destroyed during the wait, so each Ref is tested again before use.
    for (const auto& camera : cameras)
        if (camera)
            camera->set_enabled(true);
}

// The hook captures nothing, so AppEntry can use it whether or not a settings page exists.
ORRIN_REGISTER {
    AppEntry::ReturnToRoleChoice().Set([] { BottomBtn::ReturnToRoleChoice(); });
}
