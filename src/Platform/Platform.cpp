/*
 * Keeps the current run's options, and brings a backend address or a data folder given as text
 * into one normal form, or throws.
 */
#include "Platform/Platform.h"

#include "Engine/Instance.h"
#include "Engine/Quick/Convert.h"

#include <QDir>
#include <QHostAddress>
#include <QTemporaryFile>
#include <QUrl>

#include <stdexcept>

namespace Vessalin::Platform
{
namespace
{
using CurrentOptions = PerRun<PlatformOptions>;
} // namespace

void Configure(PlatformOptions options)
{
    *CurrentOptions::Instance() = std::move(options);
}

const PlatformOptions& Options()
{
    return *CurrentOptions::Instance();
}

std::string CheckBackendUrl(const std::string& url)
{
    const QUrl parsed(ToQt(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty() || parsed.hasQuery() || parsed.hasFragment() ||
        !parsed.userInfo().isEmpty())
        throw std::runtime_error("the backend's address must look like https://host/api");

    const bool isLoopback = parsed.host() == "localhost" || QHostAddress(parsed.host()).isLoopback();
    if (parsed.scheme() != "https" && !(parsed.scheme() == "http" && isLoopback))
        throw std::runtime_error("the backend's address must be HTTPS; plain HTTP is accepted for loopback only");

    auto address = parsed.toEncoded().toStdString();
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

std::string CheckDataFolder(const std::string& folder)
{
    const QDir directory(ToQt(folder));
    // Opening a temporary file proves that the folder can be written; the file is deleted at once.
    // An empty name is refused first, as `QDir` would take it for the current folder.
    if (folder.empty() || !directory.mkpath(".") || !QTemporaryFile(directory.filePath("probe")).open())
        throw std::runtime_error("the data folder cannot be written: " + folder);
    // Empty for a missing folder, so this has to come after `mkpath`.
    return directory.canonicalPath().toStdString();
}
} // namespace Vessalin::Platform
