#pragma once

#include <cstdint>

#include "shop/MallCountPanel.h"

// The quick-buy dialog: buys the units an opener misses of one item from the shop row the server
// named for it.
class QuickBuyController : public MallCountPanel {
public:
    Engine::Ref<Engine::UI::Label> m_inputRange;
    // The units the opener misses.
    inline static std::int32_t needNum = 0;
    std::int32_t MaxLimit = 999;

    void Ref(const std::shared_ptr<MallData>& data);
    void Ref() { Ref(m_data); }
    void MaxBtnCallBack();
    void Buy();
    void CloseCallBack();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<QuickBuyController> s_class;
};
