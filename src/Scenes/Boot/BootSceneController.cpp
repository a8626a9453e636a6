#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class BootSceneController : public SceneObject
{
    void OnFirstFrame() override { CheckBackend(); }

    Task<> CheckBackend()
    {
        const bool reachable = co_await SafeTask::Run(ApiClient::Instance()->Ping());
        progressBar.SetValue(reachable ? 1 : 0);
        statusText.SetText(reachable ? "Ready" : "API not reachable");
    }

    Slider progressBar = Bind("progressBar");
    Label statusText = Bind("statusText");
};

REGISTER_SCENE_OBJECT(BootSceneController);
} // namespace Vessalin
