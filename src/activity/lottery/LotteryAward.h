#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
class ItemDef;
class characterWHouseItem;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// The award window's body: the last draw's prizes, one cell each, and a button that draws the
// same kind again.
class LotteryAward : public Engine::Behaviour {
public:
    const ItemDef* k_def = nullptr;
    std::int32_t lotteryKeyID = 0;
    Engine::Ref<Engine::SceneObject> m_acceptBtn, m_againBtn;
    Engine::Ref<Engine::UI::Label> m_cost;
    Engine::Ref<Engine::UI::Sprite> m_costTypeSp;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::ScrollView> m_scrollview;
    Engine::Ref<Engine::UI::Label> m_keyNumer;
    Engine::Ref<Engine::UI::Sprite> m_keySprite;
    std::vector<std::shared_ptr<Item>> m_prizeData;
    std::vector<Engine::Ref<characterWHouseItem>> m_prizes;
    std::int64_t LastClickFrame = -1000;

    void SetupPrize();
    void OnClickAgain();
    void CloseUI();
    // The prize cells shown now.
    int ShownCells() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<LotteryAward> s_class;
};
