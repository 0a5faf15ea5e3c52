/*
 * UITips loads the window's layout and, once that succeeds, raises OpenTips; Tips listens for that
 * event and writes the text. The title and the close button are set up once in OnCreate, while the
 * body text is fetched again at each event.
 */
#include "ui/widgets/UITips.h"

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UITips> UITips::s_class = Engine::ClassInfo<UITips>("UITips");
const Engine::ClassInfo<Tips> Tips::s_class = Engine::ClassInfo<Tips>("Tips");

void UITips::OnStart() {
    LoadLayout("UITips", "UITips", [](bool ok, Engine::SceneObject*) {
        // Raised from the load callback, because Tips can only react once its OnCreate has
        // subscribed.
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::OpenTips);
    });
}

void Tips::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::OpenTips, this, &Tips::Init);
    Engine::Transform* root = transform();
    // Children are found by path, so renaming one in the layout leaves its reference empty and the
    // steps that use it are skipped.
    if (Engine::Transform* t = root->Find("(Exit)Button"))
        m_close = t->sceneObject();
    if (Engine::Transform* t = root->Find("Scroll View/Grid/ContentText"))
        m_context = t->sceneObject()->GetComponent<Engine::UI::Label>();
    if (Engine::Transform* t = root->Find("Title"))
        m_title = t->sceneObject()->GetComponent<Engine::UI::Label>();
    if (Engine::UI::Label* title = m_title.Get())
        title->set_text(GameHelpers::Language(302000009));
    if (Engine::SceneObject* close = m_close.Get())
        Engine::UI::EventListener::Get(close)->onClick = [](Engine::SceneObject*) {
            // The window is closed by its panel type, so the handler needs no pointer to this
            // object.
            UIManager::instance().CloseUI<UITips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        };
}

void Tips::OnDestroy() {
    // Must name the same event, object and method as the AddEvent in OnCreate; otherwise the
    // subscription would outlive the object.
    UIEM::instance().RemoveEvent(UIEventEnum::OpenTips, this, &Tips::Init);
}

void Tips::Init() {
    transform()->set_localPosition({0, 0, -900});
    if (Engine::UI::Label* context = m_context.Get())
        context->set_text(GameHelpers::Language(302002011));
}
