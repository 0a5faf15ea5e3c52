/*
 * Logs in through the SDK and requests GS_Login once the SDK reports a login. Enter starts the
 * login at once when the SDK is ready, otherwise Update polls until it is. Two flags carry that
 * progress from step to step.
 */
#include "app/states/GS_SDKLogin.h"

#include <memory>

#include "app/states/GS_Login.h"
#include "core/DebugHelper.h"
#include "core/states/GameStateMachine.h"
#include "login/UISDKReLogin.h"
#include "login/sdk/ZSDKManager.h"
#include "ui/framework/UIManager.h"

using Zenfold::SDK::ZSDKManager;

void GS_SDKLogin::Enter(GameStateData&) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "GS_SDKLogin");
    ZSDKManager& sdk = ZSDKManager::instance();
    if (!ZSDKManager::UseGameLogin())
        UIManager::instance().OpenUI<UISDKReLogin>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (sdk.IsInited()) {
        sdk.Login();
        WaitForSDKLogin = true;
    } else {
        // Login is not called before the SDK is initialised; Update makes the call later.
        WaitForSDKInit = true;
    }
}

void GS_SDKLogin::Update(GameStateData&) {
    ZSDKManager& sdk = ZSDKManager::instance();
    if (WaitForSDKInit && sdk.IsInited()) {
        sdk.Login();
        // Cleared so that later steps do not call Login again.
        WaitForSDKInit = false;
        WaitForSDKLogin = true;
    }
    // Tested after the block above, so a login that completes at once is noticed in the same step.
    if (WaitForSDKLogin && sdk.IsLogin())
        GameStateMachine::instance().NextState(std::make_shared<GS_Login>());
}

void GS_SDKLogin::Release(GameStateData&) {}

ORRIN_REGISTER {
    GameStateMachine::Makers().Set(GameStateEnum::SDKLogin, [] { return std::make_shared<GS_SDKLogin>(); });
}
