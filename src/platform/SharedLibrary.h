#pragma once

#include <string>

namespace Engine {

// A system library opened while the program runs, for what only some runs use: the program starts
// without loading it, and a run on a machine without it goes on without the feature. It stays
// loaded to the program's end (what such libraries start, threads and connections, outlives any
// handle of ours).
class SharedLibrary {
public:
    // Opens the library by its versioned name (e.g. "libSDL2-2.0.so.0"); `error()` says why not.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool ok() const noexcept { return error_.empty(); }
    const std::string& error() const noexcept { return error_; }

    // Points `fn` at the library's function `name`; false, and `error()` names it, when the library
    // has none (or did not open).
    template <class F>
    bool Bind(F& fn, const char* name) {
        fn = reinterpret_cast<F>(Find(name));
        return fn != nullptr;
    }

private:
    void* Find(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace Engine
