#include "DataManager/MirrorFile.h"

#include "API/NotificationBanner.h"
#include "Engine/Instance.h"
#include "Platform/Files.h"

#include <map>

namespace Vessalin
{
namespace
{
/// What each mirror file holds as far as this run knows, from its last write or read, for as long as the file stays
/// as it was then.
class KnownContent : public PerRun<KnownContent>
{
public:
    bool Holds(const std::string& path, std::string_view content) const
    {
        const auto known = files.find(path);
        return known != files.end() && known->second.content == content && Files::StampOf(path) == known->second.stamp;
    }

    void Remember(const std::string& path, std::string content, std::optional<Files::Stamp> stamp)
    {
        if (stamp)
            files[path] = {std::move(content), *stamp};
        else
            files.erase(path);
    }

    void Forget(const std::string& path) { files.erase(path); }

private:
    struct File
    {
        std::string content;
        Files::Stamp stamp;
    };

    std::map<std::string, File, std::less<>> files;
};
} // namespace

bool SaveMirrorFile(const std::string& path, std::string_view content)
{
    // A store saves after every change, and most changes of a stat or a flag leave the file as it was; writing it
    // again would only hold up the frame.
    const auto known = KnownContent::Instance();
    if (known->Holds(path, content))
        return true;
    known->Forget(path);
    try
    {
        Files::WriteAtomically(path, content);
        known->Remember(path, std::string(content), Files::StampOf(path));
        return true;
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("[Storage] {}", error.what());
        Toast("Could not save on this device. Please free some space.");
        return false;
    }
}

Task<std::string> ReadMirrorFileAsync(std::string path)
{
    const auto before = Files::StampOf(path);
    auto content = co_await Files::ReadAsync(path);
    // Written meanwhile, the file may hold something else by now.
    if (before && Files::StampOf(path) == before)
        KnownContent::Instance()->Remember(path, content, before);
    co_return content;
}
} // namespace Vessalin
