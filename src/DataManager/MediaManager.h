#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/ItemData.h"
#include "Engine/SceneObject.h"

#include <map>

namespace Vessalin
{
/// The downloaded portraits and item icons, each read from disk once.
class MediaManager : public SceneObject, public Single<MediaManager>
{
public:
    /// Asks the backend for its version of the media, for `InitializeAsync`.
    static Task<std::optional<std::string>> AskVersion();
    /// Downloads the media if the version asked for is another. Throws on failure.
    Task<> InitializeAsync(Task<std::optional<std::string>> askedVersion, std::function<void(float)> onProgress);

    /// These never fail: a null record or a missing file yields no picture.
    Task<Sprite> LoadCharacterSpriteAsSprite(Ptr<const CharacterData> character);
    Task<Sprite> LoadItemSpriteAsSprite(Ptr<const ItemData> item);

    const Sprite frameSprite = Sprite::Named("Media/ItemFrame");
    const Sprite framePremiumSprite = Sprite::Named("Media/ItemFramePremium");
    const Sprite victorySprite = Sprite::Named("Media/Victory");
    const Sprite defeatSprite = Sprite::Named("Media/Defeat");

private:
    Task<> DownloadAndExtractMediaAsync(std::function<void(float)> onProgress);
    Task<Sprite> LoadSprite(const std::string& subfolder, const std::string& fileName);
    Task<Sprite> ReadSprite(std::string path);

    /// By path: the reads under way, and those that have ended, which are the cache.
    std::map<std::string, Task<Sprite>> loads;
};
} // namespace Vessalin
