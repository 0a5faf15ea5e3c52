#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "core/Timer.h"
#include "core/resources/GameUnitBasePool.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UIMessage.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// The background and label of one popup's layout.
class UIMessagePopupControl : public MeshControllerBase {
public:
    void SetLable(const std::string& text);
    void SetBg(const std::string& name);

    Engine::Ref<Engine::UI::Sprite> m_bg;
    Engine::Ref<Engine::UI::Label> m_lab;

private:
    static const Engine::ClassInfo<UIMessagePopupControl> s_class;
};

// The popup stack's window: every NewPopup record, throttled like the message stack.
class UIPopup : public UIPanelBase<class UIPopupControl, UIDataInfoBase> {
public:
    // A posted popup; `bg` is carried but not shown.
    struct Popup {
        std::string content;
        int bg = 0;
    };

    bool IsIgnoreClose() override { return true; }
    void Hide() override;
    void Post(const Popup& popup);

    std::vector<Popup> m_listPopup;
    TimeCounter m_countPopup;
    // How far the popups stand above their own place: moved only while one there would lie over
    // what the window beneath shows, as the message stack does.
    float m_lift = 0;
    void Place();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIPopup> s_class;
    void Put(const Popup& popup);
    // The standing popups whose background is drawn, which a placement can weigh.
    int DrawnPopups() const;
    float m_placedAt = -1;
    int m_placedPopups = 0;  // the popups the last placement weighed
    float m_changedAt = -1;
    std::vector<UIMessage::Mark> m_marks;
};

// One visible popup: rises with every newer one and leaves after its three seconds.
class UIMessagePopup : public GameUnitBase<UIMessagePopupControl> {
public:
    void SetPopup(const UIPopup::Popup& popup);
    void Begin();
    void OnNewPopupAdd();
    void MeshSetOver() override {}

    UIPopup::Popup mpop;
    Engine::Vector3 m_pos;
    float Delta = 45;
    float Duration = 3;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIMessagePopup> s_class;
    void Apply();
    void CancelTimers();
    TimeTaskManager::TaskPtr m_freeTask;
    TimeTaskManager::TaskPtr m_fadeTask;
};

// The content of the popup window: it owns the shared popup pool while it lives.
class UIPopupControl : public UIPanelControl {
public:
    static GameUnitBasePool<UIMessagePopup>* m_poolPopup();
    void AddPopup(const UIPopup::Popup& popup);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIPopupControl> s_class;
};
