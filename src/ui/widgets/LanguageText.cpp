/*
 * Looks up the text for m_lang in OnCreate and writes it to the label on the same object; without
 * a label nothing happens.
 */
#include "ui/widgets/LanguageText.h"

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<LanguageText> LanguageText::s_class =
    Engine::ClassInfo<LanguageText>("LanguageText").Field("m_lang", &LanguageText::m_lang);

void LanguageText::OnCreate() {
    if (auto* label = sceneObject()->GetComponent<Engine::UI::Label>())
        label->set_text(GameHelpers::Language(m_lang));
}
