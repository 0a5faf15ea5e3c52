#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/LoaderManager.h"

namespace OrrinCommon::ResLoader {

class IDataCreaterBase {
public:
    virtual ~IDataCreaterBase() = default;
    virtual bool IsDone() = 0;
    virtual void Do() = 0;
    virtual void Release() = 0;
    virtual int GetLoaderCount() = 0;
    // Requests made and not yet taken up.
    virtual int GetRequirementCount() = 0;
    // Requests taken up and not yet answered.
    virtual int GetTakenUpCount() = 0;
    // Done with for good: the next request for the path gets a new data creator (a saved download).
    virtual bool IsSpent() { return false; }

    // Kept by the data creator manager: whether it is in the manager's live table yet (or no
    // longer), and whether it is among those stepped each frame (the ones with requests).
    enum class Listed : std::uint8_t { Pending, Live, Gone };
    Listed m_listed = Listed::Pending;
    bool m_awake = false;
};

// One request of a data creator: the requester's callbacks, the data creator and its user object.
template <class T>
class CreaterRequirement : public IRequirement {
public:
    using Callback = std::function<void(T*, const std::any&)>;

    CreaterRequirement(Callback success, Callback error, std::weak_ptr<T> t, std::any o)
        : m_success(std::move(success)), m_error(std::move(error)), m_t(std::move(t)), m_o(std::move(o)) {}

    void DoSuccess() override {
        if (auto t = m_t.lock(); t && m_success)
            m_success(t.get(), m_o);
    }
    void DoError() override {
        if (auto t = m_t.lock(); t && m_error)
            m_error(t.get(), m_o);
    }

    Callback m_success;
    Callback m_error;
    std::weak_ptr<T> m_t;
    std::any m_o;
};

// The data creator of one path: asks for the path's loader once, collects the requests, and
// answers them all once the loader has reported; later requests get the same outcome.
template <class T>
class DataCreaterBase : public IDataCreaterBase, public std::enable_shared_from_this<DataCreaterBase<T>> {
public:
    using Loader = T;

    virtual void Init(std::string path) { m_path = std::move(path); }

    void CreaterLoader() {
        std::weak_ptr<DataCreaterBase> self = this->weak_from_this();
        m_loader = LoaderManager::instance()->template AddLoader<T>(
            m_path,
            [self](const std::any& o) {
                if (auto s = self.lock())
                    s->Success(o);
            },
            [self](const std::any& o) {
                if (auto s = self.lock())
                    s->Error(o);
            },
            {});
    }

    template <class U>
    void AddRequirement(typename CreaterRequirement<U>::Callback success,
                        typename CreaterRequirement<U>::Callback error, std::any o) {
        std::shared_ptr<U> self = std::static_pointer_cast<U>(this->shared_from_this());
        m_willAdd.push_back(std::make_unique<CreaterRequirement<U>>(std::move(success), std::move(error),
                                                                    self, std::move(o)));
    }

    void Success(const std::any&) {
        m_isDone = true;
        m_isSuccess = true;
    }
    void Error(const std::any&) {
        m_isDone = true;
        m_isSuccess = false;
    }

    bool IsDone() override { return m_isDone; }
    bool IsSuccess() const { return m_isSuccess; }
    const std::shared_ptr<T>& GetLoader() const { return m_loader; }
    const std::string& GetPath() const { return m_path; }
    int GetLoaderCount() override { return m_loader ? m_loader->GetCount() : 0; }
    int GetRequirementCount() override { return static_cast<int>(m_willAdd.size()); }
    int GetTakenUpCount() override { return static_cast<int>(m_list.size()); }

    // Drops the path's worker from the loader manager (only while it is still this one's).
    void Release() override {
        if (LoaderManager::HasInstance())
            LoaderManager::instance()->RemoveLoader(m_path, m_loader.get());
    }

    void Do() override {
        for (auto& r : m_willAdd)
            m_list.push_back(std::move(r));
        m_willAdd.clear();
        if (!m_isDone || m_list.empty())
            return;
        // Requests made from inside these callbacks land in m_willAdd, for the next Do.
        auto answering = std::move(m_list);
        m_list.clear();
        for (auto& r : answering) {
            if (m_isSuccess)
                r->DoSuccess();
            else
                r->DoError();
        }
    }

protected:
    std::shared_ptr<T> m_loader;
    bool m_isDone = false;
    bool m_isSuccess = false;
    std::vector<std::unique_ptr<IRequirement>> m_list;
    std::vector<std::unique_ptr<IRequirement>> m_willAdd;
    std::string m_path;
};

}  // namespace OrrinCommon::ResLoader
