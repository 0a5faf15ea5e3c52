#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/UnitBase.h"

class GameObjectResourceCreaterCommon;

// The hidden holder of a map's model warm-ups: each load only fills the resource cache for the
// units that load the same model later, so no copy is made of it.
class MonsterModelPos : public OrrinCommon::UnitBase {
public:
    MonsterModelPos();
    ~MonsterModelPos() override;

    // Starts loading the named model; `action` is not called.
    void InitResource(const std::string& name, LoadAction action) override;
    std::size_t WarmCount() const { return m_warm.size(); }

private:
    std::vector<std::unique_ptr<GameObjectResourceCreaterCommon>> m_warm;
};
