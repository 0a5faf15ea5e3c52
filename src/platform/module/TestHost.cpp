/*
 * Answers load requests without touching a file: both load methods record the request, then Answer
 * picks the result and adopts the prepared registry on success.
 */
#include "platform/module/TestHost.h"

#include "platform/Log.h"

namespace Engine::Module {

TestHost::TestHost() : m_registry(std::make_shared<Registry>()) {}

LoadResult TestHost::LoadResource(std::string_view resourcePath) {
    m_requests.emplace_back(resourcePath);
    return Answer();
}

LoadResult TestHost::LoadFile(const std::filesystem::path& file) {
    m_requests.push_back(file.string());
    return Answer();
}

LoadResult TestHost::Answer() {
    // Checked first, so AlreadyLoaded wins over a result the test has set.
    if (IsLoaded()) {
        Log::Error("Module: a module is already loaded");
        return {LoadStatus::AlreadyLoaded, "a module is already loaded"};
    }
    if (!m_answer.ok()) {
        Log::Error("Module: " + m_answer.error);
        return m_answer;
    }
    Adopt(m_registry);
    return m_answer;
}

}  // namespace Engine::Module
