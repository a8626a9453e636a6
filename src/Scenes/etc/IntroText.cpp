/*
 * Adds one text box per step, with Begin and each accepted tap going through ShowNextLine until it
 * raises OnIntroFinished.
 */
#include "Scenes/etc/IntroText.h"

namespace Vessalin
{
class IntroTapHandler : public SceneObject
{
    void OnTap(const PointerEvent&) override { introText->OnUserTap(); }

    Ref<IntroText> introText = Bind("introText");
};

REGISTER_SCENE_OBJECT(IntroText);
REGISTER_SCENE_OBJECT(IntroTapHandler);

void IntroText::Begin()
{
    currentLineIndex = 0;
    ShowNextLine();
}

void IntroText::OnUserTap()
{
    // Taps before Begin or after the end are ignored, so the end is not raised again.
    if (currentState == StoryState::WaitingForInput)
        ShowNextLine();
}

void IntroText::ShowNextLine()
{
    // The last line waits for its own tap: three lines finish on the third.
    if (currentLineIndex >= lines.size())
    {
        currentState = StoryState::Finished;
        OnIntroFinished.Raise();
        return;
    }
    textBoxPrefab.Instantiate(contentRect).As<Label>().SetText(lines[currentLineIndex++]);
    currentState = StoryState::WaitingForInput;
    scrollRect.ScrollToEnd();
}
} // namespace Vessalin
