#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

struct VIPCardMode;
class PlayerData;
class Prop;
namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One privilege card on the card page: its lines, prices, daily items, the buy, renew and take
// buttons, and while held a countdown refreshed every second.
class VIPCardItem : public Engine::Behaviour {
public:
    static constexpr int kTakenLabel = 1011444, kTakeLabel = 80044;
    static constexpr int kPriceInGold = 100004;  // "{0}元宝"
    static constexpr int kNotHeld = 1011463, kCardNameCut = 1013272;
    static constexpr int kUnderADay = 1011279, kDaysLeft = 1011278;
    static constexpr int kBuyConfirm = 1011257, kRenewConfirm = 1011254, kRenewName = 1011165;
    // "购买{0}" and "续费{0}" with the card's short name: three cards side by side each say theirs.
    static constexpr int kBuyCard = 1094550, kRenewCard = 1094900;

    void SetData(VIPCardMode* card);
    // The time-left text of a card with `seconds` left (more than 0).
    static std::string TimeLeft(std::int64_t seconds);
    void RefreshTime();
    void BuyBtnCallBack();
    void KeepBtnCallBack();
    void TakeBtnCallBack();
    bool counting() const { return m_counting; }

    VIPCardMode* m_data = nullptr;
    DateTime m_endTime;
    // Milliseconds left at the last refresh.
    std::int64_t m_haveTime = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy(bool renew);
    void ShowButtons(bool held);
    void StartCountdown();
    void StopCountdown();
    std::string CardName() const;

    Engine::Ref<Engine::UI::Label> m_timeLimit, m_des1, m_des2, m_buyPrice, m_keepPrice, m_takeLabel,
        m_buyLabel, m_keepLabel;
    Engine::Ref<Engine::UI::Sprite> m_takeSprite, m_giftName;
    Engine::Ref<Engine::UI::Button> m_takeButton;
    Engine::Ref<Engine::SceneObject> m_takeBtn, m_takeEffect, m_buyBtn, m_keepBtn, m_dailyGrid;
    bool m_counting = false;
    static const Engine::ClassInfo<VIPCardItem> s_class;
};

// The card page of the VIP window: every card in price order, the player's gold and the group
// purchase.
class VIPCardWindow : public Engine::Behaviour {
public:
    static constexpr int kGroupConfirm = 1011256, kGroupName = 1011226;
    static constexpr int kTitleRow = 20;

    void Fill();
    void GoldChange(PlayerData* player);
    void TuanGouBtnCallBack();
    void TitleCallBack();
    void VIPCardBtnCallBack();
    const std::vector<VIPCardItem*>& items() const { return m_items; }

    Engine::Ref<Engine::SceneObject> m_title;
    std::int32_t m_oldTuanGouPrice = 0;
    std::int32_t m_tuanGouPrice = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<VIPCardItem*> m_items;
    Engine::Ref<Engine::UI::Label> m_gold, m_oldPrice, m_nowPrice;
    static const Engine::ClassInfo<VIPCardWindow> s_class;
};
