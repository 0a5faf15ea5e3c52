#pragma once

#include <memory>

#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "items/tips/GoodsTipsControl.h"
#include "ui/framework/UIPanelBase.h"

// The item tips window. Every feature that lets the player look at an item opens it and calls
// ShowGoodsTips; values given before the layout is built are shown, the last ones only, once it is.
class UIGoodsTips : public UIPanelBase<GoodsTipsControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIGoodsTips";

    void ShowGoodsTips(eShowGoodTipsType _type, std::shared_ptr<Item> _item, bool otherPlayerTips);
    bool misJoinDepthManage() override { return true; }

    bool m_init = false;
    std::shared_ptr<Item> m_localItem;
    eShowGoodTipsType m_localType = eShowGoodTipsType::SHOW_COMPER;
    bool m_otherPlayerTips = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void FireOpen() const;

    static const Engine::ClassInfo<UIGoodsTips> s_class;
};
