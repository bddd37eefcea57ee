// A function of a library loaded at run time, typed by the caller from the library's own
// declaration where there is one.
#pragma once

#include <dlfcn.h>

template <typename F> bool Resous(void *bibliotheque, const char *nom, F &fonction) {
    fonction = reinterpret_cast<F>(dlsym(bibliotheque, nom));
    return fonction != nullptr;
}
