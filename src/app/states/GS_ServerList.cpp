/*
 * Requests the server record over HTTP and shows the wait overlay meanwhile. The callbacks do not
 * change state themselves: a good reply stores its results and sets getListOK, and the next Update
 * picks the login state. A refused, failed or unreadable reply goes through ServerOnMaintaining,
 * whose button runs GetServerList again on the same state object.
 */
#include "app/states/GS_ServerList.h"

#include <exception>

#include "app/WinMain.h"
#include "app/states/GS_Login.h"
#include "app/states/GS_SDKLogin.h"
#include "core/DebugHelper.h"
#include "core/SystemHardInfo.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "login/LoginServerMgr.h"
#include "login/OrrinWebRequestMgr.h"
#include "login/ServerInfo2.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "login/sdk/ZSDKManager.h"
#include "net/NetworkHelper.h"
#include "platform/WebRequest.h"
#include "ui/framework/HoldOn.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

using Zenfold::SDK::ZSDKManager;

// Reads the SDK manager and WinMain afresh on each call, so a retry uses their present values.
std::string GS_ServerList::ServerListUrl() {
    ZSDKManager& sdk = ZSDKManager::instance();
    WinMain* entry = WinMain::instance();
    // The channel is the SDK's own when an SDK is in use, otherwise the default platform id held
    // by WinMain.
    const int channel = sdk.UseSdk() ? sdk.channelType() : entry->Default_platform_id();
    return entry->WorldInfoArr() + "?ver=" + std::to_string(entry->GetVersion()) +
           "&channel=" + std::to_string(channel);
}

void GS_ServerList::Enter(GameStateData&) {
    GetServerList();
}

void GS_ServerList::GetServerList() {
    const std::string url = ServerListUrl();
    DebugHelper::Log(DebugTypeEnum::RunningLog, "ServerListURL = " + url);
    // A reply that comes after the state was left is dropped.
    const std::weak_ptr<GS_ServerList> self = weak_from_this();
    // Turns a member handler into a callback holding only a weak pointer, so a pending request
    // does not keep the state alive. This needs the state to be owned by a shared_ptr, as
    // std::make_shared gives; otherwise lock() yields null and no handler runs.
    auto bind = [self](void (GS_ServerList::*handler)(const OrrinWebRequestResponseData&)) {
        return [self, handler](const OrrinWebRequestResponseData& response) {
            // The locked pointer keeps the state alive until the handler returns.
            if (auto state = self.lock())
                ((*state).*handler)(response);
        };
    };
    WinMain* entry = WinMain::instance();
    entry->StartRoutine(OrrinWebRequestMgr::OrrinWebRequestGet(
        OrrinWebRequestData(url, bind(&GS_ServerList::OnGetListOk), bind(&GS_ServerList::OnGetListErr),
                            bind(&GS_ServerList::OnGetListFail))));
    entry->StartRoutine(SystemHardInfo::OrrinWebRequestGet(entry->GetOutIpAddr));
    NetworkHelper::OpenHoldOn();
    // No connection exists yet: a wait that ends before the list's own answer or failure must not
    // say one was lost (and offer a login again); the list's own message follows.
    HoldOn::SetOpenedWaitAction([] {
        DebugHelper::LogWarning(DebugTypeEnum::RunningLog,
                                "the server list has not answered yet; its request ends by itself");
    });
}

void GS_ServerList::OnGetListOk(const OrrinWebRequestResponseData& response) {
    NetworkHelper::CloseHoldOn();
    try {
        // The head is parsed first because its code decides how the same body is read: as
        // ServerInfo3 for a refusal, as ServerInfo2 for a usable record.
        const ServerJsonHead head = ServerJsonHead::FromJson(response.ResponseTxt);
        if (head.code != 0) {
            // An empty desc is allowed here, since ServerOnMaintaining replaces it with the fixed
            // text.
            ServerOnMaintaining(ServerInfo3::FromJson(response.ResponseTxt).desc);
            return;
        }
        auto server = std::make_shared<ServerInfo2>(ServerInfo2::FromJson(response.ResponseTxt));
        LoginServerMgr::instance().set_CurrentServer(server);
        StoreReviewMgr::set_Review(server->review);
        StoreReviewMgr::InitUIRes(server->ui_review);
        // Must follow set_Review, which takes the flag from this reply. The bulletin is cleared
        // through the same shared pointer that was passed to LoginServerMgr, not on a separate
        // copy.
        if (StoreReviewMgr::IsInReview)
            server->bulletin.clear();
        ZSDKManager& sdk = ZSDKManager::instance();
        TrackGameSDKManager::instance().Game_Init(sdk.GetTrackAppId(), sdk.GetTrackChannelId());
        sdk.ChangPayStyle(server->paystyle);
        DebugHelper::Log(DebugTypeEnum::RunningLog,
                         "LoginServer = " + server->info + " " + server->ip + ":" + server->port);
        // Set last, so an exception in an earlier step leaves it false and the state stays here
        // with the hint. What was stored before the exception is not rolled back.
        getListOK = true;
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, std::string("服务器列表解析错误 :") + e.what());
        ServerOnMaintaining({});
    }
}

void GS_ServerList::OnGetListFail(const OrrinWebRequestResponseData& response) {
    NetworkHelper::CloseHoldOn();
    DebugHelper::LogError(DebugTypeEnum::RunningLog,
                          "获取服务器列表失败：" + std::to_string(response.responseCode));
    ServerOnMaintaining({});
}

void GS_ServerList::OnGetListErr(const OrrinWebRequestResponseData& response) {
    NetworkHelper::CloseHoldOn();
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "获取服务器列表出错：" + response.error);
    ServerOnMaintaining({});
}

// Used for refusals from the server as well as for network and parsing failures, so the caller
// closes the wait overlay before calling it.
void GS_ServerList::ServerOnMaintaining(const std::string& text) {
    const std::string shown = text.empty() ? std::string(kFetchFailedText) : text;
    // A hint the player must act on: worth a line even when messages are off.
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(DebugTypeEnum::RunningLog, "ServerOnMaintaining: " + shown);
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The hint may outlive this state, so its button holds a weak pointer: with the state gone, a
    // press only closes the hint.
    const std::weak_ptr<GS_ServerList> self = weak_from_this();
    hint->SetHint(HintType::Text | HintType::Center, shown, GameHelpers::Language(70001), [self] {
        if (auto state = self.lock())
            state->GetServerList();
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
}

// Does nothing until a reply has been applied, so the state waits here for as long as requests
// fail.
void GS_ServerList::Update(GameStateData&) {
    if (!getListOK)
        return;
    // Cleared before the change is requested, so one good reply leads to one request.
    getListOK = false;
    ZSDKManager& sdk = ZSDKManager::instance();
    // GS_SDKLogin is chosen only when an SDK is in use and UseGameLogin() is false; the other
    // combinations go straight to GS_Login.
    if (!sdk.UseSdk() || ZSDKManager::UseGameLogin())
        GameStateMachine::instance().NextState(std::make_shared<GS_Login>());
    else
        GameStateMachine::instance().NextState(std::make_shared<GS_SDKLogin>());
}

void GS_ServerList::Release(GameStateData&) {
    // Once this state is destroyed its reply handlers no longer run, so they could not close the
    // wait overlay.
    NetworkHelper::CloseHoldOn();
}
