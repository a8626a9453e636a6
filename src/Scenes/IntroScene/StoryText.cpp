/*
 * Types the story line by line and raises an event at its end. Begin starts at the first line; a
 * tap then either completes the line being typed or asks for the next, depending on the state, and
 * has no effect when idle or finished. The skip button ends the story from wherever it is.
 */
#include "Scenes/IntroScene/StoryText.h"

#include "Engine/Strings.h"

namespace Vessalin
{
class TapHandler : public SceneObject
{
    void OnTap(const PointerEvent&) override { storyText->OnUserTap(); }

    Ref<StoryText> storyText = Bind("storyText");
};

REGISTER_SCENE_OBJECT(StoryText);
REGISTER_SCENE_OBJECT(TapHandler);

void StoryText::OnCreated()
{
    skipButton.OnClick(this, &StoryText::FinishStory);
}

void StoryText::Begin()
{
    currentLineIndex = 0;
    ShowNextLine();
}

void StoryText::OnUserTap()
{
    if (currentState == StoryState::WaitingForInput)
        ShowNextLine();
    else if (currentState == StoryState::Typing)
        SkipTyping();
}

void StoryText::FinishStory()
{
    typing.Stop();
    currentState = StoryState::Finished;
    OnStoryFinished.Raise();
}

void StoryText::ShowNextLine()
{
    if (currentLineIndex >= lines.size())
    {
        FinishStory();
        return;
    }
    Self().Set("page", static_cast<int>(currentLineIndex));
    // The index moves on as typing starts, which is why SkipTyping reads the line before it.
    typing.Start([this] { return StartTyping(lines[currentLineIndex++]); });
}

Task<> StoryText::StartTyping(std::string line)
{
    currentState = StoryState::Typing;
    // The length counts bytes: 80 of them at a rate of 40 take two seconds.
    const auto length = static_cast<float>(line.size());
    co_await Animate(length / charactersPerSecond, [&](float progress) {
        textLabel.SetText(Strings::CutAfter(line, static_cast<std::size_t>(progress * length)));
    });
    currentState = StoryState::WaitingForInput;
}

void StoryText::SkipTyping()
{
    typing.Stop();
    textLabel.SetText(lines[currentLineIndex - 1]);
    currentState = StoryState::WaitingForInput;
}
} // namespace Vessalin
