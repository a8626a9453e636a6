#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The opening story, typed out a line at a time. A tap completes the line, and the next one moves on.
class StoryText : public SceneObject
{
public:
    enum class StoryState
    {
        Idle,
        Typing,
        WaitingForInput,
        Finished,
    };

    void Begin();
    void OnUserTap();
    void FinishStory();

    Event<> OnStoryFinished;

private:
    void OnCreated() override;
    void ShowNextLine();
    Task<> StartTyping(std::string line);
    void SkipTyping();

    Label textLabel = Bind("textLabel");
    Button skipButton = Bind("skipButton");
    std::vector<std::string> lines = Setting("lines", std::vector<std::string>());
    float charactersPerSecond = Setting("charactersPerSecond", 40.0F);
    std::size_t currentLineIndex = 0;
    StoryState currentState = StoryState::Idle;
    Routine typing{this};
};
} // namespace Vessalin
