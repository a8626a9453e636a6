#include "DataManager/MirrorFile.h"

#include "API/NotificationBanner.h"
#include "Platform/Files.h"

namespace Vessalin
{
void SaveMirrorFile(const std::string& path, std::string_view content)
{
    try
    {
        Files::WriteAtomically(path, content);
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("[Storage] {}", error.what());
        Toast("Could not save on this device. Please free some space.");
    }
}
} // namespace Vessalin
