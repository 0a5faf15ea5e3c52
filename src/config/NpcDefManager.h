#pragma once

#include <cstdint>

#include "config/tables/MapsWorld.h"
#include "core/SingleInstance.h"

class NpcDefManager : public TableDefManager<NpcDef> {
public:
    NpcDefManager();
    ~NpcDefManager() override;

    // The first NPC, in file order, whose main function (the first number of m_function) is
    // func; 0, which no NPC has, when there is none.
    std::int32_t getNpcByFunc(std::int32_t func) const;
};

class NpcDefManagerInstance : public SingleInstance::SingleInstance<NpcDefManager> {};
