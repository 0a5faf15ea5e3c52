#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class EliteChallengeMode;
class TimeTask;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One entry row of the challenge window: text and progress, reward box and the take-or-go button.
class UIEliteChallengeNode : public Engine::Behaviour {
public:
    static constexpr const char* m_canTakeRewadSpriteName = "ui_common_btn_301";
    static constexpr const char* m_canNotTakeRewadSpriteName = "ui_common_btn_303";

    void InitData(const EliteChallengeMode* challengeData);
    void UpdateBtnState();
    void ButtonOnClick();
    void DisplayRewardBox();
    // The entry's reward id at its last filling.
    int m_rewardId = 0;
    int m_rowId = 0;

    Engine::Ref<Engine::UI::Label> m_contentLabel;
    Engine::Ref<Engine::UI::Sprite> m_finishBtn;
    Engine::Ref<Engine::UI::Label> m_btnStateLabel;
    Engine::Ref<Engine::SceneObject> m_reminder;
    Engine::Ref<Engine::SceneObject> m_btnEffect;
    Engine::Ref<Engine::SceneObject> m_rewardBox;
    // The entry as drawn; the manager's list is only reordered, never refilled, between drawings.
    const EliteChallengeMode* m_data = nullptr;

protected:
    void OnCreate() override;

private:
    void FindParts();
    static const Engine::ClassInfo<UIEliteChallengeNode> s_class;
};

// The challenge window's body: level, time left, progress, the level reward and the entry rows.
class UIEliteChallengeWindow : public Engine::Behaviour {
public:
    static constexpr const char* m_canTakeRewadSpriteName = "ui_common_btn_401";
    static constexpr const char* m_canNotTakeRewadSpriteName = "ui_common_btn_402";

    void SetData();
    void Refresh() { SetData(); }
    void TaskTimeChange() {}
    void UpdateLimitTime();
    void ClosePanel();
    void DisplayRewardBox();
    void TakeRewardBtnOnClick();
    // "H:M:S" parts of a remaining time in milliseconds; the ended text below one second.
    static std::string LimitText(std::int64_t ms);

    Engine::Ref<Engine::UI::Label> m_timeLimitLabel;
    Engine::Ref<Engine::UI::Label> m_descriptiontLabel;
    Engine::Ref<Engine::UI::Label> m_progressLabel;
    Engine::Ref<Engine::UI::Sprite> m_rewardBtn;
    Engine::Ref<Engine::UI::Label> m_rewardStateLabel;
    Engine::Ref<Engine::SceneObject> m_btnEffect;
    Engine::Ref<Engine::SceneObject> m_closeBtn;
    Engine::Ref<Engine::UI::Grid> m_listGrid;
    Engine::Ref<Engine::UI::ScrollView> m_taskScrollView;
    Engine::Ref<UIEliteChallengeNode> m_taskNodePrefab;
    Engine::Ref<Engine::UI::Sprite> m_levelSprite;
    Engine::Ref<Engine::SceneObject> m_rewardBox;
    std::vector<Engine::Ref<UIEliteChallengeNode>> m_eliteList;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TimeTask> m_timer;
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIEliteChallengeWindow> s_class;
};

// The accept window's body: holds the player still and opens the challenge window.
class UIEliteChallengeAcceptWindow : public Engine::Behaviour {
public:
    void InitData();
    void ButtonOnClick();
    // Declines the offer: the window closes and the player may move again.
    static void CancelOnClick();

    Engine::Ref<Engine::UI::Label> m_desLabel;
    Engine::Ref<Engine::SceneObject> m_acceptBtn;
    float m_checkTime = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIEliteChallengeAcceptWindow> s_class;
};
