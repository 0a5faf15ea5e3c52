#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI
class TimeTask;
class TitleDef;
class TitleItemPopList;

// The title page: the player's titles in two categories (reported, then the others), the
// selected title's sprite, attribute lines and how it is gained, wear and take-off, and the
// expiry count-down. It keeps no server state: it reads the title manager and the worn title.
class CurrentTitle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_tbTitleCategory;
    Engine::Ref<TitleItemPopList> m_TitleItemPopList;
    Engine::Ref<Engine::SceneObject> m_CurAttribute;
    std::vector<Engine::Ref<Engine::UI::Label>> m_SetAttribute;
    Engine::Ref<Engine::UI::Label> m_CurGain;
    Engine::Ref<Engine::UI::Label> m_CurLabel;
    Engine::Ref<Engine::SceneObject> m_UpBtn;
    Engine::Ref<Engine::SceneObject> m_DownBtn;
    Engine::Ref<Engine::UI::Sprite> m_CurIcon;
    Engine::Ref<Engine::Behaviour> m_titleAnim;
    Engine::Ref<Engine::SceneObject> m_myEquippedObj;
    Engine::Ref<Engine::UI::Label> m_leftTime;
    // A divider of the host, hidden while the page shows.
    Engine::Ref<Engine::SceneObject> m_line;
    Engine::Ref<Engine::SceneObject> m_character;

    std::int32_t m_SelectID = 0;
    std::vector<Engine::Ref<TitleItemPopList>> ItemList;

    void InitUI();
    void SeleceTitleItem(std::int32_t key);
    void SetMineTitleData();
    void GetNewRefresh();
    void OnShow();
    void OnHide();
    void Recaver();
    void UpBtnCallBack();
    void DownBtnCallBack();
    void SetRefreshLeft(std::int32_t id);
    void CountDown();
    void Close();
    void ModelUpdate();
    void Init();

    bool CountDownRunning() const { return static_cast<bool>(countDownTimer); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine InitModel();
    void SetGain(const TitleDef& row, std::int32_t key);
    void StopCountDown();

    bool b_init = false;
    bool m_started = false;
    std::shared_ptr<TimeTask> countDownTimer;
    std::function<void()> m_backToCharacter;
    static const Engine::ClassInfo<CurrentTitle> s_class;
};
