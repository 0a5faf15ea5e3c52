/*
 * Turns a notice's data into an icon on the main view and turns a tap on it into UI events.
 * SetItem does the drawing: it derives the picture and caption from the notice's kind and the
 * number from its counts. It runs both from SetData and from OnStart and does nothing until data
 * is set, so either may come first. A tap reads the same shared TipsData and sends three events
 * whose order matters.
 */
#include "ui/hud/MainItemTips.h"

#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/NewTipsManager.h"

const Engine::ClassInfo<MainItemTips> MainItemTips::s_class = Engine::ClassInfo<MainItemTips>("MainItemTips")
                                                                  .Field("itemSpr", &MainItemTips::itemSpr)
                                                                  .Field("numLabel", &MainItemTips::numLabel)
                                                                  .Field("itemBtn", &MainItemTips::itemBtn);

std::string MainItemTips::SpriteFor(std::int32_t type) {
    switch (static_cast<NewTipsType>(type)) {
        case NewTipsType::Tips_Mall:
            return "Main_icon_youjian";
        case NewTipsType::Tips_Team:
            return "Main_Icon_zudui";
        case NewTipsType::Tips_Friend:
            return "Main_icon_haoyoushenqing";
        case NewTipsType::Tips_PrivateChat:
            return "Main_Icon_siliao";
        case NewTipsType::Tips_Union:
        case NewTipsType::Tips_UnionAccept:
            return "Main_icon_banghuishenqing";
        case NewTipsType::Tips_AccrossCloudArrow:
            return "Main_Icon_chuanyunjian";
    }
    // A new kind needs a case both here and in CaptionFor; without them it draws this one-space
    // name and an empty caption.
    return " ";
}

std::int32_t MainItemTips::CaptionFor(std::int32_t type) {
    switch (static_cast<NewTipsType>(type)) {
        case NewTipsType::Tips_Mall:
            return 80073;  // 邮件
        case NewTipsType::Tips_Team:
            return 1090097;  // 组队
        case NewTipsType::Tips_Friend:
            return 80002;  // 好友申请
        case NewTipsType::Tips_PrivateChat:
            return 80017;  // 私聊
        case NewTipsType::Tips_Union:
        case NewTipsType::Tips_UnionAccept:
            return 1012015;  // 行会
        case NewTipsType::Tips_AccrossCloudArrow:
            return 1092401;  // 穿云箭
    }
    return 0;
}

void MainItemTips::OnStart() {
    SetItem();
    // The handler sits on the item's whole object rather than on itemBtn, and it captures this, so
    // it relies on the item living as long as the listener.
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* obj) {
        BtnOnClick(obj);
    };
}

void MainItemTips::SetData(std::shared_ptr<NewTipsData> data) {
    TipsData = std::move(data);
    SetItem();
}

void MainItemTips::SetItem() {
    if (!TipsData)
        return;
    if (TipsData->tipsCount.empty()) {
        UICommon::UICommonMethod::SetLabel(numLabel.Get(), "");
    } else {
        // Counts of 2 and 3 give "5"; a sum below 1 leaves the label blank rather than drawing 0.
        // With no counts at all, iCount keeps its earlier value.
        iCount = TipsData->Total();
        UICommon::UICommonMethod::SetLabel(numLabel.Get(),
                                           iCount >= 1 ? std::to_string(iCount) : std::string());
    }
    // This must follow the count step, because it blanks a number already written there; iCount
    // still holds the sum.
    if (TipsData->tipsType == NewTipsType::Tips_PrivateChat)
        UICommon::UICommonMethod::SetLabel(numLabel.Get(), "");
    spriteName = SpriteFor(static_cast<std::int32_t>(TipsData->tipsType));
    if (Engine::UI::Sprite* icon = itemSpr.Get())
        icon->set_spriteName(spriteName);
    // The button keeps a sprite name of its own, so it gets the same one as the icon and the two
    // stay in step.
    if (Engine::UI::Button* button = itemBtn.Get())
        button->set_normalSprite(spriteName);
    // With no art the icon is a bare square: the kind's word on it says what the notice is.
    if (Engine::Transform* caption = transform()->Find("Caption")) {
        const std::int32_t id = CaptionFor(static_cast<std::int32_t>(TipsData->tipsType));
        UICommon::UICommonMethod::SetLabel(caption->sceneObject()->GetComponent<Engine::UI::Label>(),
                                           id ? GameHelpers::Language(id) : std::string());
    }
}

void MainItemTips::BtnOnClick(Engine::SceneObject*) {
    // The local copy keeps the notice alive through all three events, even if a handler gives this
    // item other data meanwhile.
    const std::shared_ptr<NewTipsData> data = TipsData;
    if (!data)
        return;
    // The go-to event is sent before the removal, while this tap has not yet dropped the notice.
    // The removal names only the kind, and the refresh comes last so that it follows the removal.
    UIEM::instance().OnEvent(UIEventEnum::TipsShowGoTo, data);
    UIEM::instance().OnEvent(UIEventEnum::RemoveTipsData, data->tipsType);
    UIEM::instance().OnEvent(UIEventEnum::RefreshShowTips);
}
