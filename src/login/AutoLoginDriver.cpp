/*
 * Walks through login and role creation by pressing the on-screen buttons with simulated touches.
 * OnUpdate alternates between two phases: it picks a target with NextTarget and puts a finger
 * down, then lifts it in a later frame and records what was pressed. That record drives the next
 * choice, above all in CreateRoleTarget, which goes from Create to new names and finally gives up.
 * A target is pressed only if it is ready and a raycast at its position really hits it.
 */
#include "login/AutoLoginDriver.h"

#include "core/states/GameStateMachine.h"
#include "login/UIChoiceRole.h"
#include "login/UICreateRole.h"
#include "login/UINotice.h"
#include "login/UIRecentServer.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

const Engine::ClassInfo<AutoLoginDriver> AutoLoginDriver::s_class =
    Engine::ClassInfo<AutoLoginDriver>("AutoLoginDriver");

namespace {

// Finds a control in an open window by its path under the Control component. A window that is
// absent, hidden or not yet built gives null, which Ready treats as nothing to press.
template <class Window, class Control>
Engine::SceneObject* ButtonOf(const char* path) {
    Window* window = UIManager::instance().GetUI<Window>();
    if (!window || !window->m_isShow || !window->MeshController())
        return nullptr;
    Control* control = window->MeshController()->sceneObject()->template GetComponent<Control>();
    if (!control)
        return nullptr;
    Engine::Transform* t = control->transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
}

// The ray may hit a child of the button, such as its label, so the parents are climbed until the
// target or the root is reached.
bool IsUnder(Engine::SceneObject* hit, Engine::SceneObject* target) {
    for (Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->sceneObject() == target)
            return true;
    return false;
}

}  // namespace

bool AutoLoginDriver::ScreenPointOf(Engine::SceneObject* obj, Engine::Vector2& point) {
    if (!obj)
        return false;
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(obj->layer());
    if (!camera)
        return false;
    // The point is written before the raycast, so it may be used only when the result is true. A
    // button covered by something else gives false and is tried again in a later frame.
    const Engine::Vector3 p = camera->WorldToScreenPoint(obj->transform()->position());
    point = {p.x, p.y};
    return IsUnder(Engine::UI::EventCamera::Raycast(point), obj);
}

bool AutoLoginDriver::Ready(Engine::SceneObject* obj) const {
    if (!obj || !obj->activeInHierarchy())
        return false;
    // An object without a Button component passes this test; being active is enough for it.
    auto* button = obj->GetComponent<Engine::UI::Button>();
    if (button && !button->isEnabled())
        return false;
    // The same button again only after the reply had its time.
    return obj != m_last.Get() || Engine::Time::unscaledTime() - m_lastTime >= kRetry;
}

Engine::SceneObject* AutoLoginDriver::NextTarget() {
    // The notice comes first and needs no state machine, so it can be closed before one exists.
    if (Engine::SceneObject* close = ButtonOf<UINotice, Notice>("Close"); Ready(close))
        return close;
    if (!GameStateMachine::HasInstance())
        return nullptr;
    GameStateMachine& gsm = GameStateMachine::instance();
    // A hint on the way in (a game server that did not take the connection in time) is answered
    // as a player would: its button starts the login over.
    if (gsm.IsIn(GameStateEnum::Recent_Server) || gsm.IsIn(GameStateEnum::Choice_Role))
        if (Engine::SceneObject* close = ButtonOf<UICommonHint, CommonHint>("Center"); Ready(close))
            return close;
    if (gsm.IsIn(GameStateEnum::Recent_Server)) {
        UIRecentServer* w = UIManager::instance().GetUI<UIRecentServer>();
        RecentServer* control =
            w && w->sceneObject() ? w->sceneObject()->GetComponentInChildren<RecentServer>() : nullptr;
        // The enter button may be visible before entry is allowed, so the control's own flag is
        // checked as well.
        if (control && control->m_canEnterGame)
            if (Engine::SceneObject* enter = ButtonOf<UIRecentServer, RecentServer>("Enter"); Ready(enter))
                return enter;
    } else if (gsm.IsIn(GameStateEnum::Create_Role)) {
        return CreateRoleTarget();
    } else if (gsm.IsIn(GameStateEnum::Choice_Role)) {
        if (Engine::SceneObject* enter = ButtonOf<UIChoiceRole, ChoiceRole>("Enter"); Ready(enter))
            return enter;
    }
    return nullptr;
}

// With no attempt open, the target is Create. After a refusal, or when kRetry has passed without
// an outcome, another name is needed: Roll up to kRolledNames, then names typed by TypeOwnName,
// until m_rolls reaches kMaxRolls. Either way of getting a name clears m_createPending, which
// leads back to Create.
Engine::SceneObject* AutoLoginDriver::CreateRoleTarget() {
    // A refusal's hint is closed first, as a player would.
    if (Engine::SceneObject* close = ButtonOf<UICommonHint, CommonHint>("Center"); Ready(close))
        return close;
    Engine::SceneObject* create = ButtonOf<UICreateRole, CreateRole>("Create");
    if (!m_createPending)
        return Ready(create) ? create : nullptr;
    // Neither refused nor answered yet: the answer has its time.
    if (!m_refused && Engine::Time::unscaledTime() - m_createTime < kRetry)
        return nullptr;
    if (m_rolls >= kMaxRolls) {
        // This branch is reached again on later updates, so m_gaveUp keeps the warning to a single
        // line.
        if (!m_gaveUp)
            Engine::Log::Warning("auto: no name was accepted after " + std::to_string(kMaxRolls) +
                                 " names; role creation is left to the player");
        m_gaveUp = true;
        return nullptr;
    }
    if (m_rolls >= kRolledNames) {
        // Typing needs no touch, so there is no target this time; Create follows after the pause.
        TypeOwnName();
        return nullptr;
    }
    Engine::SceneObject* roll = ButtonOf<UICreateRole, CreateRole>("Roll");
    return Ready(roll) ? roll : nullptr;
}

std::string AutoLoginDriver::OwnName(const std::string& rolled, std::mt19937& random) {
    // Room for two digits at least: a name past 6 characters would be cut back to the rolled one.
    std::u32string chars = Engine::UI::DecodeUtf8(rolled);
    // The length is measured in UTF-16 units but whole code points are removed, so a character of
    // two units is never cut in half.
    while (!chars.empty() && Engine::UI::Utf16Length(Engine::UI::EncodeUtf8(chars)) > 4)
        chars.pop_back();
    std::string name = Engine::UI::EncodeUtf8(chars);
    std::uniform_int_distribution<int> digit(0, 9);
    // The first digit is 1 to 9: a draw of 0 to 8 gives '1' to '9', and 9 wraps to '1'. For
    // example "abcdef" becomes "abcd" plus two digits, and "abc" gets three.
    name += static_cast<char>('1' + digit(random) % 9);
    while (Engine::UI::Utf16Length(name) < 6)
        name += static_cast<char>('0' + digit(random));
    return name;
}

bool AutoLoginDriver::TypeOwnName() {
    UICreateRole* window = UIManager::instance().GetUI<UICreateRole>();
    CreateRole* control = window && window->m_isShow && window->MeshController()
                              ? window->MeshController()->sceneObject()->GetComponent<CreateRole>()
                              : nullptr;
    Engine::UI::InputField* input = control ? control->m_input.Get() : nullptr;
    // Without an open window nothing is counted or cleared, so the same step is tried again on the
    // next update.
    if (!input)
        return false;
    std::mt19937 random(std::random_device{}());
    const std::string name = OwnName(CreateRole::RandomName(control->Sex(), random), random);
    Engine::Log::Message("auto: typing the name " + name);
    input->set_value(name);
    // The new name has not been sent yet, so the state goes back to before Create. It counts
    // towards kMaxRolls like a rolled name.
    m_createPending = false;
    m_refused = false;
    ++m_rolls;
    m_nextTime = Engine::Time::unscaledTime() + kPause;
    return true;
}

void AutoLoginDriver::OnUpdate() {
    // A press is a touch down in one frame and up in the next.
    if (Engine::SceneObject* pressed = m_pressed.Get()) {
        Engine::InputDriver::EndTouch(m_finger);
        m_pressed = Engine::Ref<Engine::SceneObject>();
        // The object names match the last part of the paths given to ButtonOf; renaming a button
        // in the layout affects both places.
        if (pressed->name() == "Create") {
            m_createPending = true;
            m_refused = false;
            m_createTime = Engine::Time::unscaledTime();
        } else if (pressed->name() == "Roll") {
            m_createPending = false;
            m_refused = false;
            ++m_rolls;
        } else if (pressed->name() == "Center" && m_createPending) {
            m_refused = true;
        }
        m_last = Engine::Ref<Engine::SceneObject>(pressed);
        m_lastTime = Engine::Time::unscaledTime();
        m_nextTime = m_lastTime + kPause;
        // The next touch gets a new finger number, so it cannot be mixed up with the one just
        // lifted.
        ++m_finger;
        return;
    }
    // The pause holds back new presses only; a finger that is down was already lifted above.
    if (Engine::Time::unscaledTime() < m_nextTime)
        return;
    Engine::SceneObject* target = NextTarget();
    Engine::Vector2 point;
    if (!target || !ScreenPointOf(target, point))
        return;
    // A hint's button is logged with what the hint said: a crowd's logs then tell why.
    const bool hint = target == ButtonOf<UICommonHint, CommonHint>("Center") && !CommonHint::g_text.empty();
    Engine::Log::Message("auto: pressing " + target->name() + (hint ? " (" + CommonHint::g_text + ")" : ""));
    Engine::InputDriver::BeginTouch(m_finger, point);
    // Remembering the target is what makes the next update lift the finger before it looks for
    // anything else.
    m_pressed = Engine::Ref<Engine::SceneObject>(target);
    ++m_presses;
}
