/*
 * Runs one download: Init sends the request, and Update sets m_isDone once it has ended, in
 * success or failure. IsDone and IsError ask the request itself and tell the two ends apart; both
 * are false while it runs.
 */
#include "core/resources/WebLoader.h"

#include <utility>

#include "core/DebugHelper.h"

namespace OrrinCommon::ResLoader {

void WebLoader::Init() {
    // Downloads are the large replies; everything else keeps the small default limit.
    Engine::WebRequestParams params;
    params.url = m_urlOrPath;
    params.maxBodyBytes = Engine::WebRequest::DownloadMaxBodyBytes();
    m_www = Engine::WebRequest::Instance().Send(std::move(params));
}

void WebLoader::Update() {
    if (m_isDone)
        return;
    // A null request, as when Init has not run, counts as a failed end.
    if (!m_www || (m_www->isDone() && m_www->hasError())) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, "wwwloader Update error");
        m_isDone = true;
    } else if (IsDone()) {
        m_isDone = true;
    }
}

bool WebLoader::IsDone() {
    return m_www && m_www->isDone() && !m_www->hasError();
}

bool WebLoader::IsError() {
    return m_www && m_www->isDone() && m_www->hasError();
}

}  // namespace OrrinCommon::ResLoader
