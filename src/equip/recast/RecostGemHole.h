#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
struct Stone_Item_Info;

// One gem hole of the recast page: its frame, gem, description and lock.
class RecostGemHole : public Engine::Behaviour {
public:
    static constexpr const char* kLocked = "XL_Lock";
    static constexpr const char* kFree = "XL_UnLock";

    Engine::Ref<Engine::UI::Label> m_desc;
    Engine::Ref<Engine::UI::Sprite> m_holeBg, m_gem, m_lock;

    // Shows a hole; `index` is the row's place in its column.
    void SetData(const Stone_Item_Info& hole, int index);
    // Frees the row.
    void RecaverLock();
    // The description's look for a locked or free row of the current or the result column.
    void LockColor(bool locked, bool isResult);
    void SetVisiable(bool visible);
    std::int32_t HeloId() const { return m_holeId; }
    std::int32_t StoneId() const { return m_stoneId; }
    bool Lock() const { return m_locked; }
    bool HasGem() const;
    void LockCallBack();

protected:
    void OnStart() override;

private:
    void Listen();
    std::int32_t m_holeId = 0;
    std::int32_t m_stoneId = 0;
    int m_index = 0;
    // The description's colour for the hole as shown, before any lock look.
    Engine::Color m_descColor{1, 1, 1, 1};
    bool m_locked = false;
    bool m_listening = false;
    static const Engine::ClassInfo<RecostGemHole> s_class;
};
