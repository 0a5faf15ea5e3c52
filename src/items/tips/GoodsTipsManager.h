#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/Item.h"
#include "items/tips/GoodsTipsBtn.h"

// The tips' comparison of an item with the worn equipment.
class GoodsTipsManager : public SingleInstance::SingleInstance<GoodsTipsManager> {
public:
    // The weaker of two pieces: the right one (isRight true) when its use level is lower, or equal
    // with a lower rebirth level; the left one in every other case, ties included.
    std::shared_ptr<Item> CompareRightLeftItem(const std::shared_ptr<Item>& left,
                                               const std::shared_ptr<Item>& right, bool& isRight) const;
    // The worn piece a new item is measured against; for rings and bracelets the weaker of the two
    // hands, and none unless both are worn.
    std::shared_ptr<Item> NewItemCheckCompare(const Item& CurrentItem) const;
    // The worn piece shown beside a bag item: for rings and bracelets the only hand worn, or the
    // weaker of the two (isRight tells which); none when nothing is worn there.
    std::shared_ptr<Item> CheckCompareItem(const Item& CurrentItem, bool& isRight) const;
    // Whether wearing the new item would lose the old one's strengthening.
    void NeedChuanCheng(const Item& CurrentItem, const Item& oldItem);

    // The tips buttons: the item's own by its codes, the put-away and take-out buttons, the
    // artifact take button and the worn piece's go-to-forge button.
    std::vector<GoodsTipsBtn> GetIetmBtnState(const Item& item) const;
    std::optional<GoodsTipsBtn> ShowWhputList() const;
    std::optional<GoodsTipsBtn> ShowWhegtList(eShowGoodTipsType curstyle) const;
    std::optional<GoodsTipsBtn> ShowShenQiBtn() const;
    std::vector<GoodsTipsBtn> GetExtraBtn(const Item& item) const;

    bool isChuanCheng = false;
    // Set only by the hot-update module: the obtain-ways panel then opens windows directly.
    bool isGoldenEgg = false;
    // The worn and the replaced item of the inheritance offer.
    std::shared_ptr<Item> m_curItem;
    std::shared_ptr<Item> m_getItem;
    // The item the go-to-forge action remembers; the forge lists select it once they hold it.
    std::shared_ptr<Item> m_selectedItem;
};
