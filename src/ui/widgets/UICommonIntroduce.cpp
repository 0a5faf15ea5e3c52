/*
 * Loads the panel's layout on start and shows one text in it. Text and layout may arrive in either
 * order: SetLabelIntro keeps the text in mtext, and InstantiateComplete writes it once the label
 * is found. Both close buttons lead to Close, which asks UIManager to close the panel.
 */
#include "ui/widgets/UICommonIntroduce.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<UICommonIntroduce> UICommonIntroduce::s_class =
    Engine::ClassInfo<UICommonIntroduce>("UICommonIntroduce");

void UICommonIntroduce::OnStart() {
    LoadLayout("UICommonIntroduce", "UICommonIntroduce",
               [this](bool ok, Engine::SceneObject* obj) { InstantiateComplete(ok, obj); });
}

void UICommonIntroduce::InstantiateComplete(bool ok, Engine::SceneObject* obj) {
    // After a failed load the references stay unset, and SetLabelIntro then only stores its text.
    if (!ok || !obj)
        return;
    mObj = obj;
    Engine::Transform* root = obj->transform();
    auto find = [root](const char* path) -> Engine::SceneObject* {
        Engine::Transform* t = root->Find(path);
        return t ? t->sceneObject() : nullptr;
    };
    mCloseBtn = find("(Exit)Button");
    mCloseBtn2 = find("Foreground");
    if (Engine::SceneObject* label = find("ContentText"))
        mIntroduceLab = label->GetComponent<Engine::UI::Label>();
    for (Engine::SceneObject* button : {mCloseBtn.Get(), mCloseBtn2.Get()})
        if (button)
            Engine::UI::EventListener::Get(button)->onClick =
                [self = Engine::Ref<UICommonIntroduce>(this)](Engine::SceneObject* sender) {
                    // The panel is looked up through the Ref at each click, and a null result
                    // makes the click do nothing.
                    if (UICommonIntroduce* w = self.Get())
                        w->Close(sender);
                };
    if (Engine::UI::Label* label = mIntroduceLab.Get())
        label->set_text(mtext);
}

void UICommonIntroduce::SetLabelIntro(const std::string& text) {
    mtext = text;
    if (Engine::UI::Label* label = mIntroduceLab.Get())
        label->set_text(mtext);
}

void UICommonIntroduce::Close(Engine::SceneObject* sender) {
    (void)sender;
    UIManager::instance().CloseUI<UICommonIntroduce>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
