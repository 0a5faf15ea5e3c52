/*
 * Records the quick slot being chosen, then raises QuickItemInit, so that listeners find the new
 * index.
 */
#include "items/UIQuickItem.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIQuickItem> UIQuickItem::s_class = Engine::ClassInfo<UIQuickItem>("UIQuickItem");

void UIQuickItem::SetQuickType(std::int32_t index) {
    m_quickType = index;
    UIEM::instance().OnEvent(UIEventEnum::QuickItemInit);
}
