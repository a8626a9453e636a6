#include "DataManager/AudioManager.h"

namespace Vessalin
{
/// Plays a scene's track: `Carries { type: "SceneMusic"; property string music: "Home" }`. An empty name leaves
/// the music as it is.
class SceneMusic : public SceneObject
{
    void OnFirstFrame() override
    {
        if (const auto id = ParseEnum<MusicId>(music))
            AudioManager::Instance()->PlayMusic(*id);
        else if (!music.empty())
            Log::Defect("SceneMusic: there is no track '{}'", music);
    }

    std::string music = Setting<std::string>("music", "");
};

REGISTER_SCENE_OBJECT(SceneMusic);
} // namespace Vessalin
