#pragma once

#include <cstdint>
#include <vector>

#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"
#include "platform/Ref.h"

class CharacterBase;
class MainCharacterController;
class MessageCharacterController;

// A map's focus settings.
class FocusDatas {
public:
    FocusDatas() = default;
    explicit FocusDatas(std::int32_t id);

    const Change_targetDef* def = nullptr;
    std::int32_t sceneId = 0;
    std::vector<std::int32_t> focusIds;
    std::int32_t showArea = 0;
    std::int32_t focusArea = 0;
};

// The players and notable monsters near the player worth focusing on, most notable first.
class FocusManager : public SingleInstance::SingleInstance<FocusManager> {
public:
    FocusManager();

    // A map change has ended.
    void Check(std::int32_t mapId);
    // Builds the list: by monster kind, higher first (players last), then by distance. Throws
    // std::out_of_range for an auto-fight target type outside 0 to 5.
    const std::vector<MessageCharacterController*>& GetFocusList();
    static std::int32_t GetCompareValue(const CharacterBase* unit);
    // Negative when a comes first.
    static std::int32_t compare(const CharacterBase* a, const CharacterBase* b);
    static std::int64_t FindMonsterID(std::int32_t conId);
    // Nothing of the last role's world stays.
    void LeaveWorld();

    const std::vector<MessageCharacterController*>& focusList() const { return m_FocusList; }
    const FocusDatas& data() const { return m_data; }
    void set_data(FocusDatas d) { m_data = std::move(d); }
    float FocusDistance() const { return focusDistance; }
    void set_FocusDistance(float d) { focusDistance = d; }

    std::vector<MessageCharacterController*> m_FocusList;
    Engine::Ref<MessageCharacterController> m_seleteChatacterLast;
    Engine::Ref<MainCharacterController> m_mainRole;
    FocusDatas m_data;
    float focusDistance = 12;
};
