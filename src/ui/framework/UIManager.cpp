/*
 * Keeps windows in a table by string key and opens, closes, animates and stacks them. An open
 * request looks its key up, creates the window on a miss, settles the shield and then runs a show
 * style, which calls the window's Show or Hide. Closing leaves the window in the table for reuse,
 * while DelUI and DelAllUI destroy it. A list of child and parent links brings a parent window
 * back when its child closes. Separately, a process-wide DepthState hands out panel depths and z
 * positions as layouts join, and takes them back as they leave or are found destroyed.
 */
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/DebugHelper.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/UIHelperHooks.h"
#include "net/NetworkHooks.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "ui/framework/ClickCheckFlags.h"
#include "ui/framework/HFUIPanelBase.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"

namespace {

// Null for a null component and for one that is no window, so a single check on the result covers
// both a reference whose window is gone and a wrong class.
IUIPanel* PanelOf(Engine::Component* c) {
    return dynamic_cast<IUIPanel*>(c);
}

// The way back from the interface to the component, needed wherever a window is held by
// Engine::Ref or compared with the entries of the parent list.
Engine::Component* ComponentOf(IUIPanel& p) {
    return dynamic_cast<Engine::Component*>(&p);
}

// The object and all its parents active.
bool ActiveInScene(Engine::SceneObject* o) {
    return o && o->activeInHierarchy();
}

// Moves the root's shield and the click check together. Opening passes false to both and closing
// passes true, so ShieldAllUI(true) is the state with no shield window open.
void Shield(bool Isopen) {
    UIRootInstrance::instance()->ShieldAllUI(!Isopen);
    ClickCheckFlags::set_NeedCheck(!Isopen);
}

// --- depth and z bookkeeping: process-wide, forgotten by the singleton reset ---
struct DepthState {
    int CURRENT_MAX_DEPTH = UIManager::INIT_DEPTH;
    // These maps are keyed by the layout object's name, such as "UIBag(Clone)", not by the window
    // key. Two layouts of the same name would share one entry.
    std::map<std::string, int> windowToNewDepth;
    std::map<std::string, int> windowToLastDepth;
    // z runs against depth: the running depth is the highest of its entries, the running z the
    // lowest.
    std::map<std::string, float> windowToNewZPos;
    std::map<std::string, float> windowToLastZPos;
    float CURRENT_MAX_POSZ = 0;
    // The layout each entry stands for: a window destroyed without leaving (DelUI, DelAllUI) gives
    // its depth back once it is gone.
    std::map<std::string, Engine::Ref<Engine::Transform>> joined;
    // A reset lays the open windows out again from the start; when they still pass the limit it
    // keeps that layout instead of resetting inside itself without end.
    bool resettingDepth = false;
    bool resettingZPos = false;
};

DepthState& Depth() {
    static DepthState state;
    // Registered once, on the first call. The reset assigns a fresh value to the same object, so a
    // DepthState& already held by a caller still refers to the current state.
    static const int reset = Engine::Singletons::AddReset([] { state = DepthState{}; });
    (void)reset;
    return state;
}

// Forgets the windows destroyed since they joined, true when there was one.
bool ForgetTheGone(DepthState& d) {
    bool any = false;
    for (auto it = d.joined.begin(); it != d.joined.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        // All four maps drop the name together, but the running depth and z are left as they were.
        // A caller that gets true has to recompute them with the two Follow functions.
        d.windowToNewDepth.erase(it->first);
        d.windowToLastDepth.erase(it->first);
        d.windowToNewZPos.erase(it->first);
        d.windowToLastZPos.erase(it->first);
        it = d.joined.erase(it);
        any = true;
    }
    return any;
}

// The running depth and z follow the windows still open: the next one opens just above the
// topmost of them, whatever order the others closed in, so the stack never grows past them.
void FollowTheOpenDepth(DepthState& d) {
    // Recomputed from the entries rather than stepped back. With windows at 120 and 180 and
    // INIT_DEPTH below both, closing the one at 120 leaves 180, and closing the one at 180 gives
    // 120.
    d.CURRENT_MAX_DEPTH = UIManager::INIT_DEPTH;
    for (const auto& [name, depth] : d.windowToNewDepth)
        d.CURRENT_MAX_DEPTH = std::max(d.CURRENT_MAX_DEPTH, depth);
}
void FollowTheOpenZ(DepthState& d) {
    // Starting at 0 means that no open windows, or only entries at 0, give 0 again.
    d.CURRENT_MAX_POSZ = 0;
    for (const auto& [name, z] : d.windowToNewZPos)
        d.CURRENT_MAX_POSZ = std::min(d.CURRENT_MAX_POSZ, z);
}

std::vector<Engine::UI::Panel*> GetUIPanels(Engine::Transform* t) {
    if (!t)
        return {};
    return t->sceneObject()->GetComponentsInChildren<Engine::UI::Panel>(true);
}

// The window key a layout object's name stands for ("UIBag(Clone)" -> "UIBag").
bool WindowKeyOfLayout(const std::string& name, std::string& key) {
    // Seven is the length of "(Clone)". A shorter name has to stop here, since the unsigned
    // subtraction below would wrap. The ending itself is not compared: the last seven characters
    // are cut whatever they are.
    if (name.size() < 7)
        return false;
    key = name.substr(0, name.size() - 7);
    return true;
}

}  // namespace

void UIManager::UIShowState::AddPanelState(const std::string& name, Depthshow b) {
    // A repeated key overwrites its entry in place, so each window has one saved state and the
    // order of first insertion is kept.
    for (auto& [key, value] : m_panelShowState)
        if (key == name) {
            value = std::move(b);
            return;
        }
    m_panelShowState.emplace_back(name, std::move(b));
}

// Null means either an unknown key or a window destroyed elsewhere while its row stayed. The open
// functions treat both alike and create the window anew.
Engine::Component* UIManager::Find(const std::string& key) const {
    for (const Window& w : m_table)
        if (w.key == key)
            return w.window.Get();
    return nullptr;
}

void UIManager::AddWindow(const std::string& key, Engine::Component* window) {
    // Reuses the row of a window that is gone, so a key never has two rows and Find's first match
    // is the only one.
    for (Window& w : m_table)
        if (w.key == key) {
            w.window = window;
            return;
        }
    m_table.push_back({key, window});
}

std::vector<Engine::Component*> UIManager::Windows() const {
    std::vector<Engine::Component*> out;
    for (const Window& w : m_table)
        if (Engine::Component* c = w.window.Get())
            out.push_back(c);
    return out;
}

void UIManager::ShowClassRoute(Engine::Component* window, bool Isopen, ePanelShowStyle _style,
                               EUICameraType cameraType, bool skipWithoutObject) {
    // The class route, shared by ShowUIByClassName and HFOpenUI. It weighs the other open windows
    // before it lifts the shield and tells the root about the panel, neither of which
    // BeginShowPanel does.
    IUIPanel* panel = PanelOf(window);
    if (!panel)
        return;
    if (panel->IsShield() && !panel->IsIgonreOpen()) {
        bool otherOpen = false;
        for (const Window& w : m_table) {
            Engine::Component* other = w.window.Get();
            // The window itself is left out because it is still active at this point even when
            // closing; its style runs only at the end.
            if (!other || other == window)
                continue;
            IUIPanel* op = PanelOf(other);
            if (!op || op->IsIgnoreClose())
                continue;
            Engine::SceneObject* obj = op->GetGameObject();
            if (!obj && skipWithoutObject)
                continue;
            if (ActiveInScene(obj)) {
                otherOpen = true;
                break;
            }
        }
        // Opening always raises the shield; closing lifts it only when no other counted window is
        // active. With A and B open, closing B finds A and changes nothing, and closing A
        // afterwards lifts it.
        if (Isopen || !otherOpen)
            Shield(Isopen);
    }
    UIRootInstrance* root = UIRootInstrance::instance();
    // The root is told of the panel before the style is applied, because ApplyStyle may call Show
    // or Hide at once.
    root->SetCamera(panel, cameraType);
    root->JoinPanel(panel, panel->SetAnchor(), cameraType);
    ApplyStyle(*panel, Isopen, _style);
}

void UIManager::ApplyStyle(IUIPanel& panel, bool Isopen, ePanelShowStyle _style) {
    Engine::SceneObject* obj = panel.GetGameObject();
    switch (_style) {
        case ePanelShowStyle::CenterScaleBigNomal:
            ShowCenterScaleBigNomal(panel, obj, Isopen);
            break;
        case ePanelShowStyle::UpToSlide:
            ShowTopDownToSlide(panel, obj, true, Isopen);
            break;
        case ePanelShowStyle::DownToSlide:
            ShowTopDownToSlide(panel, obj, false, Isopen);
            break;
        case ePanelShowStyle::LeftToSlide:
            ShowLeftRigthToSlide(panel, obj, false, Isopen);
            break;
        case ePanelShowStyle::RightToSlide:
            ShowLeftRigthToSlide(panel, obj, true, Isopen);
            break;
        // Nomal and any style without its own case are shown and hidden without animation.
        default:
            ShowNormal(panel, obj, Isopen);
            break;
    }
}

Engine::Component* UIManager::OpenUI(const std::string& panleName, ePanelShowStyle _style) {
    if (panleName.empty()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "panleName name is Empty");
        return nullptr;
    }
    return BeginShowPanel(panleName, true, _style);
}

// The name route behind OpenUI. It sets the shield from this window alone and makes no camera or
// root calls.
Engine::Component* UIManager::BeginShowPanel(const std::string& panleName, bool Isopen,
                                             ePanelShowStyle _style) {
    Engine::Component* window = Find(panleName);
    if (!window) {
        // Closing a window that does not exist must not create it just to hide it.
        if (!Isopen)
            return nullptr;
        window = OrrinCommon::GameUnitCreater::CreateGameUnit(panleName);
        if (!window)
            return nullptr;
        // A table that names a component of no window gets nothing, as the class route gives.
        if (!PanelOf(window)) {
            DebugHelper::LogError(DebugTypeEnum::UI, "OpenUI: not a window class: " + panleName);
            Engine::DestroyNow(window->sceneObject());
            return nullptr;
        }
        // Entered only after the class check, so a rejected component leaves no row behind.
        AddWindow(panleName, window);
    }
    IUIPanel* panel = PanelOf(window);
    if (!panel)
        return window;
    if (panel->IsShield())
        Shield(Isopen);
    ApplyStyle(*panel, Isopen, _style);
    return window;
}

Engine::Component* UIManager::ShowUIByClassName(const std::string& className, bool Isopen,
                                                ePanelShowStyle _style, EUICameraType cameraType) {
    Engine::Component* window = Find(className);
    if (!window) {
        // As in the name route, only an open request may create a window.
        if (!Isopen || className.empty())
            return nullptr;
        window = OrrinCommon::GameUnitCreater::CreateGameUnit(className);
        if (!window)
            return nullptr;
        // A component that is no window has no place in the window table.
        if (!PanelOf(window)) {
            DebugHelper::LogError(DebugTypeEnum::UI, "ShowUIByClassName: not a window class: " + className);
            Engine::DestroyNow(window->sceneObject());
            return nullptr;
        }
        AddWindow(className, window);
    }
    // Found and new windows take the same path, so opening a window that is already open runs its
    // style and its Show again.
    ShowClassRoute(window, Isopen, _style, cameraType, true);
    return window;
}

Engine::Component* UIManager::HFOpenUI(const std::string& pPanelName, const std::string& pUIClassName,
                                       bool Isopen, ePanelShowStyle _style, EUICameraType cameraType) {
    // The table key is the panel name. The class name is used only when the host is created, so a
    // later call with the same panel name and another class name gets the existing host unchanged.
    Engine::Component* window = Find(pPanelName);
    if (!window) {
        if (!Isopen)
            return nullptr;
        auto* host = OrrinCommon::GameUnitCreater::CreateGameUnit<HFUIPanelBase>();
        // Both names are set before InitHFInstance, which receives no arguments of its own.
        host->PanelName = pPanelName;
        host->UIClassName = pUIClassName;
        host->InitHFInstance();
        window = host;
        AddWindow(pPanelName, window);
    }
    ShowClassRoute(window, Isopen, _style, cameraType, false);
    return window;
}

void UIManager::HFCloseUI(const std::string& pPanelName) {
    // With Isopen false nothing is created, so the class name passed here is not read.
    HFOpenUI(pPanelName, "", false, ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// --- show styles ---

void UIManager::ShowNormal(IUIPanel& _sender, Engine::SceneObject* _senderObj, bool isopen) {
    if (isopen) {
        // The object is made active before Show, so the window's own Show code runs on an active
        // object.
        if (_senderObj)
            _senderObj->set_active(true);
        _sender.Show();
    } else {
        if (_senderObj)
            _senderObj->set_active(false);
        _sender.Hide();
        // Last, after the window is inactive and hidden, so a parent brought back here does not
        // appear while its child is still showing.
        CheakRecaver(_sender);
    }
}

void UIManager::ShowCenterScaleBigNomal(IUIPanel& _sender, Engine::SceneObject* _senderObj, bool isopen) {
    // Without an object nothing happens at all, not even Show or Hide; ShowNormal would still call
    // them.
    if (!_senderObj)
        return;
    auto* tween = _senderObj->GetComponent<Engine::UI::TweenScale>();
    // The tween stays on the object after the first use, so every value it needs is set again on
    // each call.
    if (!tween)
        tween = _senderObj->AddComponent<Engine::UI::TweenScale>();
    tween->set_enabled(true);
    // Closing swaps the end points and still plays forward: opening runs from zero to one, closing
    // from one to zero.
    tween->from = isopen ? Engine::Vector3::Zero() : Engine::Vector3::One();
    tween->to = isopen ? Engine::Vector3::One() : Engine::Vector3::Zero();
    tween->ResetToBeginning();
    // Show or Hide is called at the start of the animation here, while the sliding styles call it
    // at the end.
    if (isopen)
        _sender.Show();
    else
        _sender.Hide();
    tween->set_duration(0.3f);
    tween->set_method(Engine::UI::Tweener::Method::EaseInOut);
    // Needed on closing too, since the object has to stay active for the shrinking to be seen. The
    // finish callback makes it inactive.
    _senderObj->set_active(true);
    tween->PlayForward();
    // The callback holds a reference instead of the panel itself, because the window may be
    // destroyed before the animation ends. PanelOf then gives null and the callback does nothing.
    Engine::Ref<Engine::Component> window = ComponentOf(_sender);
    tween->SetOnFinished([window, isopen] {
        Engine::Component* c = window.Get();
        IUIPanel* panel = PanelOf(c);
        if (!panel)
            return;
        Engine::SceneObject* obj = panel->GetGameObject();
        if (isopen) {
            if (obj)
                obj->set_active(true);
        } else {
            // On closing, the parent is brought back before this object goes inactive, so the
            // parent's Show runs while the child is still active.
            UIManager::instance().CheakRecaver(*panel);
            if (obj)
                obj->set_active(false);
        }
    });
}

namespace {

// Moves the window between an offset and zero. The same end points serve both ways: opening plays
// from the offset to zero, closing plays it in reverse.
void Slide(IUIPanel& sender, Engine::SceneObject* obj, Engine::Vector3 from, bool isopen) {
    if (!obj)
        return;
    auto* tween = obj->GetComponent<Engine::UI::TweenPosition>();
    if (!tween)
        tween = obj->AddComponent<Engine::UI::TweenPosition>();
    tween->from = from;
    tween->to = Engine::Vector3::Zero();
    tween->set_duration(0.5f);
    tween->set_method(Engine::UI::Tweener::Method::EaseInOut);
    obj->set_active(true);
    Engine::Ref<Engine::Component> window = ComponentOf(sender);
    // Show and Hide wait for the movement to end, and so does the return of a parent. As in the
    // scaling style, a window destroyed meanwhile is skipped.
    tween->SetOnFinished([window, isopen] {
        IUIPanel* panel = PanelOf(window.Get());
        if (!panel)
            return;
        if (isopen) {
            panel->Show();
        } else {
            panel->Hide();
            UIManager::instance().CheakRecaver(*panel);
        }
    });
    if (isopen)
        tween->PlayForward();
    else
        tween->PlayReverse();
}

}  // namespace

void UIManager::ShowTopDownToSlide(IUIPanel& _sender, Engine::SceneObject* _senderObj, bool IsTop,
                                   bool isopen) {
    // From the top the window starts at y 720 and comes to rest at 0; from below it starts at y
    // -720. Closing goes back to the same offset.
    Slide(_sender, _senderObj, IsTop ? Engine::Vector3{0, 720, 0} : Engine::Vector3{0, -720, 0}, isopen);
}

void UIManager::ShowLeftRigthToSlide(IUIPanel& _sender, Engine::SceneObject* _senderObj, bool IsRight,
                                     bool isopen) {
    // The same along x: a right-hand window starts at 1280, a left-hand one at -1280.
    Slide(_sender, _senderObj, IsRight ? Engine::Vector3{1280, 0, 0} : Engine::Vector3{-1280, 0, 0}, isopen);
}

// Called as a window closes. If a parent was recorded for it through PushRelevan, the link is used
// up and the parent shown again; otherwise nothing happens.
void UIManager::CheakRecaver(IUIPanel& _sender) {
    Engine::Component* child = ComponentOf(_sender);
    if (m_relevanStack.empty() || !child)
        return;
    auto it = std::find_if(m_relevanStack.begin(), m_relevanStack.end(),
                           [child](const auto& e) { return e.first == child; });
    if (it == m_relevanStack.end())
        return;
    // Copied out first, because erasing the entry below invalidates the iterator.
    Engine::Ref<Engine::Component> parentRef = it->second;
    // Removed before the parent runs: its Show may itself open or close windows.
    m_relevanStack.erase(it);
    Engine::Component* parentComponent = parentRef.Get();
    IUIPanel* parent = PanelOf(parentComponent);
    if (!parent)
        return;
    // The closing child may just have lifted the shield, so a shield parent raises it again. These
    // are the two values Shield(true) sets.
    if (parent->IsShield()) {
        UIRootInstrance::instance()->ShieldAllUI(false);
        ClickCheckFlags::set_NeedCheck(false);
    }
    // Compared as a whole with the parent's ToString text, so any difference in that text sends
    // the window to the plain branch.
    static const char* const kMainWindows[] = {
        "UIMainCharacter (UIMainCharacter)",
        "UISkill (UISkill)",
        "UIForge (UIForge)",
        "UITask (UITask)",
        "UIWing (UIWing)",
        "UISocial (UISocial)",
        "UIGuild (UIGuild)",
        "UICamp (UICamp)",
    };
    const std::string text = parentComponent->ToString();
    const bool mainWindow = std::any_of(std::begin(kMainWindows), std::end(kMainWindows),
                                        [&text](const char* name) { return text == name; });
    if (mainWindow) {
        // These windows return with the scaling animation, and the BottomBtns event is sent with
        // true. ResetMainUI sends the same event with false.
        ShowCenterScaleBigNomal(*parent, parent->GetGameObject(), true);
        UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
    } else {
        parent->Show();
        if (Engine::SceneObject* obj = parent->GetGameObject())
            obj->set_active(true);
    }
}

void UIManager::PushRelevan(const std::string& childKey, const std::string& parentKey) {
    Engine::Component* child = Find(childKey);
    Engine::Component* parent = Find(parentKey);
    // Both windows must already be in the table, so the link has to be recorded after both were
    // opened; a missing one means no link and no error.
    if (!child || !parent)
        return;
    for (const auto& entry : m_relevanStack)
        if (entry.first == child) {
            // The first parent stays; the caller's remaining steps must still run.
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::UI, childKey + " already has a parent window recorded");
            return;
        }
    m_relevanStack.emplace_back(child, parent);
}

Engine::Component* UIManager::RelevanParentOf(const Engine::Component* child) const {
    // Null both when no link exists and when the recorded parent has since been destroyed.
    for (const auto& entry : m_relevanStack)
        if (entry.first.Get() == child)
            return entry.second.Get();
    return nullptr;
}

// --- whole set ---

void UIManager::CloseAll(bool clearRelevan) {
    // A snapshot: a window's Hide may open or close others.
    std::vector<Engine::Ref<Engine::Component>> windows;
    for (const Window& w : m_table)
        windows.push_back(w.window);
    // Only windows hidden by this call are collected, for the link cleanup at the end.
    std::vector<Engine::Component*> closed;
    for (const auto& ref : windows) {
        Engine::Component* c = ref.Get();
        IUIPanel* panel = PanelOf(c);
        if (!panel || panel->IsIgnoreClose())
            continue;
        Engine::SceneObject* obj = panel->GetGameObject();
        // Windows that are already inactive get no second Hide.
        if (obj && obj->active()) {
            panel->Hide();
            obj->set_active(false);
            closed.push_back(c);
        }
        // Done for a shield window even if it was already inactive. Only the click check is
        // restored here; ResetMainUI makes the ShieldAllUI call itself.
        if (panel->IsShield() && !ClickCheckFlags::NeedCheck())
            ClickCheckFlags::set_NeedCheck(true);
    }
    // This path calls Hide directly and never CheakRecaver, so no parent comes back. The links of
    // the closed children must therefore go too, or a later close could bring up an old parent.
    // Without clearRelevan, links of children that were not closed here stay.
    if (clearRelevan) {
        m_relevanStack.clear();
        return;
    }
    std::erase_if(m_relevanStack, [&closed](const auto& e) {
        return std::find(closed.begin(), closed.end(), e.first.Get()) != closed.end();
    });
}

void UIManager::CloseAllUI() {
    CloseAll(true);
}

void UIManager::CloseAllUINoClearRelevan() {
    CloseAll(false);
}

void UIManager::DelAllUIExcept(const std::string& key) {
    // Despite the name nothing is destroyed: the other windows are only made inactive, without
    // Hide, and keep their rows. Windows that ignore closing are passed over.
    for (const Window& w : m_table) {
        if (w.key == key)
            continue;
        IUIPanel* panel = PanelOf(w.window.Get());
        if (!panel || panel->IsIgnoreClose())
            continue;
        Engine::SceneObject* obj = panel->GetGameObject();
        if (obj && obj->active())
            obj->set_active(false);
    }
}

void UIManager::DelUI(const std::string& key) {
    auto it = std::find_if(m_table.begin(), m_table.end(), [&key](const Window& w) { return w.key == key; });
    if (it == m_table.end())
        return;
    if (Engine::Component* c = it->window.Get())
        if (Engine::SceneObject* obj = c->sceneObject())
            Engine::Destroy(obj);
    // The row goes at once, so the next open under this key creates a new window. Parent links
    // naming the old one stay in the list.
    m_table.erase(it);
    Engine::Resources::UnloadUnused();
}

void UIManager::DelAllUI() {
    // IsIgnoreClose is not asked here, so windows that CloseAll spares, such as the wait mask, are
    // destroyed as well.
    for (const Window& w : m_table)
        if (Engine::Component* c = w.window.Get())
            if (Engine::SceneObject* obj = c->sceneObject())
                Engine::Destroy(obj);
    m_table.clear();
    Engine::Resources::UnloadUnused();
}

void UIManager::PushState() {
    // At most one state is held: until RevertState takes it, further calls change nothing and the
    // first picture stays.
    if (!m_stateStack.empty())
        return;
    UIShowState state;
    for (const Window& w : m_table) {
        Engine::Component* c = w.window.Get();
        if (!c || !c->sceneObject() || !c->sceneObject()->active())
            continue;
        Engine::Transform* node = c->transform();
        // A window without children has no first child to read the z from below.
        if (node->childCount() == 0)
            continue;
        UIShowState::Depthshow show;
        for (Engine::UI::Panel* panel : GetUIPanels(node)) {
            const std::string& name = panel->sceneObject()->name();
            auto found = std::find_if(show.paneldepth.begin(), show.paneldepth.end(),
                                      [&name](const auto& e) { return e.first == name; });
            // Panels are recorded by object name. When two in one window share a name, the later
            // depth replaces the earlier one, and RevertState gives it to both.
            if (found != show.paneldepth.end())
                found->second = panel->depth();
            else
                show.paneldepth.emplace_back(name, panel->depth());
        }
        Engine::Transform* first = node->GetChild(0);
        // Without a panel on its first child the window is left out of the state altogether, its
        // collected depths included.
        if (!first->sceneObject()->GetComponent<Engine::UI::Panel>())
            continue;
        show.z = first->localPosition().z;
        state.AddPanelState(w.key, std::move(show));
    }
    state.AddRootState(UIRootInstrance::instance()->GetState());
    m_stateStack.push_back(std::move(state));
}

void UIManager::RevertState() {
    if (m_stateStack.empty())
        return;
    // Taken off the stack before anything is restored, so PushState can save a new state from here
    // on.
    UIShowState state = std::move(m_stateStack.back());
    m_stateStack.pop_back();
    for (const auto& [key, show] : state.GetPanel()) {
        Engine::Component* c = Find(key);
        // Windows destroyed since the state was saved are skipped, not created again.
        if (!c || !c->sceneObject())
            continue;
        Engine::Transform* node = c->transform();
        for (Engine::UI::Panel* panel : GetUIPanels(node)) {
            const std::string& name = panel->sceneObject()->name();
            for (const auto& [panelName, depth] : show.paneldepth)
                if (panelName == name)
                    panel->set_depth(depth);
        }
        if (Engine::Transform* first = node->GetChild(0))
            if (first->sceneObject()->GetComponent<Engine::UI::Panel>()) {
                Engine::Vector3 p = first->localPosition();
                first->set_localPosition({p.x, p.y, show.z});
            }
        // Makes the window active without calling Show. Windows opened after PushState are not
        // closed here.
        c->sceneObject()->set_active(true);
    }
    UIRootInstrance::instance()->SetState(state.GetRoot());
}

void UIManager::ResetMainUI(bool coseall) {
    if (coseall)
        CloseAllUI();
    // Sent even when the windows are left open, so the shield is lifted in both cases.
    UIRootInstrance::instance()->ShieldAllUI(true);
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
}

// --- do-not-show-again list ---

void UIManager::AddKeyToDontShowAgain(const std::string& tipsName) {
    // Empty and repeated names are refused, so each name stands in the list at most once.
    if (!tipsName.empty() && !DontShowAgain(tipsName))
        m_dontShowAgainlist.push_back(tipsName);
}

void UIManager::RemoveDontShowAgain(const std::string& tipsName) {
    if (!tipsName.empty())
        std::erase(m_dontShowAgainlist, tipsName);
}

bool UIManager::DontShowAgain(const std::string& tipsName) const {
    return std::find(m_dontShowAgainlist.begin(), m_dontShowAgainlist.end(), tipsName) !=
           m_dontShowAgainlist.end();
}

// --- depth and z ---

int UIManager::CURRENT_MAX_DEPTH() {
    return Depth().CURRENT_MAX_DEPTH;
}

float UIManager::CURRENT_MAX_POSZ() {
    return Depth().CURRENT_MAX_POSZ;
}

void UIManager::JoinPanel(Engine::Transform* control) {
    if (!control)
        return;
    // Depth and z are recorded separately under the same layout name; LeavePanel undoes both.
    SetWindowDepth(control);
    SetWindowZPos(control);
}

void UIManager::LeavePanel(Engine::Transform* control) {
    if (!control)
        return;
    LeaveWindowDepth(control);
    LeaveWindowZPos(control);
}

void UIManager::ClearDepth() {
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
    // Only the records are dropped: the panels keep the depths and positions they have now, and
    // the next layout to join starts from the initial values.
    Depth() = DepthState{};
}

void UIManager::SetWindowDepth(Engine::Transform* control) {
    DepthState& d = Depth();
    const std::string& name = control->sceneObject()->name();
    // Not during a reset: following the recorded depths there would pull the running value back up
    // to entries that are not packed again yet.
    if (!d.resettingDepth && ForgetTheGone(d)) {
        FollowTheOpenDepth(d);
        FollowTheOpenZ(d);
    }
    d.joined[name] = control;
    // The running depth before this window joined is kept as its base; LeaveWindowDepth subtracts
    // it again.
    d.windowToLastDepth[name] = d.CURRENT_MAX_DEPTH;
    d.CURRENT_MAX_DEPTH = offsetDepth(control, d.CURRENT_MAX_DEPTH);
    d.windowToNewDepth[name] = d.CURRENT_MAX_DEPTH;
    if (d.CURRENT_MAX_DEPTH > 5000 && !d.resettingDepth)
        ResetDepth();
}

int UIManager::offsetDepth(Engine::Transform* go, int depth) {
    std::vector<Engine::UI::Panel*> panels = GetUIPanels(go);
    // A node with no panel of its own (a page hosted in a window) keeps the running depth: dropping
    // it to 0 would open the next window beneath the one already shown.
    if (panels.empty())
        return depth;
    const int first = panels.front()->depth();
    // Counts from just below the first panel, keeping the spacing. At running depth 100, panels 3,
    // 5 and 9 have base 2 and become 101, 103 and 107, and 107 is returned. Re-based at 50, the
    // same panels have base 100 and become 51, 53 and 57, which is what lets ResetDepth pack
    // windows that were already raised. A first panel at 1 or below has base 0.
    const int base = first >= 2 ? first - 1 : 0;
    int max = 0;
    for (Engine::UI::Panel* p : panels) {
        p->set_depth(p->depth() - base + depth);
        max = std::max(max, p->depth());
    }
    return max;
}

void UIManager::recaverDepth(Engine::Transform* go, int depth) {
    // Takes off the base the window joined at: 101, 103 and 107 with base 100 become 1, 3 and 7.
    // The spacing survives, though not necessarily the layout's first values.
    for (Engine::UI::Panel* p : GetUIPanels(go))
        p->set_depth(p->depth() - depth);
}

void UIManager::LeaveWindowDepth(Engine::Transform* control) {
    DepthState& d = Depth();
    const std::string& name = control->sceneObject()->name();
    auto newIt = d.windowToNewDepth.find(name);
    // A layout that never joined, or has already left, must not have its depths lowered again.
    if (newIt == d.windowToNewDepth.end())
        return;
    const int last = d.windowToLastDepth.count(name) ? d.windowToLastDepth[name] : 0;
    recaverDepth(control, last);
    d.windowToNewDepth.erase(name);
    d.windowToLastDepth.erase(name);
    // The joined entry serves depth and z alike, so whichever half leaves second removes it.
    if (!d.windowToNewZPos.count(name))
        d.joined.erase(name);
    ForgetTheGone(d);
    FollowTheOpenDepth(d);
}

void UIManager::SetWindowZPos(Engine::Transform* control) {
    DepthState& d = Depth();
    const std::string& name = control->sceneObject()->name();
    // Skipped during a reset for the same reason as in SetWindowDepth: old entries would pull the
    // running z back down.
    if (!d.resettingZPos && ForgetTheGone(d)) {
        FollowTheOpenDepth(d);
        FollowTheOpenZ(d);
    }
    d.joined[name] = control;
    d.windowToLastZPos[name] = d.CURRENT_MAX_POSZ;
    d.CURRENT_MAX_POSZ = offsetPosZ(control, d.CURRENT_MAX_POSZ);
    d.windowToNewZPos[name] = d.CURRENT_MAX_POSZ;
    if (d.CURRENT_MAX_POSZ < -5000 && !d.resettingZPos)
        ResetZPos();
}

float UIManager::offsetPosZ(Engine::Transform* tra, float depth) {
    Engine::Vector3 p = tra->localPosition();
    tra->set_localPosition({p.x, p.y, depth});
    // The layout sits at the running z, and the next one starts beyond its lowest descendant. At
    // -200 with a lowest child at -30, the value returned is -230 plus DEPTH_POSZ.
    return depth + DEPTH_POSZ + GetPanelMaxDepth(tra);
}

float UIManager::GetPanelMaxDepth(Engine::Transform* tra) {
    // Gives the lowest local z below the node, or 0 when none is negative. Values are not added up
    // along parents: a child at -20 inside one at -30 gives -30.
    float min = 0;
    std::vector<Engine::Transform*> stack(tra->children().rbegin(), tra->children().rend());
    while (!stack.empty()) {
        Engine::Transform* t = stack.back();
        stack.pop_back();
        const float z = t->localPosition().z;
        if (z < min) {
            min = z;
            // Checked only when a new minimum is found, so several nodes beyond the limit are
            // logged only while each goes lower than the last.
            if (min < -5000)
                Engine::Log::Error(tra->sceneObject()->name() + "的组件" + t->sceneObject()->name() +
                                   "Z深度为：" + std::to_string(z));
        }
        // Children are pushed in reverse so that they come off the stack in their own order.
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it)
            stack.push_back(*it);
    }
    return min;
}

void UIManager::LeaveWindowZPos(Engine::Transform* control) {
    DepthState& d = Depth();
    const std::string& name = control->sceneObject()->name();
    auto newIt = d.windowToNewZPos.find(name);
    if (newIt == d.windowToNewZPos.end())
        return;
    // Clears x and y along with z, so a layout that was moved sideways returns to the origin.
    control->set_localPosition(Engine::Vector3::Zero());
    d.windowToNewZPos.erase(name);
    d.windowToLastZPos.erase(name);
    if (!d.windowToNewDepth.count(name))
        d.joined.erase(name);
    ForgetTheGone(d);
    FollowTheOpenZ(d);
}

void UIManager::ResetDepth() {
    DepthState& d = Depth();
    // Works on a copy, since SetWindowDepth writes to the map during the loop. The map is ordered
    // by name, so sorting by depth is what keeps the windows in their present stacking order.
    std::vector<std::pair<std::string, int>> entries(d.windowToNewDepth.begin(), d.windowToNewDepth.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    d.CURRENT_MAX_DEPTH = INIT_DEPTH;
    d.resettingDepth = true;
    UIManager& manager = instance();
    std::vector<std::string> packed;
    for (const auto& [name, value] : entries) {
        (void)value;
        std::string key;
        if (!WindowKeyOfLayout(name, key))
            continue;
        // The table knows window keys and the records know layout names, so the key is cut from
        // the name and the layout is taken as the window's first child.
        Engine::Component* c = manager.Find(key);
        if (c && c->transform()->childCount() > 0) {
            SetWindowDepth(c->transform()->GetChild(0));
            packed.push_back(name);
        }
    }
    // What is not packed again (a page joined on its own) no longer counts toward the running
    // depth, as the re-base leaves it.
    for (auto& [name, depth] : d.windowToNewDepth)
        if (std::find(packed.begin(), packed.end(), name) == packed.end())
            depth = INIT_DEPTH;
    // Cleared last; until then a total above 5000 cannot start another reset from inside
    // SetWindowDepth.
    d.resettingDepth = false;
}

void UIManager::ResetZPos() {
    DepthState& d = Depth();
    std::vector<std::pair<std::string, float>> entries(d.windowToNewZPos.begin(), d.windowToNewZPos.end());
    // Descending, because z falls as windows stack up: the highest z belongs to the bottom window
    // and has to be placed first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    d.CURRENT_MAX_POSZ = 0;
    d.resettingZPos = true;
    UIManager& manager = instance();
    std::vector<std::string> packed;
    for (const auto& [name, value] : entries) {
        (void)value;
        std::string key;
        if (!WindowKeyOfLayout(name, key))
            continue;
        Engine::Component* c = manager.Find(key);
        if (c && c->transform()->childCount() > 0) {
            SetWindowZPos(c->transform()->GetChild(0));
            packed.push_back(name);
        }
    }
    // Entries not placed again count as 0, so their old low values cannot pull the running z down
    // when FollowTheOpenZ next runs.
    for (auto& [name, z] : d.windowToNewZPos)
        if (std::find(packed.begin(), packed.end(), name) == packed.end())
            z = 0;
    d.resettingZPos = false;
}

// The network hook destroys the windows and empties the table, so each is created anew when next
// opened.
ORRIN_REGISTER {
    NetworkHooks::CloseAllWindows().Set([] { UIManager::instance().DelAllUI(); });
}

// The helper hook only hides them and clears the parent links; the windows stay in the table for
// reuse.
ORRIN_REGISTER {
    UIHelperHooks::CloseAllWindows().Set([] { UIManager::instance().CloseAllUI(); });
}
