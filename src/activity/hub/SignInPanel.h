#pragma once

#include <cstdint>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"

class SIID;
class SSID;
namespace Engine::UI {
class ScrollBar;
}

// One day slot of the sign-in panel.
class SignInItem : public Engine::Behaviour {
public:
    void Init(const SIID* data);
    void ButtonOnClick();
    void SignInSuccess();
    const SIID* data() const { return m_data; }

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_number;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::SceneObject> m_sign;
    Engine::Ref<Engine::SceneObject> m_vip;
    Engine::Ref<Engine::UI::Label> m_vipLabel;
    const SIID* m_data = nullptr;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<SignInItem> s_class;
};

// One serial reward of the sign-in panel, grey until taken.
class SerialSignInItem : public Engine::Behaviour {
public:
    void Init(const SSID* data);
    void ButtonOnClick();
    void SerialSignInSuccess() { Init(m_data); }
    const SSID* data() const { return m_data; }

    Engine::Ref<Engine::UI::Sprite> m_background;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_left;
    Engine::Ref<Engine::UI::Sprite> m_up;
    Engine::Ref<Engine::UI::Sprite> m_right;
    Engine::Ref<Engine::UI::Sprite> m_next;
    Engine::Ref<Engine::UI::Label> m_sign;
    Engine::Ref<Engine::UI::Sprite> m_gray, m_light, m_nextGray, m_nextLight, m_tipGray, m_tipLight;
    const SSID* m_data = nullptr;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<SerialSignInItem> s_class;
};

// The monthly sign-in's panel: 28 day slots, the serial rewards with their bar, and the button.
// It keeps no activity; the sign-in events drive it, shown or not.
class SignInPanel : public ActivityPanelBase {
public:
    static constexpr std::int32_t kScrollAfter = 18;

    void Init(ActivityDataBase* data) override;
    // The refill from the sign-in data.
    void Init();
    void SignInOnClick();
    void SignInResult(bool isSuccess);
    void SerialSignInSuccess(std::int32_t serialDays);
    SignInItem* GetCurrentSignInItem() const;
    void showSerialSignIn();
    // The serial bar's fill for the rewards in list order and the days counted.
    static float SerialFill(const std::vector<SSID>& serial, std::int32_t serialSignIn);

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Label> m_buttonLabel;
    Engine::Ref<Engine::SceneObject> m_Effect;
    Engine::Ref<Engine::UI::Label> m_day;
    std::vector<Engine::Ref<SignInItem>> m_items;
    std::vector<Engine::Ref<SerialSignInItem>> m_serialSignIns;
    Engine::Ref<Engine::UI::Sprite> expbarSprite;
    Engine::Ref<Engine::UI::ScrollBar> m_bar;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowDays(std::int32_t signedDays);
    // The button as today's slot stands: 签到 while it may be signed, 已签到 and closed once it is.
    void ShowButton();
    static const Engine::ClassInfo<SignInPanel> s_class;
};
