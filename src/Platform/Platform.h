#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Vessalin
{
class CredentialStore;

/// How long a request may go without a byte moving either way before it fails as a lost connection does.
inline constexpr std::chrono::milliseconds DefaultRequestTimeout = std::chrono::seconds(30);

/// What one run is told from outside.
struct PlatformOptions
{
    /// Checked by `Platform::CheckBackendUrl`; no slash at its end.
    std::string backendUrl;
    std::string dataFolder;
    std::shared_ptr<CredentialStore> credentials;
    /// Off for driven runs, which must make no sound, post no notification and open no mail program.
    bool reachesDesktop = true;
    std::chrono::milliseconds requestTimeout = DefaultRequestTimeout;
    /// Asked before each file is written; false fails the write as a full disk would. Tests use it.
    std::function<bool(const std::string& path)> mayWrite;
};

namespace Platform
{
/// Sets the options for the current run.
void Configure(PlatformOptions options);
const PlatformOptions& Options();

/// The address without a slash at its end. Throws unless it is HTTPS, or HTTP to this very machine.
std::string CheckBackendUrl(const std::string& url);
/// Creates the folder and returns its absolute path. Throws unless it can be written.
std::string CheckDataFolder(const std::string& folder);
} // namespace Platform
} // namespace Vessalin
