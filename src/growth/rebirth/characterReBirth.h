#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "items/model/Item.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "shop/MallData.h"

class Prop;
class ZhuanshengAttDef;
namespace Engine::UI {
class Label;
}

// The character window's rebirth page: the rebirth level with its attributes and cost, what one
// exchange of character experience gives, and two pill goods, bought pills used at once. The
// server owns the state; the page redraws from the player's data.
class characterReBirth : public Engine::Behaviour {
public:
    void Show();
    void Hide();
    void updateCostTime(const std::array<std::int32_t, 2>& times);
    void updateLevel();
    void setInfo();
    void rebirthBtnClick();
    void exchangeBtnClick();
    void item1Click();
    void item2Click();
    void SetAutoUseCount(std::int32_t count);
    void AutoUseItem(const std::shared_ptr<Item>& item);

    // The attribute lines of one rebirth row for the player's career.
    static std::string AttributeLines(const ZhuanshengAttDef& row, std::int32_t career);
    static std::string AttributeLines(std::map<std::int32_t, std::int32_t> values, std::int32_t career);

    Engine::Ref<Engine::UI::Label> CurRLevelLabel, CurNumLabel, NextNumLabel, CostLabel;
    Engine::Ref<Engine::SceneObject> rebirthBtn;
    Engine::Ref<Engine::UI::Label> CurLevelLabel, NextLevelLabel, ExchangeLabel;
    Engine::Ref<Engine::SceneObject> exchangeBtn, buyBtn1, buyBtn2, buyBtn1Choose, buyBtn2Choose;
    Engine::Ref<Prop> item1, item2;
    std::int32_t m_autoUseCount = 0;
    std::int32_t lefttimes = 0;
    std::optional<MallData> itemdef1, itemdef2;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Buy(const std::optional<MallData>& goods, bool first);
    void StopAutoUse();
    bool m_autoUseOn = false;

    static const Engine::ClassInfo<characterReBirth> s_class;
};
