#pragma once

#include "API/NotificationBanner.h"
#include "Scenes/Helpers/UIBuilder.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/etc/ISceneController.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
/// The course of every ritual: choose, send, show the result, and start afresh from the patched store.
///
/// `SubmitService::Submit` takes the state, posts it and patches the store; it yields a `TReply`, or null.
template <class TState, class SubmitService, class TReply>
class RitualSceneController : public IntroAbstract, public ISceneController
{
public:
    const ISelectionState& State() const final { return state; }

    Task<> Submit() final
    {
        if (!state.IsValid())
        {
            Log::Warning("Invalid selection");
            co_return;
        }
        const TState sent = state;
        const auto reply = co_await Send(sent);
        if (!reply)
        {
            if (announcesFailure)
                Toast(flow + " failed. Please try again.");
            co_return;
        }
        co_await ShowResult(sent, *reply);
        Scenes::Load(sceneName);
    }

protected:
    struct Options
    {
        std::string flow;
        /// Follows the request's own failure with a banner of the ritual's.
        bool announcesFailure = false;
    };

    explicit RitualSceneController(Options options)
        : flow(std::move(options.flow)), announcesFailure(options.announcesFailure)
    {
    }

    /// Ends when the player has seen it all. The characters of `sent` are as they were before the ritual.
    virtual Task<> ShowResult(TState sent, TReply reply) = 0;

private:
    void OnFirstFrame() final
    {
        selectionController->Init(state);
        UIBuilder::Build(*selectionController);
    }

    /// The overlay takes all taps, so a selection is sent once.
    Task<Ptr<TReply>> Send(TState sent)
    {
        const LoadingScope loading;
        co_return co_await SubmitService::Submit(std::move(sent));
    }

    Ref<BaseSelectionController> selectionController = Bind("selectionController");
    std::string flow;
    bool announcesFailure;
    TState state;
};
} // namespace Vessalin
