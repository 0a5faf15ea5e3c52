/*
 * Passes a finished load's data creator to a stored callback, tagged with the load kind, instead
 * of building a model from it. The stream variant wraps the same hand-over in two static counters:
 * construction raises both, and each answer, success or error, lowers the working count, runs the
 * base class handler and ends with NoUsed.
 */
#include "core/resources/OtherResrouseCreater.h"

#include "platform/Singletons.h"

using OrrinCommon::ResourceType;
using OrrinCommon::ResLoader::ResourceCreater;
using OrrinCommon::ResLoader::WebCreater;

OtherResrouseCreater::OtherResrouseCreater(std::string resourceName, DataAction createAction, Action action)
    : CreaterBase(std::move(resourceName), nullptr, std::move(action)), m_Action(std::move(createAction)) {}

void OtherResrouseCreater::ResourceLoadSuccess(ResourceCreater* creater, const std::any&) {
    if (m_isUsing && m_Action)
        m_Action(ResourceType::Type_Resource, creater);
}

void OtherResrouseCreater::WebLoadSuccess(WebCreater* creater, const std::any&) {
    if (m_isUsing && m_Action)
        m_Action(ResourceType::Type_Stream, creater);
}

namespace {
// Registers a function that puts both counters back to 0, since statics would otherwise keep their
// values.
const int g_reset = Engine::Singletons::AddReset([] {
    StreamResourceCreater::m_workingNumber = 0;
    StreamResourceCreater::m_allNumber = 0;
});
}  // namespace

int StreamResourceCreater::m_workingNumber = 0;
int StreamResourceCreater::m_allNumber = 0;

StreamResourceCreater::StreamResourceCreater(std::string resourceName, DataAction createAction, Action action)
    : OtherResrouseCreater(std::move(resourceName), std::move(createAction), std::move(action)) {
    (void)g_reset;
    ++m_workingNumber;
    ++m_allNumber;
}

void StreamResourceCreater::ResourceLoadSuccess(ResourceCreater* creater, const std::any& o) {
    // Lowered before the hand-over, so a callback that reads m_workingNumber no longer finds this
    // load in it: with two loads under way, the first callback sees 1.
    --m_workingNumber;
    OtherResrouseCreater::ResourceLoadSuccess(creater, o);
    // Comes last, because the hand-over above runs m_Action only while m_isUsing is set.
    NoUsed();
}

void StreamResourceCreater::WebLoadSuccess(WebCreater* creater, const std::any& o) {
    --m_workingNumber;
    OtherResrouseCreater::WebLoadSuccess(creater, o);
    NoUsed();
}

void StreamResourceCreater::ResourceLoadError(ResourceCreater* creater, const std::any& o) {
    --m_workingNumber;
    OtherResrouseCreater::ResourceLoadError(creater, o);
    NoUsed();
}

void StreamResourceCreater::WebLoadError(WebCreater* creater, const std::any& o) {
    --m_workingNumber;
    OtherResrouseCreater::WebLoadError(creater, o);
    NoUsed();
}
