/*
 * Starts the intro only after Initialize has settled whether this is a first visit.
 */
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
void IntroAbstract::OnCreated()
{
    introFlow.Initialize();
    introFlow.TryStart();
    helpButton.OnClick(this, &IntroAbstract::ReplayIntro);
}

void IntroAbstract::ReplayIntro()
{
    introFlow.Replay();
}
} // namespace Vessalin
