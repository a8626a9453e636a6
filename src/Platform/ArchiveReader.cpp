#include "Platform/ArchiveReader.h"

#include <QCoreApplication>
#include <QLibrary>

#include <mutex>
#include <stdexcept>

namespace Vessalin
{
ArchiveEntries ReadArchive(std::string_view data, std::size_t largest,
                           const std::function<bool(const std::string&)>& wanted)
{
    static ReadArchiveEntries read = nullptr;
    static std::string problem;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        QLibrary module(QCoreApplication::applicationDirPath() + '/' + ArchiveModuleName);
        read = reinterpret_cast<ReadArchiveEntries>(module.resolve(ReadArchiveEntriesName));
        problem = read ? std::string() : module.errorString().toStdString();
    });
    if (!read)
        throw std::runtime_error("The archive module is missing: " + problem);

    ArchiveEntries entries;
    if (!read(data, largest, wanted, entries))
        throw std::runtime_error("The archive is damaged");
    return entries;
}
} // namespace Vessalin
