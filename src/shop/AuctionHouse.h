#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class BrowsePanel;
class ConsignmentPanel;
class ShelfPanel;

// The auction window's tabs: exactly one of browse, shelf and consignment is shown, and closing
// leaves browse selected for the next opening.
class AuctionHouse : public Engine::Behaviour {
public:
    static constexpr const char* BackName = "Background";
    static constexpr const char* LabelName = "Label";
    static constexpr const char* CHOOSE = "1button_mingcheng1";
    static constexpr const char* NOCHOOSE = "1button_mingcheng2";

    Engine::Ref<Engine::SceneObject> BrowseBtn;
    Engine::Ref<Engine::SceneObject> ShelfBtn;
    Engine::Ref<Engine::SceneObject> ConsignmentBtn;
    Engine::Ref<BrowsePanel> m_BrowsePanel;
    Engine::Ref<ShelfPanel> m_ShelfPanel;
    Engine::Ref<ConsignmentPanel> m_ConsignmentPanel;

    void BrowseBtnCallBack();
    void ShelfBtnCallBack();
    void ConsignmentBtnCallBack();
    void CloseBtnCallBack();
    void SetTagle(Engine::SceneObject* sender);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<AuctionHouse> s_class;
};
