#include "ui/widgets/TabLock.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

namespace TabLock {

void Write(Engine::SceneObject* tab, const std::string& why, const char* caption) {
    // How far the tab's name moves up while the lock's line stands under it.
    constexpr float kCaptionRaised = 8.0f;
    Engine::Transform* lock = tab ? tab->transform()->Find("Lock") : nullptr;
    Engine::UI::Label* line = lock ? lock->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
    if (!line)
        return;
    lock->sceneObject()->set_active(!why.empty());
    line->set_text(why);
    if (Engine::Transform* name = tab->transform()->Find(caption)) {
        Engine::Vector3 at = name->localPosition();
        at.y = why.empty() ? 0.0f : kCaptionRaised;
        name->set_localPosition(at);
    }
}

}  // namespace TabLock
