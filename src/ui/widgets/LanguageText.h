#pragma once

#include <cstdint>

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Gives the label on its object the text of a language id when the layout is placed: how a layout
// writes a caption (a button's word, a figure's name) so that it is looked up like every other text.
class LanguageText : public Engine::Behaviour {
public:
    std::int32_t m_lang = 0;

    void OnCreate() override;

private:
    static const Engine::ClassInfo<LanguageText> s_class;
};
