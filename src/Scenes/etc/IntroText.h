#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The story box: tells its `lines` one text box per tap.
class IntroText : public SceneObject
{
public:
    enum class StoryState
    {
        Idle,
        WaitingForInput,
        Finished,
    };

    /// Starts over at the first line, below whatever was told before.
    void Begin();
    void OnUserTap();

    Event<> OnIntroFinished;

private:
    void ShowNextLine();

    Template textBoxPrefab = Bind("textBoxPrefab");
    ScrollView scrollRect = Bind("scrollRect");
    Element contentRect = Bind("contentRect");
    std::vector<std::string> lines = Setting("lines", std::vector<std::string>());
    std::size_t currentLineIndex = 0;
    StoryState currentState = StoryState::Idle;
};
} // namespace Vessalin
