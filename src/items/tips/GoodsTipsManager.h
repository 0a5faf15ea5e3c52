#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "items/tips/GoodsTipsBtn.h"
#include "platform/Routine.h"

// The tips' buttons and what they do, and the comparison of an item with the worn equipment.
class GoodsTipsManager : public SingleInstance::SingleInstance<GoodsTipsManager> {
public:
    using ItemPtr = std::shared_ptr<Item>;

    // The warning line of the sell and recycle confirmations, by quality 1 to 6.
    std::array<std::int32_t, 6> TipLanguage{750001, 750002, 750003, 750004, 750005, 7500061};
    // What the forge should preselect; its pages read and clear it.
    ItemPtr m_selectedItem;
    bool isChuanCheng = false;
    // The new and the replaced item of the inheritance offer.
    ItemPtr m_curItem;
    ItemPtr m_getItem;
    bool isGoldenEgg = false;
    // How long after the inheritance offer is taken the forge gets its two items.
    static constexpr float kInheritDelay = 0.6f;

    // --- comparison ---
    // The weaker of two pieces: the right one (isRight true) when its use level is lower, or equal
    // with a lower rebirth level; the left one in every other case, ties included.
    std::shared_ptr<Item> CompareRightLeftItem(const std::shared_ptr<Item>& left,
                                               const std::shared_ptr<Item>& right, bool& isRight) const;
    // The worn piece a new item is measured against; for rings and bracelets the weaker of the two
    // hands, and none unless both are worn.
    std::shared_ptr<Item> NewItemCheckCompare(const Item& CurrentItem) const;
    // The worn piece shown beside a bag item; for rings and bracelets the one hand worn, or the
    // weaker of both.
    std::shared_ptr<Item> CheckCompareItem(const Item& CurrentItem, bool& isRight) const;
    // Whether wearing the new item would lose the old one's strengthening.
    void NeedChuanCheng(const Item& CurrentItem, const Item& oldItem);

    // --- buttons ---
    // The item's buttons for the current show type, in code order; none without an item or codes.
    std::optional<std::vector<GoodsTipsBtn>> GetIetmBtnState(const ItemPtr& item);
    GoodsTipsBtn ShowWhputList();
    GoodsTipsBtn ShowWhegtList(eShowGoodTipsType curstyle);
    GoodsTipsBtn ShowShenQiBtn();
    // The go-to-forge button of worn-equipment tips.
    std::vector<GoodsTipsBtn> GetExtraBtn(const ItemPtr& m_CurrentItem);

    // --- use ---
    void UseCallBack(const ItemPtr& m_CurrentItem);
    void UseBtnCallBack(eShowGoodTipsType m_CurrentStyle, const ItemPtr& m_CurrentItem,
                        const ItemPtr& m_CurrentItemGet);
    void UseTenBtnCallBack(const ItemPtr& m_CurrentItem);
    void ShowBtnCallBack(const ItemPtr& m_CurrentItem);
    void GoToOpen(const ItemPtr& m_CurrentItem);
    Engine::Routine StartIe();

    // --- sell, recycle, packages, quick slots, forge ---
    void SellBtnCallBack(const ItemPtr& item);
    bool IsSpecialSaleItem(const Item& item) const;
    void SendSaleItem(const ItemPtr& item);
    void RecaverBtnCallBack(const ItemPtr& item);
    void PutBtnCallBack(const ItemPtr& item);
    void GetBtnCallBack(const ItemPtr& item);
    void GuildPutBtnCallBack(const ItemPtr& item);
    void GuildGetBtnCallBack(const ItemPtr& item);
    void GuildDelBtnCallBack(const ItemPtr& item);
    void LotteryBtnCallBack(const ItemPtr& item);
    void GoldEggBtnCallBack(const ItemPtr& item);
    void SpecialLotteryBtnCallBack(const ItemPtr& item);
    void JoinOneCallBack(const ItemPtr& item);
    void JoinTwoCallBack(const ItemPtr& item);
    void JoinThreeCallBack(const ItemPtr& item);
    void GoToExpBall(const ItemPtr& item);
    void OnClickGoToForge(const std::string& command, const ItemPtr& currentItem);
    void OnShenQiGet(const ItemPtr& item);

    // The warning line of a quality; empty for a quality without one.
    std::string TipLanguageText(std::int32_t quality) const;

private:
    // The exp-ball limit and use count of the item's kind; false (logged) when the kind is not in
    // the VIP row's list or the player's counters.
    bool ExpBallLimit(const Item& item, std::int32_t& limit, std::int32_t& used) const;
    // The maximum-level hint and the VIP limit of an exp ball; false when the use stops there.
    bool ExpBallChecks(const Item& item, std::int32_t& left) const;
    void JoinQuickSlot(const ItemPtr& item, int slot, std::int32_t otherA, int slotA, std::int32_t otherB,
                       int slotB);
    void TakeOutOfHouse(const ItemPtr& item, bool goldEgg);
};
