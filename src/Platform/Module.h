#pragma once

#include <string>

namespace Vessalin
{
/// A module's entry, or null and why not.
struct ModuleEntry
{
    void* address = nullptr;
    std::string problem;
};

/// Loads the module `name`, which lies beside the program, for the rest of the run, and looks up its `entry`.
ModuleEntry LoadModuleEntry(const char* name, const char* entry);
} // namespace Vessalin
