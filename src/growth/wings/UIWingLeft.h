#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "growth/wings/UIWingInfo.h"

class TimeTask;
namespace Engine::UI {
class Button;
class ProgressBar;
}  // namespace Engine::UI

// The wing training page: the worn wing with its costs and blessing, a one-key button that sends one
// request and a start button that sends one request per period until stopped, out of money or
// material, or at the top row.
class UIWingLeft : public UIWingInfo {
public:
    // The loop never runs faster than this, whatever the constant row says.
    static constexpr float kMinInterval = 0.1f;

    void Ref(std::int32_t wingId);
    void SetNeed(const WingDef& row);
    void SetBar(const WingDef& row);
    void SetEffectState();

    void StartBtnCallback();
    void AutoBtnCallback();
    void LevelUpFunc();
    // One training attempt with the shown row.
    void DelayReq();
    void ResetBtnsState();

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> m_level;
    Engine::Ref<Engine::UI::Label> m_needPlume, m_needCoin, m_needStone;
    Engine::Ref<Engine::UI::Label> m_havePlume, m_haveCoin, m_haveStone;
    Engine::Ref<Engine::UI::Label> m_StoneLabel;
    // The first material's name, as m_StoneLabel is the second's: each cost stands with its item.
    Engine::Ref<Engine::UI::Label> m_PlumeLabel;
    Engine::Ref<Engine::UI::ProgressBar> m_bar;
    Engine::Ref<Engine::UI::Label> m_per;
    Engine::Ref<Engine::SceneObject> m_effect;
    Engine::Ref<Engine::SceneObject> m_plumeBtn, m_stoneBtn;
    const WingDef* m_def = nullptr;
    std::array<std::int32_t, 2> itemsID{};
    std::array<std::int32_t, 2> nums{};
    Engine::Ref<Engine::UI::Button> m_OneKeyLvUpBtn, m_StartLvUpBtn;
    Engine::Ref<Engine::UI::Label> m_OneKeyLabel, m_StartLvLabel;
    float intensifyInterval = kMinInterval;
    bool isOnekeyOn = false;
    // No loop runs; shared by every page.
    inline static bool isStop = true;
    // Kind of the last pressed button: 1 start, 2 one-key.
    std::int32_t type = 0;
    std::shared_ptr<TimeTask> m_TaskDelayReq;
    std::int32_t m_lastWingId = 0;
    std::int32_t m_lastType = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Stops the loop and says so, which drops its timer.
    void StopLoop();
    static bool Enough(std::int32_t itemId, std::int32_t count);

    static const Engine::ClassInfo<UIWingLeft> s_class;
};
