#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// A cell that shows how many of an item a function needs; its icon is the layout's.
class NeedItemSlot : public Engine::Behaviour {
public:
    // The name is not shown.
    void SetInfo(const std::string& number, const std::string& name);

    Engine::Ref<Engine::UI::Label> m_number;
    Engine::Ref<Engine::UI::Sprite> m_icon;

private:
    static const Engine::ClassInfo<NeedItemSlot> s_class;
};
