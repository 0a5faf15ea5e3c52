#pragma once

#include <cstdint>

#include "items/windows/SortCountdown.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

class PlayerData;
class NpcDef;

// The bag window's top bar: the three wallet amounts, the used and total cell count, and the
// sort (one request per 10 s), shop, warehouse, resolve and close buttons.
class characterTop : public Engine::Behaviour {
public:
    void ClostBtnCallBack();
    void ShopBtnCallBack();
    void SortBtnCallBack();
    void WHouseBtn();
    void ResolveBtn();
    // One second of the sort cooldown; repeated by name.
    void ChangeTime();

    Engine::Ref<Engine::UI::Label> m_bindgold;
    Engine::Ref<Engine::UI::Label> m_shoe;
    Engine::Ref<Engine::UI::Label> m_bindshoe;
    Engine::Ref<Engine::UI::Label> m_BagNum;
    Engine::Ref<Engine::UI::Button> m_SortBtn;
    Engine::Ref<Engine::UI::Label> m_SortLabel;
    std::int32_t m_shopID = 100105;
    const NpcDef* def = nullptr;
    bool ChangeOk = true;
    int time = SortCountdown::kSeconds;
    std::int32_t numberNow = 0;
    std::int32_t numberAll = 0;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void OnMoneyChange(PlayerData* player);
    void SetMoney();

    bool m_subscribed = false;
    static const Engine::ClassInfo<characterTop> s_class;
};
