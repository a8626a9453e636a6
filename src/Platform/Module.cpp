/*
 * Looks up an entry in a library beside the program; the `QLibrary` going out of scope does not
 * unload it.
 */
#include "Platform/Module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace Vessalin
{
ModuleEntry LoadModuleEntry(const char* name, const char* entry)
{
    QLibrary module(QCoreApplication::applicationDirPath() + '/' + name);
    auto* address = reinterpret_cast<void*>(module.resolve(entry));
    return {address, address ? std::string() : module.errorString().toStdString()};
}
} // namespace Vessalin
