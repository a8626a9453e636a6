/*
 * Passes requests about scenes on to the current Stage, after Load and Root have turned away
 * callers that are removed.
 */
#include "Engine/Scenes.h"

#include "Engine/Log.h"
#include "Engine/Quick/PictureItem.h"
#include "Engine/Quick/Stage.h"

namespace Vessalin::Scenes
{
void Load(std::string name)
{
    if (CallerIsRemoved())
        return;
    if (Exists(name))
        Stage::Current().RequestScene(std::move(name));
    else
        Log::Error("Scenes: there is no scene '{}'", name);
}

bool Exists(const std::string& name)
{
    // Scenes share the table of templates with everything else, so the ending tells them apart:
    // "SearchPanel" is no scene even when there is such a template.
    return name.ends_with("Scene") && Stage::Current().Templates().Has(name);
}

void Prepare(const std::string& name)
{
    if (Exists(name))
        Stage::Current().Prepare(name);
}

void PrepareBackdrop(const std::string& picture)
{
    PictureItem::PrepareFullScreen(picture);
}

std::string CurrentName()
{
    return Stage::Current().SceneName();
}

Element Root()
{
    // A removed caller never gets the root of the scene now shown.
    return CallerIsRemoved() ? Element() : Stage::Current().SceneRoot();
}

Event<>& OnAnyButtonTapped()
{
    return Stage::Current().OnButtonTapped;
}
} // namespace Vessalin::Scenes
