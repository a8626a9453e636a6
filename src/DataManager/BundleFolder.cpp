/*
 * Fetches the version of an archive and swaps its unpacked content into a folder. The new content
 * is built and checked under a sibling name, so the folder itself is touched only by renames.
 */
#include "DataManager/BundleFolder.h"

#include "API/ApiClient.h"
#include "API/helpers/ZipHelper.h"
#include "Platform/Files.h"

namespace Vessalin::BundleFolder
{
namespace
{
struct VersionResponse
{
    std::string data_version;
    RECORD_FIELDS(data_version)
};
} // namespace

Task<std::optional<std::string>> AskVersion(Endpoint endpoint)
{
    const auto reply = co_await ApiClient::Instance()->GetAsync<VersionResponse>(std::move(endpoint));
    // No reply gives no version, which differs from a reply whose version is empty.
    co_return reply ? std::optional(reply->data_version) : std::nullopt;
}

bool HoldsAny(const std::string& folder, std::string_view pattern)
{
    return Files::HasAny(folder, pattern, Files::Depth::WithSubfolders);
}

void Replace(const std::string& folder, std::string_view zipData, const std::function<void(const std::string&)>& check)
{
    const auto fresh = folder + ".new";
    const auto old = folder + ".old";
    const auto removeLeftovers = [&] {
        Files::Remove(fresh);
        Files::Remove(old);
    };
    // Clears what a killed run left behind, so that old files cannot mix with the new. The same
    // step runs at the end, dropping the old content after success and the fresh after a refusal.
    removeLeftovers();
    const Finally tidy(removeLeftovers);

    ZipHelper::Extract(zipData, fresh);
    check(fresh);
    // Moved aside rather than deleted: a kill must leave the folder whole or absent, never half there.
    if (Files::Exists(folder))
        Files::Rename(folder, old);
    Files::Rename(fresh, folder);
}
} // namespace Vessalin::BundleFolder
