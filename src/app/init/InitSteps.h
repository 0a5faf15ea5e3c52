#pragma once

#include <memory>

#include "app/init/InitState.h"

namespace Engine {
class AsyncOperation;
}

// Reads the resource path list.
class InitResourceSysytem : public InitState {
public:
    void Enter(InitStatesData& data) override;
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}
    // Goes on once the list is read; without it the start-up stops with a message.
    void Suc(bool ok);
    static constexpr const char* kResourceListProblem =
        "启动失败: 资源列表 ResourcePathList.xml 缺失或损坏, 请重新安装游戏";

private:
    bool m_bSuc = false;
    bool m_ok = false;
    bool m_stopped = false;
    // The resource system keeps its callback; this tells it whether the step still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Loads the hot-update module.
class InitHotFix : public InitState {
public:
    void Enter(InitStatesData& data) override;
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}
};

// The config tables, then the scene list.
class InitAllConfig : public InitState {
public:
    void Enter(InitStatesData& data) override;
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}
};

// The local save file and the sound switches it holds, while unused assets are unloaded.
class InitSaveFile : public InitState {
public:
    void Enter(InitStatesData& data) override;
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}

private:
    std::shared_ptr<Engine::AsyncOperation> ao;
};

// Shows the no-network hint when there is no network; never holds the chain up.
class InitNetWork : public InitState {
public:
    void Enter(InitStatesData& data) override;
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}
    void Succeed() { m_bConnect = true; }
    void CheckNetState();

private:
    bool m_bConnect = false;
    InitStatesData* m_data = nullptr;
};

// Prepares the login screen and hands over to the server list.
class InitOver : public InitState {
public:
    void Enter(InitStatesData& data) override;
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}

private:
    std::shared_ptr<Engine::AsyncOperation> m_ao;
    // A layout the player cannot go on without could not be read: the start-up waits here.
    bool m_stopped = false;
};

// A step with nothing to do; nothing asks for it.
class InitSDK : public InitState {
public:
    void Enter(InitStatesData&) override {}
    void Update(InitStatesData&) override {}
    void Release(InitStatesData&) override {}
};
