#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class InputField;
class Label;
class Sprite;
class Toggle;
}  // namespace Engine::UI
class SpriteArray;

// The parts of the common dialog a request shows.
enum class HintType : int {
    TouchExit = 1,
    Exit = 2,
    Center = 4,
    Both = 8,
    Remember = 16,
    Text = 32,
    Resurgence = 64,
    LabelBtn = 128,
    SureInput = 256,
};
constexpr HintType operator|(HintType a, HintType b) {
    return static_cast<HintType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Has(HintType set, HintType part) {
    return (static_cast<int>(set) & static_cast<int>(part)) != 0;
}

enum class UICommonHintSprite : int { ReviveRed = 0, ReviveGreen = 1 };

// The common confirm dialog's window. Requests go into CommonHint's shared fields and are shown
// by the refresh event, so a request made before the layout exists is shown once it does.
class UICommonHint : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    using Action = std::function<void()>;
    using ToggleAction = std::function<void(bool)>;

    bool IsIgnoreClose() override { return true; }
    void SetLayer() override;

    void SetHint(HintType type, const std::string& text, const std::string& centerLabel, Action centerEvent);
    void SetHint(HintType type, const std::string& text, const std::string& centerLabel, Action centerEvent,
                 bool toggle, const std::string& toggleLabel, ToggleAction toggleEvent);
    void SetHint(HintType type, const std::string& text, const std::string& leftLabel, Action leftEvent,
                 const std::string& rightLabel, Action rightEvent);
    void SetHint(HintType type, const std::string& text, const std::string& leftLabel, Action leftEvent,
                 const std::string& centerLabel, Action centerEvent, const std::string& rightLabel,
                 Action rightEvent);
    void SetHint(HintType type, const std::string& text, const std::string& leftLabel, Action leftEvent,
                 const std::string& rightLabel, Action rightEvent, bool toggle,
                 const std::string& toggleLabel, ToggleAction toggleEvent);
    // The full form: the text comes last.
    void SetHint(HintType type, const std::string& leftLabel, Action leftEvent,
                 const std::string& centerLabel, Action centerEvent, const std::string& rightLabel,
                 Action rightEvent, bool toggle, const std::string& toggleLabel, ToggleAction toggleEvent,
                 const std::string& text);
    void SetHintLabBtn(HintType type, const std::string& leftLabel, Action leftEvent,
                       const std::string& centerLabel, Action centerEvent, const std::string& rightLabel,
                       Action rightEvent, const std::string& labBtnText, Action labBtnEvent,
                       const std::string& text);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UICommonHint> s_class;
};

// The dialog's content: shows the shared request, runs the left-button countdown and calls back.
// Closes the common dialog. A window brings it into its file-local namespace with a
// using-declaration, so that the files compiled together in one batch share it.
namespace HintWindow {
void CloseHint();
}  // namespace HintWindow

class CommonHint : public Engine::Behaviour {
public:
    static HintType g_type;
    static std::string g_leftLabel;
    static UICommonHint::Action g_leftEvent;
    static std::string g_centerLabel;
    static UICommonHint::Action g_centerEvent;
    static std::string g_rightLabel;
    static UICommonHint::Action g_rightEvent;
    static bool g_toggle;
    static std::string g_toggleLabel;
    static UICommonHint::ToggleAction g_toggleEvent;
    static std::string g_text;
    static bool m_autoSend;
    static std::string g_LabBtnText;
    static UICommonHint::Action g_LabBtnEvent;
    static bool m_autoCloseLeft;
    static int m_autoCloseTime;
    // The shared request back to its start values (tests and a new session).
    static void ResetShared();

    void Refresh();
    void JudgeClose(const std::string& text);
    void OnClickExit();
    void OnClickTouch();
    void OnClickLeft();
    void OnClickCenter();
    void OnClickRight();
    void OnClickLabBtn();
    void OnToggleChange();

    Engine::Ref<Engine::UI::Button> m_touch;
    Engine::Ref<Engine::SceneObject> m_exitButton;
    Engine::Ref<Engine::SceneObject> m_centerButtonObj;
    Engine::Ref<Engine::UI::Button> m_centerButton;
    Engine::Ref<Engine::UI::Sprite> m_centerSprite;
    Engine::Ref<Engine::UI::Label> m_centerButtonLabel;
    Engine::Ref<Engine::SceneObject> m_leftButtonObj;
    Engine::Ref<Engine::UI::Button> m_leftButton;
    Engine::Ref<Engine::UI::Sprite> m_leftSprite;
    Engine::Ref<Engine::UI::Label> m_leftButtonLabel;
    Engine::Ref<Engine::SceneObject> m_rightButtonObj;
    Engine::Ref<Engine::UI::Button> m_rightButton;
    Engine::Ref<Engine::UI::Sprite> m_rightSprite;
    Engine::Ref<Engine::UI::Label> m_rightButtonLabel;
    Engine::Ref<Engine::SceneObject> m_rememberToggle;
    Engine::Ref<Engine::UI::Toggle> m_toggle;
    Engine::Ref<Engine::UI::Label> m_rememberToggleLabel;
    Engine::Ref<Engine::UI::Label> m_text;
    Engine::Ref<Engine::UI::Label> m_tips;
    Engine::Ref<SpriteArray> m_array;
    Engine::Ref<Engine::UI::Label> mGetLabBtn;
    Engine::Ref<Engine::UI::InputField> mSureInput;

    // Server seconds at which the revive countdown started.
    std::int64_t m_time = 0;
    float deltaTime = 0;

    static constexpr int kRefreshSound = 4004;
    static constexpr int kButtonSound = 4014;
    static constexpr std::int64_t kReviveSeconds = 30;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<CommonHint> s_class;
    void SetButtonSprite(Engine::UI::Sprite* sprite, UICommonHintSprite which);
    // Counts the revive down while its label shows; at 0 asks for the return-point revive.
    void ReviveCountdown();
};

// Opens the link under the last press on its label; only web links are opened.
class UICommonHintURL : public Engine::Behaviour {
public:
    void OnClick();
    // Hands a link to the platform when it is a web address; false (and a log line) otherwise.
    static bool OpenLink(const std::string& url);

private:
    static const Engine::ClassInfo<UICommonHintURL> s_class;
};
