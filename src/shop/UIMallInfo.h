#pragma once

#include "shop/MallCountPanel.h"

// The purchase panel of every goods list: the mall's cells, the credit shop and the auction
// house's listings (mall type -1).
class UIMallInfo : public MallCountPanel {
public:
    static constexpr const char* goldSprite = "ui_common_icon_yuanbao";
    static constexpr const char* bindGoldSprite = "ui_common_icon_bangyuan";
    static constexpr const char* coinSprite = "ui_common_icon_jinbi";

    Engine::Ref<Engine::SceneObject> m_buyPanel;
    Engine::Ref<Engine::UI::Label> m_creditLabel1, m_creditLabel2, m_inputRangeLabel;

    void Ref(const std::shared_ptr<MallData>& data);
    void Ref();
    void MaxBtnCallBack();
    void Buy();
    void OnItemClick();
    void CloseCallBack();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowCurrency(const MallData& data);
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIMallInfo> s_class;
};
