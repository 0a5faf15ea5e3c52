/*
 * Opens a library at run time and looks up its functions, keeping the first failure as text, so
 * that one check after several binds tells whether all succeeded.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        error_ = "cannot load " + soname_ + ": " + (why != nullptr ? why : "not found");
    }
}

void* SharedLibrary::Find(const char* name) {
    if (handle_ == nullptr)
        return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    // Only the first missing name is kept.
    if (found == nullptr && error_.empty())
        error_ = soname_ + " has no " + name + " (too old a version?)";
    return found;
}

}  // namespace Engine
