#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
class MainItemTips;
class NewTipsData;
enum class NewTipsType : std::int32_t;

// The notice strip of the main view: turns the notice events into the store's changes and hands
// the oldest notice to the icon.
class NewTipsInfo : public Engine::Behaviour {
public:
    void AddNewTips(std::shared_ptr<NewTipsData> data);
    void RefreshTips();
    void GoToUI(std::shared_ptr<NewTipsData> data);
    void RemoveOldTips(NewTipsType type);
    void Init();

    Engine::Ref<MainItemTips> tipsObj;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<NewTipsInfo> s_class;
};
