/*
 * Keeps a local folder of pictures in step with the backend's version and hands out sprites from
 * it. InitializeAsync compares versions and, when needed, replaces the folder and empties the
 * cache. The sprite loaders then resolve a file name inside that folder and share one map of
 * tasks, which serves both as the list of running reads and as the cache.
 */
#include "DataManager/MediaManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/BundleFolder.h"
#include "DataManager/SecureStorage.h"
#include "Platform/Files.h"

namespace Vessalin
{
namespace
{
std::string MediaPath()
{
    return Files::DataPath("media");
}
} // namespace

REGISTER_SERVICE(MediaManager);

Task<std::optional<std::string>> MediaManager::AskVersion()
{
    return BundleFolder::AskVersion("/media/version");
}

Task<> MediaManager::InitializeAsync(Task<std::optional<std::string>> askedVersion,
                                     std::function<void(float)> onProgress)
{
    const auto version = co_await SafeTask::Run(std::move(askedVersion));
    if (!version)
    {
        Log::Error("Failed to fetch media version from server.");
        throw std::runtime_error("Failed to fetch media version");
    }
    // A matching version is not enough: if the folder has lost its PNG files, the media is
    // downloaded again.
    if (*version == SecureStorage::LoadMediaVersion() && BundleFolder::HoldsAny(MediaPath(), "*.png"))
        co_return;

    Log::Info("Media version mismatch. Downloading media {}", *version);
    co_await DownloadAndExtractMediaAsync(std::move(onProgress));
    // Saved last, since a download that throws must leave the old version stored for the next
    // start to try again.
    SecureStorage::SaveMediaVersion(*version);
}

Task<> MediaManager::DownloadAndExtractMediaAsync(std::function<void(float)> onProgress)
{
    const auto bundle = co_await ApiClient::Instance()->GetBytesAsync("/media/bundle", std::move(onProgress));
    if (bundle.empty())
        throw std::runtime_error("Failed to download media bundle");

    // Throwing here on a bundle without PNG files also keeps InitializeAsync from recording its
    // version.
    BundleFolder::Replace(MediaPath(), bundle, [](const std::string& unpacked) {
        if (!BundleFolder::HoldsAny(unpacked, "*.png"))
            throw std::runtime_error("The media bundle holds no pictures");
    });
    // Finished tasks still hold sprites of the replaced files.
    loads.clear();
    Log::Info("Media extracted to {}", MediaPath());
}

Task<Sprite> MediaManager::LoadCharacterSpriteAsSprite(Ptr<const CharacterData> character)
{
    return character ? LoadSprite("characters", character->character_sprite) : Task<Sprite>();
}

Task<Sprite> MediaManager::LoadItemSpriteAsSprite(Ptr<const ItemData> item)
{
    return item ? LoadSprite("items", item->item_name + ".png") : Task<Sprite>();
}

Task<Sprite> MediaManager::LoadSprite(const std::string& subfolder, const std::string& fileName)
{
    const auto folder = MediaPath() + "/" + subfolder;
    const auto path = Files::PathInside(folder, fileName);
    // A running read is shared, and a finished one is reused only if it gave a picture, so a
    // failed read is tried again on the next request.
    if (const auto known = loads.find(path.value_or("")); known != loads.end())
        if (known->second.IsRunning() || known->second.Result())
            return known->second;

    // The task is stored while it may still be running, which lets a second request for the same
    // path join it.
    if (path && Files::Exists(*path))
        return loads[*path] = ReadSprite(*path);
    Log::Warning("Missing texture: {}/{}", folder, fileName);
    Log::Warning("Missing sprite texture: {}/{}", folder, fileName);
    return {};
}

// The path is taken by value because the coroutine can outlive the caller's local string.
Task<Sprite> MediaManager::ReadSprite(std::string path)
{
    try
    {
        co_return Sprite::FromBytes(path, co_await Files::ReadAsync(path));
    }
    catch (const std::exception& error)
    {
        Log::Error("MediaManager: {}", error.what());
        co_return Sprite();
    }
}
} // namespace Vessalin
