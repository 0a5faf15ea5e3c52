#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/units/PlayerBase.h"

class NewFashionDef;
class PlayerWeapon;

// The wardrobe's model of a suit: a player body dressed only from fashion rows, the weapon, wing
// and helmet looks hung on its bones; each part can be rebuilt alone.
class fashionPlayerModel : public PlayerBase {
public:
    using Rows = std::vector<const NewFashionDef*>;

    // The caller's own list, refilled by it before each refresh.
    void SetFahionDef(std::shared_ptr<Rows> list) { m_fashionDefs = std::move(list); }
    void SetCon(int career, int sex, int layer);
    const NewFashionDef* GetFashionInfoByPart(int type) const;

    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    void FreshCloth();
    void FreshWeapon();
    void FreshWing();
    void FreshHeltMet();
    void SetLayer(int layer, bool includeChildren);
    static void SetLayer(Engine::SceneObject* go, int layer, bool includeChildren);

    // The body name for the current clothes row.
    std::string BodyName() const;
    // A piece's name for the model's look.
    std::string PieceName(const NewFashionDef& row) const;
    PlayerWeapon* weapon() const;

    int m_career = 1;
    int m_sex = 1;
    int m_layer = 0;
    bool IsMoveToUIModelLayer = false;
    std::shared_ptr<Rows> m_fashionDefs;
    const NewFashionDef* m_clothF = nullptr;
    const NewFashionDef* m_weaponF = nullptr;
    const NewFashionDef* m_wingF = nullptr;
    const NewFashionDef* m_hetmetF = nullptr;

protected:
    void OnStart() override;

private:
    Engine::Ref<PlayerWeapon> playerWeapon;
    static const Engine::ClassInfo<fashionPlayerModel> s_class;
};
