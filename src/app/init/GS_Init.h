#pragma once

#include <memory>

#include "app/init/InitState.h"
#include "core/states/GameState.h"

// Start-up: the global data, the message table and the two idle connection workers, then the
// chain of init steps behind the splash.
class GS_Init : public GameState {
public:
    GS_Init() : GameState(GameStateEnum::Init) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;

    InitStatesMachine* machine() const { return m_machine.get(); }
    // Shown when the first scene's UI tree could not be read (the program tells it before the
    // start-up; a first scene left without one on purpose runs the steps without a splash).
    static constexpr const char* kNoUiTree = "启动失败: 界面 UI/UIRoot 无法读取, 请重新安装游戏";
    static void SetFirstSceneMissing(bool missing) { s_firstSceneMissing = missing; }
    InitStatesData* data() const { return m_data.get(); }

private:
    std::unique_ptr<InitStatesMachine> m_machine;
    std::unique_ptr<InitStatesData> m_data;
    inline static bool s_firstSceneMissing = false;
};
