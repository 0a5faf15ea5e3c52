#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Ref.h"

class FashionDef;
class FashionNode;
class Item;
class WingDef;

// One entry of the appearance preview, over one row of the Fashion table.
class FashionInfo {
public:
    explicit FashionInfo(const FashionDef* def) : m_def(def) {}
    virtual ~FashionInfo() = default;

    std::int32_t type() const;
    std::int32_t order() const;
    std::string name() const;
    std::string nameWarror() const;
    std::string nameMaster() const;
    std::string nameTaoshi() const;
    std::string des() const;
    const FashionDef* def() const { return m_def; }

    const FashionDef* m_def = nullptr;
};

// An equipment look: one item list per career.
class FashionEquipmentInfo : public FashionInfo {
public:
    explicit FashionEquipmentInfo(const FashionDef* def);

    const std::vector<std::shared_ptr<Item>>& warriorEquipment() const { return m_warriorEquipment; }
    const std::vector<std::shared_ptr<Item>>& masterEquipment() const { return m_masterEquipment; }
    const std::vector<std::shared_ptr<Item>>& taoistEquipment() const { return m_taoistEquipment; }

    std::string m_warriorname;
    std::string m_mastername;
    std::string m_taoistname;
    std::vector<std::shared_ptr<Item>> m_warriorEquipment;
    std::vector<std::shared_ptr<Item>> m_masterEquipment;
    std::vector<std::shared_ptr<Item>> m_taoistEquipment;
};

// A wing look: one wing list per career; ids without a Wing row are left out.
class FashionWingInfo : public FashionInfo {
public:
    explicit FashionWingInfo(const FashionDef* def);

    const std::vector<const WingDef*>& warriorWing() const { return m_warriorWing; }
    const std::vector<const WingDef*>& masterWing() const { return m_masterWing; }
    const std::vector<const WingDef*>& taoistWing() const { return m_taoistWing; }

    std::vector<const WingDef*> m_warriorWing;
    std::vector<const WingDef*> m_masterWing;
    std::vector<const WingDef*> m_taoistWing;
};

// The appearance preview: the equipment looks and wings the game offers per career, built from
// the Fashion table, and the preview's current choices. It talks to no server; made afresh for
// every role.
class FashionManager : public SingleInstance::SingleInstance<FashionManager> {
public:
    FashionManager();

    // Rebuilds everything from the table and picks the defaults.
    void InitFashion();
    // The medal lists again, and the medal for the player's level.
    void UpdateFashionInfo();

    const std::vector<std::int32_t>& strongLevel() const { return m_strongLevel; }
    const std::vector<std::shared_ptr<Item>>& warriorMedal() const { return m_warriorMedal; }
    const std::vector<std::shared_ptr<Item>>& masterMedal() const { return m_masterMedal; }
    const std::vector<std::shared_ptr<Item>>& taoistMedal() const { return m_taoistMedal; }
    const std::vector<std::shared_ptr<FashionInfo>>& fashion() const { return m_fashion; }
    FashionNode* selectNode() const;
    void set_selectNode(FashionNode* node);
    std::int32_t career() const { return m_career; }
    void set_career(std::int32_t v) { m_career = v; }
    std::int32_t sex() const { return m_sex; }
    void set_sex(std::int32_t v) { m_sex = v; }
    std::int32_t selectStrongLevel() const { return m_selectStrongLevel; }
    void set_selectStrongLevel(std::int32_t v) { m_selectStrongLevel = v; }
    std::int32_t selectMedal() const { return m_selectMedal; }
    void set_selectMedal(std::int32_t v) { m_selectMedal = v; }
    std::int32_t selectWing() const { return m_selectWing; }
    void set_selectWing(std::int32_t v) { m_selectWing = v; }

    std::vector<std::int32_t> m_strongLevel;
    std::vector<std::shared_ptr<Item>> m_warriorMedal;
    std::vector<std::shared_ptr<Item>> m_masterMedal;
    std::vector<std::shared_ptr<Item>> m_taoistMedal;
    std::vector<std::shared_ptr<FashionInfo>> m_fashion;
    Engine::Ref<FashionNode> m_selectNode;
    std::int32_t m_career = 1;
    std::int32_t m_sex = 1;
    std::int32_t m_selectStrongLevel = 0;
    std::int32_t m_selectMedal = 0;
    std::int32_t m_selectWing = 0;

private:
    void AddMedals(std::int32_t career, std::string_view entries);
};
