#include "DataManager/MirrorFile.h"

#include "API/NotificationBanner.h"
#include "Platform/Files.h"

namespace Vessalin
{
bool SaveMirrorFile(const std::string& path, std::string_view content)
{
    try
    {
        Files::WriteAtomically(path, content);
        return true;
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("[Storage] {}", error.what());
        Toast("Could not save on this device. Please free some space.");
        return false;
    }
}
} // namespace Vessalin
