#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "protocol/records.pb.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class Sprite;
class Toggle;
}  // namespace UI
}  // namespace Engine
class BaptizeAttribute;
class Item;

// The baptize page: the chosen piece, its current and pending random lines, locks, the currency
// and the baptize and replace buttons. It applies the replies to the item model itself.
class EquipBaptizeLeft : public Engine::Behaviour {
public:
    using Props = std::vector<ProtoNetWorkMessage::properity>;

    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua, m_strengLevelBg, m_moneyIcon;
    Engine::Ref<Engine::UI::Label> m_name, m_level, m_career, m_strengLevel, m_cost, m_lockCost;
    Engine::Ref<Engine::SceneObject> m_bind;
    std::vector<Engine::Ref<BaptizeAttribute>> m_curAttributes, m_newAttributes;
    Engine::Ref<Engine::UI::Toggle> m_useCoin, m_useGold, m_useBindGold;

    std::shared_ptr<Item> m_item;
    // 2 for a worn piece, 1 for one in the bag.
    std::int32_t m_index = 1;
    // 1 bound coin, 2 gold, 3 bound gold.
    std::int32_t m_type = 1;
    std::optional<std::vector<std::int32_t>> m_lockCosts;

    // The uuid a reply names while its result event runs; 0 outside (the page then takes the
    // piece it shows).
    inline static std::int64_t s_replyEquipId = 0;

    void EquipBaptizeItemChang(std::shared_ptr<Item> item);
    void Recaver();
    void EquipBaptizeItemLock();
    void EquipBaptizeResult(Props lines, bool isBaptize, std::int32_t bind);
    void UpdateBaptizeItem(bool isBaptize);
    void UseCoinBtnCallBack();
    // A currency toggle's change; the toggle is the one whose change is delivered.
    void UseTypeChangeCallBack();
    void UseTypeChange(Engine::UI::Toggle* toggle);
    void SureBtnCallBack();

    // The 1-based positions of the locked current lines, ascending.
    std::vector<std::int32_t> LockedLines() const;

    static constexpr const char* kNotFound =
        "error is baptize: item is null; package notfind, equipment notfind";

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowHead();
    void ShowCurrentLines();
    void ShowResultLines();
    void ShowCost();
    void ClearLocks();
    void SendBaptize();
    bool m_subscribed = false;
    static const Engine::ClassInfo<EquipBaptizeLeft> s_class;
};
