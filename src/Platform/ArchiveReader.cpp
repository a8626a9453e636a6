/*
 * Passes the reading on to a module loaded at run time and turns its failures into exceptions.
 */
#include "Platform/ArchiveReader.h"

#include "Platform/Module.h"

#include <stdexcept>

namespace Vessalin
{
ArchiveEntries ReadArchive(std::string_view data, std::size_t largest,
                           const std::function<bool(const std::string&)>& wanted)
{
    // Loaded once per process. A failed attempt is remembered too, so later calls throw with the
    // same problem.
    static const auto module = LoadModuleEntry(ArchiveModuleName, ReadArchiveEntriesName);
    if (!module.address)
        throw std::runtime_error("The archive module is missing: " + module.problem);
    const auto read = reinterpret_cast<ReadArchiveEntries>(module.address);

    ArchiveEntries entries;
    if (!read(data, largest, wanted, entries))
        throw std::runtime_error("The archive is damaged");
    return entries;
}
} // namespace Vessalin
