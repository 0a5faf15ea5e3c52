#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One attribute line of the baptize page; rows of the current-lines column carry a lock.
class BaptizeAttribute : public Engine::Behaviour {
public:
    static constexpr const char* kLocked = "XL_Lock";
    static constexpr const char* kFree = "XL_UnLock";

    Engine::Ref<Engine::UI::Label> m_name, m_value;
    Engine::Ref<Engine::UI::Sprite> m_lock;

    void SetData(const std::string& name, const std::string& value);
    void SetVisiable(bool visible);
    // Frees the row.
    void RecaverState();
    bool Lock() const { return m_locked; }
    void LockCallBack();

protected:
    void OnStart() override;

private:
    void Listen();
    bool m_locked = false;
    bool m_listening = false;
    static const Engine::ClassInfo<BaptizeAttribute> s_class;
};
