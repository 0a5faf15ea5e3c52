#pragma once

#include "core/resources/GameUnitBase.h"
#include "helpers/GameEnums.h"

// The ring on the ground under a character, coloured by career.
class CharacterHalo : public GameUnitBase<> {
public:
    Career_Type m_type = Career_Type::Career_Type_Zero;

    // The ring model of a career; empty for none.
    static const char* ResourceOf(Career_Type type);

protected:
    void OnStart() override;
};
