#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vessalin
{
/// Secrets by key. By itself it keeps them in memory only, which is all there is without a keyring.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    /// The store of the current run.
    static CredentialStore& Current();
    /// The system's keyring, from which `keys` are read now. `scope` keeps apart the secrets of different
    /// data folders and backends.
    static std::shared_ptr<CredentialStore> OpenKeyring(const std::string& scope, const std::vector<std::string>& keys);

    std::optional<std::string> Get(const std::string& key) const;
    virtual void Set(const std::string& key, const std::string& secret);
    virtual void Delete(const std::string& key);

private:
    std::map<std::string, std::string> secrets;
};
} // namespace Vessalin
