#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
/// Blood coins cannot be had yet: the scene says so, tells its story and leads home.
class BloodCoinsSceneController : public IntroAbstract
{
};

REGISTER_SCENE_OBJECT(BloodCoinsSceneController);
} // namespace Vessalin
