#pragma once

#include <memory>

#include "items/model/Item.h"
#include "ui/framework/UIPanelBase.h"

// The chat window; its feature fills in the content.
class UIChat : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // The item to insert into the input as a link once the chat body is there.
    void SetInsertItem(std::shared_ptr<Item> item) { m_insertItem = std::move(item); }

    std::shared_ptr<Item> m_insertItem;
};
