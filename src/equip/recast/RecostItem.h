#pragma once

#include "equip/EquipListCell.h"

// One equipment cell of the recast list.
class RecostItem : public EquipListCell {
public:
    void ItemCallBack(Engine::SceneObject* sender) override;

protected:
    // An unbound piece leaves the mark as it was; every build empties the cells first.
    bool HidesBindOfUnbound() const override { return false; }

private:
    static const Engine::ClassInfo<RecostItem> s_class;
};
