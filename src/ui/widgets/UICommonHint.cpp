/*
 * Runs a shared message dialog: a request is written into static fields and announced by an event,
 * and the content rebuilds itself from those fields. Since the request does not live in the
 * content, it can be written before the layout has loaded; the window raises the same event again
 * after a successful load. The HintType bits select the parts to show, and clicks, the toggle and
 * the timed left button run the stored actions. The hooks registered at the end let network and
 * helper code open and close the dialog.
 */
#include "ui/widgets/UICommonHint.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "core/LayerDefault.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/UIHelperHooks.h"
#include "net/MapServer.h"
#include "net/NetworkHooks.h"
#include "platform/ClassRegistry.h"
#include "platform/Time.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/SpriteArray.h"

const Engine::ClassInfo<UICommonHint> UICommonHint::s_class = Engine::ClassInfo<UICommonHint>("UICommonHint");

// OnClickLabBtn is not registered, because Refresh attaches it to the label's button in code.
const Engine::ClassInfo<CommonHint> CommonHint::s_class =
    Engine::ClassInfo<CommonHint>("CommonHint")
        .Field("m_touch", &CommonHint::m_touch)
        .Field("m_exitButton", &CommonHint::m_exitButton)
        .Field("m_centerButtonObj", &CommonHint::m_centerButtonObj)
        .Field("m_centerButton", &CommonHint::m_centerButton)
        .Field("m_centerSprite", &CommonHint::m_centerSprite)
        .Field("m_centerButtonLabel", &CommonHint::m_centerButtonLabel)
        .Field("m_leftButtonObj", &CommonHint::m_leftButtonObj)
        .Field("m_leftButton", &CommonHint::m_leftButton)
        .Field("m_leftSprite", &CommonHint::m_leftSprite)
        .Field("m_leftButtonLabel", &CommonHint::m_leftButtonLabel)
        .Field("m_rightButtonObj", &CommonHint::m_rightButtonObj)
        .Field("m_rightButton", &CommonHint::m_rightButton)
        .Field("m_rightSprite", &CommonHint::m_rightSprite)
        .Field("m_rightButtonLabel", &CommonHint::m_rightButtonLabel)
        .Field("m_rememberToggle", &CommonHint::m_rememberToggle)
        .Field("m_toggle", &CommonHint::m_toggle)
        .Field("m_rememberToggleLabel", &CommonHint::m_rememberToggleLabel)
        .Field("m_text", &CommonHint::m_text)
        .Field("m_tips", &CommonHint::m_tips)
        .Field("m_array", &CommonHint::m_array)
        .Field("mGetLabBtn", &CommonHint::mGetLabBtn)
        .Field("mSureInput", &CommonHint::mSureInput)
        .Method("OnClickExit", &CommonHint::OnClickExit)
        .Method("OnClickTouch", &CommonHint::OnClickTouch)
        .Method("OnClickLeft", &CommonHint::OnClickLeft)
        .Method("OnClickCenter", &CommonHint::OnClickCenter)
        .Method("OnClickRight", &CommonHint::OnClickRight)
        .Method("OnToggleChange", &CommonHint::OnToggleChange);

const Engine::ClassInfo<UICommonHintURL> UICommonHintURL::s_class =
    Engine::ClassInfo<UICommonHintURL>("UICommonHintURL").Method("OnClick", &UICommonHintURL::OnClick);

// The one current request, shared by the SetHint overloads and the content. The auto-send and
// auto-close fields are not written by SetHint, so they carry over from one request to the next
// until they run out or ResetShared clears them.
HintType CommonHint::g_type = HintType::Exit;
std::string CommonHint::g_leftLabel;
UICommonHint::Action CommonHint::g_leftEvent;
std::string CommonHint::g_centerLabel;
UICommonHint::Action CommonHint::g_centerEvent;
std::string CommonHint::g_rightLabel;
UICommonHint::Action CommonHint::g_rightEvent;
bool CommonHint::g_toggle = false;
std::string CommonHint::g_toggleLabel;
UICommonHint::ToggleAction CommonHint::g_toggleEvent;
std::string CommonHint::g_text;
bool CommonHint::m_autoSend = false;
std::string CommonHint::g_LabBtnText;
UICommonHint::Action CommonHint::g_LabBtnEvent;
bool CommonHint::m_autoCloseLeft = false;
int CommonHint::m_autoCloseTime = 10;

void HintWindow::CloseHint() {
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Returns the shared fields to their initial values and drops the stored actions with whatever
// they capture. It mirrors the definitions above: a new static needs a line in both places, or its
// value outlives the reset.
void CommonHint::ResetShared() {
    g_type = HintType::Exit;
    g_leftLabel.clear();
    g_leftEvent = nullptr;
    g_centerLabel.clear();
    g_centerEvent = nullptr;
    g_rightLabel.clear();
    g_rightEvent = nullptr;
    g_toggle = false;
    g_toggleLabel.clear();
    g_toggleEvent = nullptr;
    g_text.clear();
    m_autoSend = false;
    g_LabBtnText.clear();
    g_LabBtnEvent = nullptr;
    m_autoCloseLeft = false;
    m_autoCloseTime = 10;
}

// --- the window ---

void UICommonHint::OnStart() {
    LoadLayout("UICommonHint", "UICommonHint", [this](bool ok, Engine::SceneObject*) {
        if (!ok)
            return;
        // A request written while the layout was loading had no content listening for it, so the
        // refresh is raised again now. After a failed load there is nothing to refresh.
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HintRefresh);
        SetLayer();
    });
}

// Visits the whole subtree with a stack of its own instead of recursion. Objects added below the
// window later keep their own layer until this runs again.
void UICommonHint::SetLayer() {
    const int layer = cameraType() == EUICameraType::High ? LayerDefault::UI2Layer : LayerDefault::UILayer;
    std::vector<Engine::SceneObject*> stack{sceneObject()};
    while (!stack.empty()) {
        Engine::SceneObject* o = stack.back();
        stack.pop_back();
        o->set_layer(layer);
        for (Engine::Transform* c : o->transform()->children())
            stack.push_back(c->sceneObject());
    }
}

namespace {

// Replaces the buttons, text and toggle together: what an overload does not take arrives empty, so
// no label or action of the previous request is left behind. The event is raised last, so that a
// listener reads the complete request.
void Write(HintType type, const std::string& text, const std::string& left, UICommonHint::Action leftEvent,
           const std::string& center, UICommonHint::Action centerEvent, const std::string& right,
           UICommonHint::Action rightEvent, bool toggle, const std::string& toggleLabel,
           UICommonHint::ToggleAction toggleEvent) {
    CommonHint::g_type = type;
    CommonHint::g_text = text;
    CommonHint::g_leftLabel = left;
    CommonHint::g_leftEvent = std::move(leftEvent);
    CommonHint::g_centerLabel = center;
    CommonHint::g_centerEvent = std::move(centerEvent);
    CommonHint::g_rightLabel = right;
    CommonHint::g_rightEvent = std::move(rightEvent);
    CommonHint::g_toggle = toggle;
    CommonHint::g_toggleLabel = toggleLabel;
    CommonHint::g_toggleEvent = std::move(toggleEvent);
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HintRefresh);
}

}  // namespace

// The type is not derived from the overload chosen: the centre label appears only if the type
// carries Center, and the text only if it carries Text.
void UICommonHint::SetHint(HintType type, const std::string& text, const std::string& centerLabel,
                           Action centerEvent) {
    Write(type, text, "", {}, centerLabel, std::move(centerEvent), "", {}, false, "", {});
}

void UICommonHint::SetHint(HintType type, const std::string& text, const std::string& centerLabel,
                           Action centerEvent, bool toggle, const std::string& toggleLabel,
                           ToggleAction toggleEvent) {
    Write(type, text, "", {}, centerLabel, std::move(centerEvent), "", {}, toggle, toggleLabel,
          std::move(toggleEvent));
}

void UICommonHint::SetHint(HintType type, const std::string& text, const std::string& leftLabel,
                           Action leftEvent, const std::string& rightLabel, Action rightEvent) {
    Write(type, text, leftLabel, std::move(leftEvent), "", {}, rightLabel, std::move(rightEvent), false, "",
          {});
}

// Showing all three buttons takes both Center and Both in the type, since Both covers only the
// left and right ones.
void UICommonHint::SetHint(HintType type, const std::string& text, const std::string& leftLabel,
                           Action leftEvent, const std::string& centerLabel, Action centerEvent,
                           const std::string& rightLabel, Action rightEvent) {
    Write(type, text, leftLabel, std::move(leftEvent), centerLabel, std::move(centerEvent), rightLabel,
          std::move(rightEvent), false, "", {});
}

void UICommonHint::SetHint(HintType type, const std::string& text, const std::string& leftLabel,
                           Action leftEvent, const std::string& rightLabel, Action rightEvent, bool toggle,
                           const std::string& toggleLabel, ToggleAction toggleEvent) {
    Write(type, text, leftLabel, std::move(leftEvent), "", {}, rightLabel, std::move(rightEvent), toggle,
          toggleLabel, std::move(toggleEvent));
}

// Takes the text last, unlike the other overloads, so the first string is the left label.
void UICommonHint::SetHint(HintType type, const std::string& leftLabel, Action leftEvent,
                           const std::string& centerLabel, Action centerEvent, const std::string& rightLabel,
                           Action rightEvent, bool toggle, const std::string& toggleLabel,
                           ToggleAction toggleEvent, const std::string& text) {
    Write(type, text, leftLabel, std::move(leftEvent), centerLabel, std::move(centerEvent), rightLabel,
          std::move(rightEvent), toggle, toggleLabel, std::move(toggleEvent));
}

// Writes the fields directly instead of through Write, because the label button's text and action
// are set only by this method. The toggle fields are left as they are.
void UICommonHint::SetHintLabBtn(HintType type, const std::string& leftLabel, Action leftEvent,
                                 const std::string& centerLabel, Action centerEvent,
                                 const std::string& rightLabel, Action rightEvent,
                                 const std::string& labBtnText, Action labBtnEvent, const std::string& text) {
    CommonHint::g_type = type;
    CommonHint::g_leftLabel = leftLabel;
    CommonHint::g_leftEvent = std::move(leftEvent);
    CommonHint::g_centerLabel = centerLabel;
    CommonHint::g_centerEvent = std::move(centerEvent);
    CommonHint::g_rightLabel = rightLabel;
    CommonHint::g_rightEvent = std::move(rightEvent);
    CommonHint::g_LabBtnText = labBtnText;
    CommonHint::g_LabBtnEvent = std::move(labBtnEvent);
    CommonHint::g_text = text;
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HintRefresh);
}

// --- the content ---

namespace {

// An unset part is skipped, so a layout may do without it. For a component the owning object is
// switched, not the component alone. The choice is made at compile time, so each type needs only
// the call it uses.
template <class T>
void Show(const Engine::Ref<T>& part, bool show) {
    if (T* p = part.Get()) {
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            p->set_active(show);
        else
            p->sceneObject()->set_active(show);
    }
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(text);
}

// The label "OK" with count 9 gives "OK(9)".
std::string Counted(const std::string& label, int count) {
    return label + "(" + std::to_string(count) + ")";
}

// Strips spaces, tabs and line breaks at both ends and keeps those inside. For a tab, "OK" and a
// space, first is 1 and last is 2, so two characters are kept. A blank string returns early,
// because substr would throw on a start of npos.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

}  // namespace

// The content hears requests only from here on. Each AddEvent needs its RemoveEvent in OnDestroy
// with the same object and method, or the event manager would keep a handler for an object that is
// gone.
void CommonHint::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::BLL_UI_HintRefresh, this, &CommonHint::Refresh);
    UIEM::instance().AddEvent(UIEventEnum::Judge_Close_Hint, this, &CommonHint::JudgeClose);
}

void CommonHint::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::BLL_UI_HintRefresh, this, &CommonHint::Refresh);
    UIEM::instance().RemoveEvent(UIEventEnum::Judge_Close_Hint, this, &CommonHint::JudgeClose);
}

// The button holds a normal sprite name of its own, so it gets the same name and both stay in
// step. The name is set before MakePixelPerfect, which fits the widget to the sprite in use.
// Without m_array the name is empty.
void CommonHint::SetButtonSprite(Engine::UI::Sprite* sprite, UICommonHintSprite which) {
    if (!sprite)
        return;
    const std::string name = m_array ? (*m_array)[which] : std::string();
    sprite->set_spriteName(name);
    sprite->MakePixelPerfect();
    if (Engine::UI::Button* button = sprite->sceneObject()->GetComponent<Engine::UI::Button>())
        button->set_normalSprite(name);
}

// Begins by hiding parts and resetting the button sprites, because the same content serves one
// request after another. The type's bits are then tested one by one, so they combine freely: Both
// with Text shows two buttons and the message.
void CommonHint::Refresh() {
    AudioPlayHelper::PlaySFX(kRefreshSound);
    Show(m_exitButton, false);
    for (auto* parts : {&m_leftButtonObj, &m_centerButtonObj, &m_rightButtonObj})
        Show(*parts, false);
    for (auto* sprite : {&m_leftSprite, &m_centerSprite, &m_rightSprite})
        SetButtonSprite(sprite->Get(), UICommonHintSprite::ReviveGreen);
    Show(m_rememberToggle, false);
    Show(m_text, false);
    Show(m_tips, false);
    Show(mGetLabBtn, false);
    Show(mSureInput, false);

    const HintType type = g_type;
    if (Has(type, HintType::TouchExit))
        Show(m_touch, true);
    if (Has(type, HintType::Exit))
        Show(m_exitButton, true);
    if (Has(type, HintType::Center)) {
        SetText(m_centerButtonLabel, g_centerLabel);
        Show(m_centerButtonObj, true);
    }
    if (Has(type, HintType::Both)) {
        Show(m_leftButtonObj, true);
        // While auto-close is on, the label carries the seconds left from the start, such as
        // "(10)"; OnUpdate rewrites it in the same form at each step.
        SetText(m_leftButtonLabel, m_autoCloseLeft ? Counted(g_leftLabel, m_autoCloseTime) : g_leftLabel);
        SetText(m_rightButtonLabel, g_rightLabel);
        Show(m_rightButtonObj, true);
    }
    // Has to follow the sprite reset above, which would otherwise turn the buttons green again.
    if (Has(type, HintType::Resurgence)) {
        for (auto* sprite : {&m_leftSprite, &m_centerSprite, &m_rightSprite})
            SetButtonSprite(sprite->Get(), UICommonHintSprite::ReviveRed);
        // The flag is used up by one refresh, which starts the countdown from the current server
        // time. A later refresh without it leaves the tips hidden, and that ends the countdown.
        if (m_autoSend) {
            m_autoSend = false;
            Show(m_tips, true);
            m_time = GameHelpers::serverTime();
        }
    }
    if (Has(type, HintType::Remember)) {
        SetText(m_rememberToggleLabel, g_toggleLabel);
        if (Engine::UI::Toggle* t = m_toggle.Get())
            t->Set(g_toggle, false);
        Show(m_rememberToggle, true);
    }
    if (Has(type, HintType::Text)) {
        // Works on a copy, because JudgeClose compares against g_text as it was given.
        std::string text = g_text;
        // The marker is the two characters slash and n. In "a/nb" it is found at 1 and becomes a
        // single line break, so the search goes on at 2, just behind it.
        for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1))
            text.replace(at, 2, "\n");
        SetText(m_text, text);
        Show(m_text, true);
    }
    if (Has(type, HintType::LabelBtn)) {
        Show(mGetLabBtn, true);
        SetText(mGetLabBtn, g_LabBtnText);
        if (Engine::UI::Label* l = mGetLabBtn.Get()) {
            Engine::UI::Button* button = l->sceneObject()->GetComponent<Engine::UI::Button>();
            if (!button)
                button = l->sceneObject()->AddComponent<Engine::UI::Button>();
            // Refresh can run many times over the same label; without clearing, handlers would
            // pile up and one click would run the action several times.
            button->ClearOnClick();
            // The handler keeps a Ref and checks it at the click rather than relying on a bare
            // pointer to the content.
            button->AddOnClick([self = Engine::Ref<CommonHint>(this)] {
                if (CommonHint* h = self.Get())
                    h->OnClickLabBtn();
            });
        }
    }
    if (Has(type, HintType::SureInput)) {
        // Emptied so that a word typed for an earlier request does not confirm this one.
        if (Engine::UI::InputField* input = mSureInput.Get())
            input->set_value("");
        Show(mSureInput, true);
    }
}

void CommonHint::OnUpdate() {
    // A new automatic revive is waiting for Refresh to take it up. Hiding the tips stops a
    // countdown still running from before, so this must come ahead of ReviveCountdown.
    if (m_autoSend)
        Show(m_tips, false);
    ReviveCountdown();
    if (!m_autoCloseLeft || m_autoCloseTime <= 0)
        return;
    // A step needs more than one second in total, and the sum restarts from zero. With frames of
    // 0.4 seconds the third reaches 1.2 and takes one off the count. A single long frame also
    // takes off just one.
    deltaTime += Engine::Time::delta();
    if (deltaTime <= 1)
        return;
    deltaTime = 0;
    --m_autoCloseTime;
    SetText(m_leftButtonLabel, Counted(g_leftLabel, m_autoCloseTime));
    if (m_autoCloseTime <= 0) {
        // Flag and count are reset before the action runs, so the action can start a new
        // auto-close without having it overwritten, and it does not run again in the next frame.
        m_autoCloseLeft = false;
        m_autoCloseTime = 10;
        if (auto action = g_leftEvent)
            action();
    }
}

// The visible tips label is the switch for the countdown: hiding it anywhere cancels the automatic
// request.
void CommonHint::ReviveCountdown() {
    Engine::UI::Label* tips = m_tips.Get();
    if (!tips || !tips->sceneObject()->active())
        return;
    // Worked out from the server clock in every frame instead of summing frame times, so slow
    // frames do not stretch the wait. The clamp keeps a late frame from showing a negative number.
    const std::int64_t left = std::max<std::int64_t>(0, m_time + kReviveSeconds - GameHelpers::serverTime());
    tips->set_text(Format(GameHelpers::Language(901120), left));
    if (left > 0)
        return;
    // Hidden first: the close below must not let a later frame send a second request.
    Show(m_tips, false);
    ProtoNetWorkMessage::c2gs_recover_life req;
    req.set_recover_type(4);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_recover_life);
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Lets a sender withdraw its own dialog: if another text has replaced it meanwhile, nothing
// closes. The match is against the raw text, with its "/n" markers still in place.
void CommonHint::JudgeClose(const std::string& text) {
    if (text == g_text)
        OnClickExit();
}

// Closes under the camera the window was opened with, so it also works for a dialog on the High
// camera. None of the stored actions run.
void CommonHint::OnClickExit() {
    if (UICommonHint* w = UIManager::instance().GetUI<UICommonHint>())
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, w->cameraType());
}

// Hiding the tips also cancels the automatic revive, since ReviveCountdown does nothing without
// them. The dialog stays open.
void CommonHint::OnClickTouch() {
    Show(m_tips, false);
}

// Actions run from copies: an action may set a new request, which replaces the shared one.
void CommonHint::OnClickLeft() {
    AudioPlayHelper::PlaySFX(kButtonSound);
    // The dialog is not closed here; an action that wants it gone has to close it.
    if (auto action = g_leftEvent)
        action();
}

void CommonHint::OnClickCenter() {
    AudioPlayHelper::PlaySFX(kButtonSound);
    if (auto action = g_centerEvent)
        action();
}

void CommonHint::OnClickLabBtn() {
    AudioPlayHelper::PlaySFX(kButtonSound);
    if (auto action = g_LabBtnEvent)
        action();
}

void CommonHint::OnToggleChange() {
    AudioPlayHelper::PlaySFX(kButtonSound);
    // A layout without the toggle reports false.
    if (auto action = g_toggleEvent)
        action(m_toggle ? m_toggle->value() : false);
}

void CommonHint::OnClickRight() {
    AudioPlayHelper::PlaySFX(kButtonSound);
    // Without an action the click ends after the sound, and the typed word is not checked either.
    auto action = g_rightEvent;
    if (!action)
        return;
    Engine::UI::InputField* input = mSureInput.Get();
    // The check applies only while the input field is visible, so requests without SureInput go
    // straight to the action. Blanks around the word are forgiven, differences in case are not. On
    // a mismatch a message is posted, and the dialog stays open with the typed text for another
    // try.
    if (input && input->sceneObject()->activeInHierarchy() &&
        Trimmed(input->value()) != GameHelpers::Language(70001)) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(8807028));
        return;
    }
    action();
}

void UICommonHintURL::OnClick() {
    auto* label = GetComponent<Engine::UI::Label>();
    if (!label)
        return;
    Engine::Vector3 hit;
    // The label looks links up by a point in space, so the last event position is first cast into
    // the scene; without a hit there is no point to ask about.
    if (!Engine::UI::EventCamera::Raycast(Engine::UI::EventCamera::lastEventPosition(), &hit))
        return;
    const std::string url = label->GetUrlAtPosition(hit);
    // An empty result means the click met no link.
    if (!url.empty())
        OpenLink(url);
}

// A refused link returns false whether or not the refusal is logged; otherwise the opener's own
// result is passed on.
bool UICommonHintURL::OpenLink(const std::string& url) {
    // Dialog texts can come from the server: only web links are handed on.
    if (!Engine::UrlOpener::IsOpenable(url)) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  "a dialog link that is not a web address was not opened");
        return false;
    }
    return Engine::UrlOpener::Instance().Open(url);
}

ORRIN_REGISTER {
    NetworkHooks::OpenHint().Set([](const NetworkHelper::Hint& hint) {
        UICommonHint* window = UIManager::instance().OpenUI<UICommonHint>();
        if (!window)
            return;
        // The type is cast without a check, so the values used on the network side have to match
        // the HintType bits. A text in the hint takes precedence, and textId is looked up only
        // when it is empty.
        window->SetHint(static_cast<HintType>(hint.type),
                        hint.text.empty() ? GameHelpers::Language(hint.textId) : hint.text,
                        GameHelpers::Language(hint.buttonTextId), hint.onButton);
    });
    NetworkHooks::CloseHint().Set([] {
        // Asks the open window for its camera, so a dialog on either camera is closed.
        if (UICommonHint* window = UIManager::instance().GetUI<UICommonHint>())
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, window->cameraType());
    });
}

ORRIN_REGISTER {
    HelperHooks::CloseCommonHint().Set([] {
        if (UIManager::instance().GetUI<UICommonHint>())
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
}

ORRIN_REGISTER {
    UIHelperHooks::ShowHint().Set([](HintButtons buttons, const std::string& text,
                                     const std::string& firstLabel, UIHelperHooks::Action first,
                                     const std::string& secondLabel, UIHelperHooks::Action second) {
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        // A single button goes to the centre; with two, the first is the left one and the second
        // the right.
        switch (buttons) {
            case HintButtons::One:
                hint->SetHint(HintType::Center | HintType::Text, text, firstLabel, std::move(first));
                return;
            case HintButtons::Two:
                hint->SetHint(HintType::Both | HintType::Text, text, firstLabel, std::move(first),
                              secondLabel, std::move(second));
                return;
            case HintButtons::TwoAndClose:
                // The added exit button closes the dialog without running either action.
                hint->SetHint(HintType::Exit | HintType::Both | HintType::Text, text, firstLabel,
                              std::move(first), secondLabel, std::move(second));
                return;
        }
    });
    UIHelperHooks::CloseHint().Set(
        [] { UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}
