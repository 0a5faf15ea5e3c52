#pragma once

#include "equip/EquipListCell.h"

// One equipment cell of the baptize list.
class BaptizeItem : public EquipListCell {
public:
    void ItemCallBack(Engine::SceneObject* sender) override;

private:
    static const Engine::ClassInfo<BaptizeItem> s_class;
};
