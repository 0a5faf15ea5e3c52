#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/init/InitState.h"

namespace Engine {
class WebTransfer;
}

// A start-up step that asks which resource files are new. Its answer is one of "1" (nothing new),
// "0" (no resources configured) or "version@text@host%file-file;host%file".
class CheckResourceVersion : public InitState {
public:
    void Enter(InitStatesData& data) override;
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}
    // The answer to the version request: `www` is the finished request, or none.
    void CallBack(const Engine::WebTransfer* www, bool ok);

    // The query the request would carry.
    const std::vector<std::pair<std::string, std::string>>& query() const { return m_query; }

    bool m_bSuc = false;
    bool m_bNeedDownload = false;
    std::vector<std::string> m_fileList;
    std::vector<std::string> m_urlList;

private:
    // Reads the three-field answer into the lists; false when it is not of that form.
    bool ReadFiles(const std::string& reply, std::string& version, std::string& text);

    std::vector<std::pair<std::string, std::string>> m_query;
    // The hint's buttons outlive the step; they check it still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
