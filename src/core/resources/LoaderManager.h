#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"
#include "core/resources/LoaderBase.h"

namespace OrrinCommon::ResLoader {

class IRequirement {
public:
    virtual ~IRequirement() = default;
    virtual void DoSuccess() = 0;
    virtual void DoError() = 0;
};

// One waiting request of a worker.
template <class U>
class LoaderRequirement : public IRequirement {
public:
    using LoaderSuccess = std::function<void(const std::any&)>;
    using LoaderError = std::function<void(const std::any&)>;

    LoaderRequirement(LoaderSuccess success, LoaderError error, std::any userInfo)
        : m_successFun(std::move(success)), m_errorFun(std::move(error)), m_userInfo(std::move(userInfo)) {}

    void DoSuccess() override {
        if (m_successFun)
            m_successFun(m_userInfo);
    }
    void DoError() override {
        if (m_errorFun)
            m_errorFun(m_userInfo);
    }

    LoaderSuccess m_successFun;
    LoaderError m_errorFun;
    std::any m_userInfo;
};

class IWorkBase {
public:
    virtual ~IWorkBase() = default;
    virtual void Release() = 0;
    virtual void Work() = 0;
    virtual int GetCount() = 0;
    virtual bool IsNeedDelete() = 0;
    virtual void NoUse() = 0;
    virtual LoaderBase* Loader() = 0;
    // Whether a step would do anything: its load is under way or requests wait for it.
    virtual bool Busy() = 0;
};

// The one worker of a path: its loader and the requests waiting for it.
template <class U>
class LoaderWorker : public IWorkBase {
public:
    explicit LoaderWorker(const std::string& url) : m_loader(std::make_shared<U>()) {
        m_loader->SetUrlOrPath(url);
        m_loader->Init();
    }

    void AddCreater(typename LoaderRequirement<U>::LoaderSuccess success,
                    typename LoaderRequirement<U>::LoaderError error, std::any obj) {
        m_RequiremengtList.push_back(
            std::make_unique<LoaderRequirement<U>>(std::move(success), std::move(error), std::move(obj)));
    }

    void Work() override {
        if (!m_loader->IsFinish()) {
            m_loader->Update();
            return;
        }
        if (m_loader->IsNoUse()) {
            m_isNeedDelete = true;
            return;
        }
        if (m_RequiremengtList.empty())
            return;
        const bool error = m_loader->IsError();
        if (!error && !m_loader->IsDone())
            return;
        // Callbacks only set flags on their data creators; still, take the list first.
        auto answering = std::move(m_RequiremengtList);
        m_RequiremengtList.clear();
        for (auto& r : answering) {
            if (error)
                r->DoError();
            else
                r->DoSuccess();
        }
        m_isDone = true;
    }
    bool IsNeedDelete() override { return m_isNeedDelete; }
    void NoUse() override { m_loader->NoUse(); }
    void Release() override { m_loader->Release(); }
    int GetCount() override { return m_loader->GetCount(); }
    LoaderBase* Loader() override { return m_loader.get(); }
    bool Busy() override {
        return !m_loader->IsFinish() || m_loader->IsNoUse() || !m_RequiremengtList.empty();
    }
    const std::shared_ptr<U>& GetData() const { return m_loader; }

    std::vector<std::unique_ptr<IRequirement>> m_RequiremengtList;
    std::shared_ptr<U> m_loader;
    bool m_isDone = false;
    bool m_isNeedDelete = false;
};

// One loader worker per path or address, stepped every late step: after every object's per-frame
// callback, so completion noticed in one late step is answered in the next.
class LoaderManager : public OrrinCommon::SingleInstance::ComponentSingleInstanceDontDestroy<LoaderManager> {
public:
    // Adds a requirement to the key's worker, or makes a new worker (its request starts now) that
    // joins the live table at the next late step. A live worker already marked no longer used is
    // replaced, so a new request is never left waiting on a worker about to be dropped.
    template <class U>
    std::shared_ptr<U> AddLoader(const std::string& url, typename LoaderRequirement<U>::LoaderSuccess success,
                                 typename LoaderRequirement<U>::LoaderError error, std::any obj) {
        LoaderWorker<U>* worker = nullptr;
        if (auto it = m_willAdd.find(url); it != m_willAdd.end()) {
            worker = dynamic_cast<LoaderWorker<U>*>(it->second.get());
        } else if (auto live = m_table.find(url);
                   live != m_table.end() && !live->second->Loader()->IsNoUse()) {
            worker = dynamic_cast<LoaderWorker<U>*>(live->second.get());
        }
        if (!worker) {
            auto made = std::make_unique<LoaderWorker<U>>(url);
            worker = made.get();
            m_willAdd[url] = std::move(made);
        }
        worker->AddCreater(std::move(success), std::move(error), std::move(obj));
        m_asked = true;
        return worker->GetData();
    }

    // Releases and drops the key's live worker; one made this frame is not touched. With `only`,
    // the worker is dropped only when it is that loader's.
    void RemoveLoader(const std::string& url, const LoaderBase* only = nullptr);
    // Marks every live worker whose loader's use count is exactly 0 as no longer used.
    void RemoveNoUseLoader();
    // Marks every live worker as no longer used.
    void Clear();

    std::size_t LiveCount() const { return m_table.size(); }
    bool IsLive(const std::string& url) const { return m_table.count(url) != 0; }

    std::unordered_map<std::string, std::unique_ptr<IWorkBase>> m_table;
    std::unordered_map<std::string, std::unique_ptr<IWorkBase>> m_willAdd;
    std::vector<std::string> m_noUseList;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    bool m_walking = false;
    // After a late step that left every worker with nothing to do, and no worker marked no longer
    // used since (noUseMarks), the next ones need not walk them all: most are loads done long ago.
    bool m_idle = false;
    bool m_asked = false;  // a request came since the walk began
    unsigned m_marksSeen = 0;
};

}  // namespace OrrinCommon::ResLoader
