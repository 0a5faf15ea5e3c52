#include "app/init/InitSteps.h"

#include <string>

#include "app/init/UISplash.h"
#include "app/states/GS_ServerList.h"
#include "config/Configure.h"
#include "config/tables/PaymentShops.h"
#include "core/DebugHelper.h"
#include "core/hotfix/HotFixManager.h"
#include "core/resources/ResourceSystem.h"
#include "core/states/GameStateMachine.h"
#include "helpers/FuzzySearching.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "login/LoginModelManager.h"
#include "login/sdk/TrackGame.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Device.h"
#include "platform/Loop.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "tasks/UGuideData.h"
#include "ui/framework/StartProblem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/CacheScene.h"
#include "world/scene/SceneGroup.h"

void InitStatesData::SetPre(float per) const {
    if (UISplash* splash = m_splash.Get())
        splash->SetPre(per);
}

void InitStatesData::Stop(const std::string& reason) const {
    // The start-up waits here for the player: frames go back to their pace.
    Engine::Loop::SetUnpaced(false);
    if (UISplash* splash = m_splash.Get()) {
        splash->ShowProblem(reason);
        return;
    }
    ShowStartProblem(reason);
}

// --- resource paths ---

void InitResourceSysytem::Enter(InitStatesData& data) {
    data.SetPre(0.1f);
    // The tables come some frames from now: from a cold disk they are on their way meanwhile.
    Configure::ReadAhead("ConfigFiles/");
    OrrinCommon::ResLoader::ResourceSystem::Init([this, alive = std::weak_ptr<bool>(m_alive)](bool ok) {
        if (alive.lock())
            Suc(ok);
    });
}

void InitResourceSysytem::Suc(bool ok) {
    m_bSuc = true;
    m_ok = ok;
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::PathLog, ok ? "True" : "False");
}

void InitResourceSysytem::Update(InitStatesData& data) {
    if (!m_bSuc || m_stopped)
        return;
    if (!m_ok) {
        // Nothing can be found without the list: the start-up ends here, in words the player sees.
        m_stopped = true;
        data.Stop(kResourceListProblem);
        return;
    }
    data.m_machine->NextState(std::make_shared<InitHotFix>());
}

// --- hot-update module ---

void InitHotFix::Enter(InitStatesData& data) {
    data.SetPre(0.2f);
    HotFixManager::instance()->LoadAppDomain();
}

void InitHotFix::Update(InitStatesData& data) {
    HotFixManager* manager = HotFixManager::instance();
    if (manager && manager->isLoaded)
        data.m_machine->NextState(std::make_shared<InitAllConfig>());
}

// --- tables and scene list ---

void InitAllConfig::Enter(InitStatesData& data) {
    Configure::LoadConfigure("ConfigFiles/");
    SceneGroupInstance::instance().LoadFile("Xml/");
    data.SetPre(0.3f);
}

void InitAllConfig::Update(InitStatesData& data) {
    data.m_machine->NextState(std::make_shared<InitSaveFile>());
}

// --- local save file ---

void InitSaveFile::Enter(InitStatesData& data) {
    ao = Engine::Resources::UnloadUnusedAsync();
    LocallySaveFile::instance().Load();
    GameHelpers::SetVol();
    data.SetPre(0.5f);
}

void InitSaveFile::Update(InitStatesData& data) {
    if (!ao || ao->isDone())
        data.m_machine->NextState(std::make_shared<InitNetWork>());
}

// --- network check ---

namespace {

// The hint outlives the step that opened it, so its button only looks at the network again.
void ShowNoNetworkHint() {
    if (Engine::Device::Instance().InternetReachability() != Engine::NetworkReachability::NotReachable)
        return;
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
    if (!hint)
        return;
    hint->SetHint(HintType::Text | HintType::Center, "无法连接网络，请检查是否有网络",
                  GameHelpers::Language(70001), [] {
                      UIManager::instance().CloseUI<UICommonHint>();
                      ShowNoNetworkHint();
                  });
}

}  // namespace

void InitNetWork::Enter(InitStatesData& data) {
    data.SetPre(0.6f);
    m_data = &data;
    CheckNetState();
}

void InitNetWork::CheckNetState() {
    ShowNoNetworkHint();
    m_bConnect = true;
}

void InitNetWork::Update(InitStatesData& data) {
    if (m_bConnect)
        data.m_machine->NextState(std::make_shared<InitOver>());
}

// --- last step ---

void InitOver::Enter(InitStatesData& data) {
    data.SetPre(1.0f);
    auto& search = SingleInstance::SingleInstance<FuzzySearching<AuctionDef>>::instance();
    for (const auto& entry : AuctionDefManagerInstance::instance().data())
        search.AddNode(entry.second.m_name, entry.second);
    UGuideData::instance();
    UIRootInstrance::instance();
    m_ao = CacheScene::Load(CacheSceneFinder::SceneType::Login);
    LoginModelManager& models = LoginModelManager::instance();
    if (models.Models().empty()) {
        models.PreLoadBeforeEnter();
        models.HideAll();
    }
    // Straight through the analytics SDK, once analytics has started.
    TrackGameSDKManager::instance().AddAction([] { TrackGame::instance().Game_SetEvent("loadComplete"); });
}

void InitOver::Update(InitStatesData& data) {
    if (m_stopped || (m_ao && !m_ao->isDone()))
        return;
    // Met only after the login road (a returning player's role choice, a death, a kick), such a
    // layout would leave the player stuck without a word: a damaged install stops here instead.
    if (const auto layout = FirstUnreadableStartLayout()) {
        m_stopped = true;
        data.Stop(LayoutProblemText(*layout));
        return;
    }
    GameStateMachine::instance().NextState(std::make_shared<GS_ServerList>());
    if (UISplash* splash = data.m_splash.Get())
        splash->sceneObject()->set_active(false);
    Engine::Loop::SetUnpaced(false);
}
