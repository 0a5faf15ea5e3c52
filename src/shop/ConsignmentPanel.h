#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/TimeTaskManager.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/PanelBase.h"

namespace Engine::UI {
class InputField;
class Label;
class Sprite;
class Toggle;
}  // namespace Engine::UI
class AuctionDef;
class Item;

// The consignment tab of the auction window: one bag item put up for gold or coin, with its
// custody fee, total, the lowest price asked for it and the role's gold listing quota.
class ConsignmentPanel : public PanelBase {
public:
    static constexpr std::int32_t kMaxPieces = 99;
    static constexpr float kHoldRepeat = 0.1f;

    Engine::Ref<Engine::UI::Label> m_allgold;
    Engine::Ref<Engine::UI::Label> m_nowgold;
    Engine::Ref<Engine::UI::Sprite> m_Icon;
    Engine::Ref<Engine::UI::Sprite> m_Que;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_Storage;
    float storageRate = 1;
    Engine::Ref<Engine::UI::InputField> m_Consigunit;
    Engine::Ref<Engine::UI::Label> m_Number;
    Engine::Ref<Engine::UI::Label> m_Total;
    Engine::Ref<Engine::UI::Label> m_Advice;
    Engine::Ref<Engine::UI::Label> m_Expend;
    Engine::Ref<Engine::SceneObject> m_Select;
    Engine::Ref<Engine::UI::Toggle> selectGold;
    Engine::Ref<Engine::UI::Toggle> selectCoin;
    std::int32_t m_CostType = 2;
    Engine::Ref<Engine::UI::Label> lowPriceLabel;
    Engine::Ref<Engine::UI::Sprite> leastSpriteType;
    Engine::Ref<Engine::UI::Sprite> spriteType;
    // The total's coin follows the chosen currency, as the unit price's does.
    Engine::Ref<Engine::UI::Sprite> totalSpriteType;
    Engine::Ref<Engine::UI::Toggle> m_12Time;
    Engine::Ref<Engine::UI::Toggle> m_24Time;
    Engine::Ref<Engine::UI::Toggle> m_48Time;
    Engine::Ref<Engine::UI::Toggle> m_System;
    Engine::Ref<Engine::SceneObject> m_Subt;
    Engine::Ref<Engine::SceneObject> m_Add;
    Engine::Ref<Engine::SceneObject> m_Max;
    std::int32_t number = 1;
    std::int32_t onePrice = 0;
    std::shared_ptr<Item> m_CurrentItem;
    const AuctionDef* m_CurrentItemDef = nullptr;
    float percent = 0.03f;
    std::int32_t iCommissionLimit = 20;
    std::int32_t serviceFee = 0;
    bool PressSubt = false;
    TimeTaskManager::TaskPtr timetask;
    bool PressAdd = false;

    void Show() override;
    void Hide() override;
    void ItemChange(std::shared_ptr<Item> item);
    void GoldenChange();
    void ShangJiaBack();
    void Recaver();
    void SetLowPrice(std::int32_t price);
    void AuctionUpBtnCallBack();
    void ConsigunitChangeValue();
    void SelectCoinCallBack();
    void SelectGoldCallBack();
    void _12TimeCheck();
    void _24TimeCheck();
    void _48TimeCheck();
    void SubtCallBack(Engine::SceneObject* go);
    void AddCallBack(Engine::SceneObject* go);
    void MaxClickCallBack(Engine::SceneObject* go);
    void SubtPressCallBack(Engine::SceneObject* go, bool pressed);
    void AddPressCallBack(Engine::SceneObject* go, bool pressed);
    void OnIconClick(Engine::SceneObject* go);
    void ChangeCostType(std::int32_t costType);
    void RequestLeastPrice();
    void UpdateTotal();
    // The fee of a listing of `total`: the minimum of 1 up to the limit, else the rate, rounded up.
    std::int32_t ServiceFee(std::int64_t total) const;
    // The listing sent and not yet answered: what it adds to the value on sale.
    std::optional<std::int64_t> m_sentValue;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void EnablePutUp(bool on);
    std::optional<std::int32_t> UnitPrice() const;
    void ShowStorage();
    void StopHold();
    void SetStorageRate(float rate);
    void Hold(bool ConsignmentPanel::*held, bool pressed,
              void (ConsignmentPanel::*step)(Engine::SceneObject*), Engine::SceneObject* go);
    static const Engine::ClassInfo<ConsignmentPanel> s_class;
};
