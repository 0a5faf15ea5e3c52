/*
 * Shows a rules text and its title, handed from the panel to its content through shared static
 * strings. UIRuleTips writes the strings and raises Rule_Infos; UIRuleTipsWnd hears the event and
 * copies them into its labels. The strings must be written before the event, as Refresh reads them
 * and the event carries nothing. A request made before the content listens is picked up by the
 * event OnStart raises after the layout has loaded.
 */
#include "ui/widgets/UIRuleTips.h"

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/Singletons.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"

namespace {

constexpr int kDefaultTitle = 900221;

}  // namespace

const Engine::ClassInfo<UIRuleTips> UIRuleTips::s_class = Engine::ClassInfo<UIRuleTips>("UIRuleTips");
const Engine::ClassInfo<UIRuleTipsWnd> UIRuleTipsWnd::s_class =
    Engine::ClassInfo<UIRuleTipsWnd>("UIRuleTipsWnd");

std::string UIRuleTipsWnd::g_RuleTipsLabel;

// Looked up on first use: the language table is loaded after start-up has begun.
std::string& UIRuleTipsWnd::g_TitleLabel() {
    static std::optional<std::string> title;
    // A static initialiser runs once, so the reset is registered a single time. After a reset the
    // title is empty again and the next call looks it up anew.
    static const int reset = Engine::Singletons::AddReset([] {
        title.reset();
        g_RuleTipsLabel.clear();
    });
    (void)reset;
    if (!title)
        title = GameHelpers::Language(kDefaultTitle);
    // Returned by reference because SetLabelInfos assigns the new title through it.
    return *title;
}

void UIRuleTips::OnStart() {
    LoadLayout("UIRuleTips", "UIRuleTips", [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::Rule_Infos);
    });
}

void UIRuleTips::SetRuleLabel(const std::string& text, const std::optional<std::string>& title) {
    // Only a missing title falls back to the default; an empty string is used as given. The
    // default is written each time, so a title from an earlier request does not linger.
    SetLabelInfos(title ? *title : GameHelpers::Language(kDefaultTitle), text);
}

void UIRuleTips::SetLabelInfos(const std::string& title, const std::string& text) {
    UIRuleTipsWnd::g_TitleLabel() = title;
    UIRuleTipsWnd::g_RuleTipsLabel = text;
    UIEM::instance().OnEvent(UIEventEnum::Rule_Infos);
}

void UIRuleTipsWnd::OnCreate() {
    // A node absent from the layout leaves its Ref empty, and Refresh and the button hookup then
    // skip it.
    Engine::Transform* root = transform();
    if (Engine::Transform* t = root->Find("RuleCloseBtn"))
        m_RuleCloseBtn = t->sceneObject();
    if (Engine::Transform* t = root->Find("TitleLabel"))
        m_TitleLabel = t->sceneObject()->GetComponent<Engine::UI::Label>();
    if (Engine::Transform* t = root->Find("RuleScrollView"))
        m_RuleScrollView = t->sceneObject()->GetComponent<Engine::UI::ScrollView>();
    if (Engine::Transform* t = root->Find("RuleScrollView/RuleTipsLabel"))
        m_RuleTipsLabel = t->sceneObject()->GetComponent<Engine::UI::Label>();
    UIEM::instance().AddEvent(UIEventEnum::Rule_Infos, this, &UIRuleTipsWnd::Refresh);
    UIEM::instance().AddEvent(UIEventEnum::RuleWndClose, this, &UIRuleTipsWnd::Close);
    if (Engine::SceneObject* button = m_RuleCloseBtn.Get())
        Engine::UI::EventListener::Get(button)->onClick =
            [self = Engine::Ref<UIRuleTipsWnd>(this)](Engine::SceneObject*) {
                if (UIRuleTipsWnd* w = self.Get())
                    w->Close();
            };
}

void UIRuleTipsWnd::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::Rule_Infos, this, &UIRuleTipsWnd::Refresh);
    UIEM::instance().RemoveEvent(UIEventEnum::RuleWndClose, this, &UIRuleTipsWnd::Close);
}

void UIRuleTipsWnd::Refresh() {
    if (Engine::UI::ScrollView* view = m_RuleScrollView.Get())
        view->ResetPosition();
    if (Engine::UI::Label* l = m_TitleLabel.Get())
        l->set_text(g_TitleLabel());
    if (Engine::UI::Label* l = m_RuleTipsLabel.Get())
        l->set_text(g_RuleTipsLabel);
}

void UIRuleTipsWnd::Close() {
    // The open panel is fetched first because closing needs its camera type; with no panel open
    // nothing happens.
    if (UIRuleTips* w = UIManager::instance().GetUI<UIRuleTips>())
        UIManager::instance().CloseUI<UIRuleTips>(ePanelShowStyle::Nomal, w->cameraType());
}
