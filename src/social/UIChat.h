#pragma once

#include <memory>

#include "items/model/Item.h"
#include "ui/framework/UIPanelBase.h"

// The chat window; its feature fills in the content.
class UIChat : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // The item to insert as a link into the input, kept until the chat body takes it.
    void SetInsertItem(std::shared_ptr<Item> item) { m_insertItem = std::move(item); }
    std::shared_ptr<Item> m_insertItem;
};
