#include "ui/hud/MainItemTips.h"

#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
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
    return " ";
}

void MainItemTips::OnStart() {
    SetItem();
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
        iCount = TipsData->Total();
        UICommon::UICommonMethod::SetLabel(numLabel.Get(),
                                           iCount >= 1 ? std::to_string(iCount) : std::string());
    }
    if (TipsData->tipsType == NewTipsType::Tips_PrivateChat)
        UICommon::UICommonMethod::SetLabel(numLabel.Get(), "");
    spriteName = SpriteFor(static_cast<std::int32_t>(TipsData->tipsType));
    if (Engine::UI::Sprite* icon = itemSpr.Get())
        icon->set_spriteName(spriteName);
    if (Engine::UI::Button* button = itemBtn.Get())
        button->set_normalSprite(spriteName);
}

void MainItemTips::BtnOnClick(Engine::SceneObject*) {
    const std::shared_ptr<NewTipsData> data = TipsData;
    if (!data)
        return;
    UIEM::instance().OnEvent(UIEventEnum::TipsShowGoTo, data);
    UIEM::instance().OnEvent(UIEventEnum::RemoveTipsData, data->tipsType);
    UIEM::instance().OnEvent(UIEventEnum::RefreshShowTips);
}
