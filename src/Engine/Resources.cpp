/*
 * Locates files beside the executable, by a path that is built without a look at the disk, and
 * reads built-in data from the Qt resources compiled into the program.
 */
#include "Engine/Resources.h"

#include "Engine/Quick/Convert.h"

#include <QCoreApplication>
#include <QFile>
#include <fmt/core.h>

#include <stdexcept>

namespace Vessalin::Resources
{
std::string AssetPath(std::string_view relativePath)
{
    return fmt::format("{}/assets/{}", QCoreApplication::applicationDirPath().toStdString(), relativePath);
}

std::string ReadData(std::string_view name)
{
    QFile file(":/assets/data/" + ToQt(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(fmt::format("Missing built-in data '{}'", name));
    return file.readAll().toStdString();
}
} // namespace Vessalin::Resources
