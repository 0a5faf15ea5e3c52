/*
 * Writes a ready-made number text into the cell's label; the icon is registered as a field but not
 * touched by SetInfo.
 */
#include "world/combat/ui/NeedItemSlot.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<NeedItemSlot> NeedItemSlot::s_class = Engine::ClassInfo<NeedItemSlot>("NeedItemSlot")
                                                                  .Field("m_number", &NeedItemSlot::m_number)
                                                                  .Field("m_icon", &NeedItemSlot::m_icon);

void NeedItemSlot::SetInfo(const std::string& number, const std::string&) {
    // A cell without a label ignores the call.
    if (Engine::UI::Label* label = m_number.Get())
        label->set_text(number);
}
