#pragma once

#include <cstdint>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "shop/MallData.h"

namespace Engine::UI {
class InputField;
class Label;
class Sprite;
}  // namespace Engine::UI

enum class AssetType : int;

// What the mall's purchase panel and the quick buy share: one goods row, its item and a count
// picked between 1 and a maximum.
class MallCountPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_info, m_nameR, m_level, m_num;
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua;
    Engine::Ref<Engine::SceneObject> m_maxBtn;
    Engine::Ref<Engine::UI::Label> m_price, m_countLabel, m_total;
    Engine::Ref<Engine::UI::Sprite> m_priceTypeSprite, m_TypeSprite;
    Engine::Ref<Engine::UI::InputField> m_input;
    Engine::Ref<Engine::SceneObject> m_add, m_sub, m_buy;
    std::int32_t m_count = 1;
    std::int32_t m_maxCount = 0;
    std::shared_ptr<MallData> m_data;
    Engine::Ref<Engine::UI::Label> m_value;

    void ShowNumber();
    void AddCount();
    void SubCount();
    void OnChange();
    void Submit() { OnChange(); }

    // The layout bindings every panel of this kind has; T adds its own.
    template <class T>
    static Engine::ClassInfo<T>& BindCommon(Engine::ClassInfo<T>& info);

protected:
    // The player's money in the row's currency, its shortage hint and its analytics kind.
    std::int64_t Money() const;
    void ShowShortage() const;
    static AssetType AssetOf(std::int16_t priceType);
    // A day-goods slot with nothing left shows a count of 0 rather than 1.
    bool NothingLeft() const;
    // The picked count within 1 and the maximum; 0 when nothing may be bought.
    void ClampCount();
    // Cost of the picked count, in 64 bits.
    std::int64_t Cost() const;
    // How many units the money pays for, at most the maximum; a unit price of 0 sets no bound.
    std::int32_t Affordable() const;
    void ShowItem(const MallData& data);
    void EnableBuy();
    void ClearLabels();
};

template <class T>
Engine::ClassInfo<T>& MallCountPanel::BindCommon(Engine::ClassInfo<T>& info) {
    info.Field("m_name", &T::m_name)
        .Field("m_info", &T::m_info)
        .Field("m_nameR", &T::m_nameR)
        .Field("m_level", &T::m_level)
        .Field("m_num", &T::m_num)
        .Field("m_icon", &T::m_icon)
        .Field("m_qua", &T::m_qua)
        .Field("m_maxBtn", &T::m_maxBtn)
        .Field("m_price", &T::m_price)
        .Field("m_countLabel", &T::m_countLabel)
        .Field("m_total", &T::m_total)
        .Field("m_priceTypeSprite", &T::m_priceTypeSprite)
        .Field("m_TypeSprite", &T::m_TypeSprite)
        .Field("m_input", &T::m_input)
        .Field("m_add", &T::m_add)
        .Field("m_sub", &T::m_sub)
        .Field("m_buy", &T::m_buy)
        .Field("m_value", &T::m_value)
        .Method("AddCount", &T::AddCount)
        .Method("SubCount", &T::SubCount)
        .Method("OnChange", &T::OnChange)
        .Method("Submit", &T::Submit)
        .Method("Buy", &T::Buy)
        .Method("CloseCallBack", &T::CloseCallBack);
    return info;
}
