/*
 * Each update adds scaled time times speed to a timer; once the timer passes 1 the next texture is
 * set at the widget's present size and the timer restarts.
 */
#include "ui/widgets/UITextureAnimation.h"

#include "platform/ClassRegistry.h"
#include "platform/Time.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<UITextureAnimation> UITextureAnimation::s_class =
    Engine::ClassInfo<UITextureAnimation>("UITextureAnimation")
        .Field("m_Texture", &UITextureAnimation::m_Texture)
        .Field("Textures", &UITextureAnimation::Textures)
        .Field("speed", &UITextureAnimation::speed);

void UITextureAnimation::OnUpdate() {
    timer += speed * Engine::Time::delta();
    if (timer <= 1)
        return;
    // Wrapping just before use also covers a list that has become shorter since the last change.
    if (textureidx >= static_cast<int>(Textures.size()))
        textureidx = 0;
    // Still false after the wrap when the list is empty.
    if (textureidx < static_cast<int>(Textures.size()))
        if (Engine::UI::Texture* t = m_Texture.Get())
            t->set_mainTexture(Textures[static_cast<std::size_t>(textureidx)], t->textureWidth(),
                               t->textureHeight());
    timer = 0;
    ++textureidx;
}
