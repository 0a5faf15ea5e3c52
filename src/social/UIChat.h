#pragma once

#include <memory>

#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/UIPanelBase.h"

// The chat window on the left of the screen; its body is the layout's Chat.
class UIChat : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIChat";

    // Inserts the item into the input as a link once the body is there.
    void SetInsertItem(std::shared_ptr<Item> item);
    void Show() override;
    void Hide() override;
    eAnchorType SetAnchor() override { return eAnchorType::Left; }
    bool misJoinDepthManage() override { return true; }
    bool IsIgnoreClose() override { return true; }
    bool IsShield() override { return false; }

    bool loaded() const { return m_loaded; }
    std::shared_ptr<Item> m_insertItem;

protected:
    void OnStart() override;

private:
    void InstantiateComplete(bool success, Engine::SceneObject* layout);
    bool m_loaded = false;
    static const Engine::ClassInfo<UIChat> s_class;
};
