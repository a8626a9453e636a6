// Must not compile: a plain owner would free its members under a reply that comes later, or under the unwinding
// of its waits.
#include "Engine/Time.h"

namespace Vessalin
{
struct Plain : LifetimeOwner
{
    Task<> CountSeconds()
    {
        co_await Delay(1);
        ++seconds;
    }

    int seconds = 0;
};
} // namespace Vessalin
