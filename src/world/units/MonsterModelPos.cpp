/*
 * Starts one loader per requested name and holds them all until the unit is destroyed; a repeated
 * name gets another loader.
 */
#include "world/units/MonsterModelPos.h"

#include "core/resources/GameObjectResourceCreater.h"
#include "platform/ClassRegistry.h"

ORRIN_CLASS(MonsterModelPos, "MonsterModelPos");

MonsterModelPos::MonsterModelPos() = default;
// Defined here, where the loader type is complete, because destroying the unique_ptr list needs
// it.
MonsterModelPos::~MonsterModelPos() = default;

void MonsterModelPos::InitResource(const std::string& name, LoadAction) {
    m_warm.push_back(std::make_unique<GameObjectResourceCreater<>>(name, this, nullptr, nullptr));
}
