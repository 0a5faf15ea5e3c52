#pragma once

#include "core/resources/GameUnitBase.h"

// The revive flash over the player: loaded once and kept hidden; switching its object off and on
// plays it again.
class CharacterRelive : public GameUnitBase<> {
public:
    static constexpr const char* kResource = "fuhuo";

protected:
    void OnStart() override;
};
