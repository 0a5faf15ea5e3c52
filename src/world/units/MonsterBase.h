#pragma once

#include <vector>

#include "platform/Color.h"
#include "world/units/MessageCharacterController.h"

class BuffDef;
class MonsterPropertyDef;

// A monster's unit.
class MonsterBase : public MessageCharacterController {
public:
    void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;

    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    void CreateBindHead();
    // A monster drawn as a player: the players' bind, its name underlined red.
    void CreateBindHeadPlayer();
    // The model goes back to its pool, cleared of its status looks first.
    void Destroy() override;
    void Posion(bool b) override;
    void Paralysis(bool b) override;

    // Whether that very row is held for the monster.
    bool ContainsBufWith(const BuffDef* buffdef) const;
    std::vector<const BuffDef*> mBuffList;
    bool IsInPosion = false;
    Engine::Color originalColor{};

    // Its MonsterPropertyDef row, from the start step on.
    const MonsterPropertyDef* m_def = nullptr;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // A pooled model goes to the next monster as it was loaded: not tinted, not grey, not paused.
    void ClearStatusLooks();
};
