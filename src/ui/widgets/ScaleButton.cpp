/*
 * Switches a button between its chosen and normal looks. The normal sprite name is read from the
 * back sprite and kept, so that Release can restore it after ClickState has changed it.
 */
#include "ui/widgets/ScaleButton.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<ScaleButton> ScaleButton::s_class =
    Engine::ClassInfo<ScaleButton>("ScaleButton")
        .Field("m_back", &ScaleButton::m_back)
        .Field("m_clickSpriteName", &ScaleButton::m_clickSpriteName)
        .Field("m_objSelect", &ScaleButton::m_objSelect)
        .Field("m_text", &ScaleButton::m_text)
        .Field("m_normalColor", &ScaleButton::m_normalColor)
        .Field("m_clickColor", &ScaleButton::m_clickColor)
        .Field("m_nomalSpriteName", &ScaleButton::m_nomalSpriteName)
        .Method("Click", &ScaleButton::Click)
        .Method("ClickState", &ScaleButton::ClickState)
        .Method("Release", &ScaleButton::Release)
        .Method("NormalState", &ScaleButton::NormalState);

void ScaleButton::OnCreate() {
    // The back sprite's current name replaces one given by the layout.
    if (Engine::UI::Sprite* back = m_back.Get())
        m_nomalSpriteName = back->spriteName();
}

void ScaleButton::ShowBack(const std::string& sprite) {
    if (Engine::UI::Sprite* back = m_back.Get()) {
        back->set_spriteName(sprite);
        back->MakePixelPerfect();
    }
}

void ScaleButton::ClickState() {
    // A selection mark takes precedence: when there is one, the back sprite is left as it is.
    if (Engine::SceneObject* mark = m_objSelect.Get())
        mark->set_active(true);
    else if (!m_clickSpriteName.empty() && m_back)
        ShowBack(m_clickSpriteName);
    if (Engine::UI::Label* text = m_text.Get())
        text->set_color(m_clickColor);
}

void ScaleButton::Release() {
    if (Engine::UI::Label* text = m_text.Get())
        text->set_color(m_normalColor);
    ShowBack(m_nomalSpriteName);
    if (Engine::SceneObject* mark = m_objSelect.Get())
        mark->set_active(false);
}

void ScaleButton::NormalState() {
    // Reads the name only while none is stored; reading it after ClickState could record the
    // clicked sprite as the normal one.
    if (m_nomalSpriteName.empty())
        if (Engine::UI::Sprite* back = m_back.Get())
            m_nomalSpriteName = back->spriteName();
    Release();
}
