#include "Engine/Instance.h"

#include "Engine/Log.h"
#include "Engine/Quick/Stage.h"

namespace Vessalin
{
void UnwindForMissing(const std::type_info& type)
{
    // After its own scene has gone a caller can expect no less; a live one should have tested the pointer.
    if (!CallerIsRemoved() && !Stage::Current().IsShuttingDown())
        Log::Defect("Instance: there is no live {}", type.name());
    throw Cancelled{};
}

void AtEndOfRun(std::function<void()> action)
{
    Stage::Current().AtShutdown(std::move(action));
}
} // namespace Vessalin
