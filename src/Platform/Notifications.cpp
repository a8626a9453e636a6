/*
 * Keeps a slot for each notification id, with a timer, the planned time and the id under which the
 * desktop shows it. `Post` sets the time and starts the timer, which runs `Fire`; that waits and
 * then has `Show` call the notification service over D-Bus. The answer arrives later and is stored
 * in the slot, so that the next `Show` replaces the notification and `Cancel` can close it.
 */
#include "Platform/Notifications.h"

#include "Engine/Instance.h"
#include "Engine/Log.h"
#include "Engine/Quick/Convert.h"
#include "Engine/Time.h"
#include "Platform/Platform.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <map>

namespace Vessalin::Notifications
{
namespace
{
constexpr auto Service = "org.freedesktop.Notifications";
constexpr int ServicesOwnTimeout = -1;
// Timers stand still while the machine sleeps, so the wall clock is looked at again this often.
constexpr double RecheckSeconds = 30;

// Returns at once; the main loop does not wait for the service to answer.
QDBusPendingCall Call(const char* method, const QVariantList& arguments)
{
    auto message = QDBusMessage::createMethodCall(Service, "/org/freedesktop/Notifications", Service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

class Desktop : public LifetimeOwner, public PerRun<Desktop>
{
public:
    struct Slot
    {
        explicit Slot(const Desktop* owner) : timer(owner) {}

        Routine timer;
        DateTime fireTime;
        /// The notification service's own id for what it shows; 0 for nothing.
        uint shownAs = 0;
    };

    // Makes the slot on first use, so callers need not check for one. A `std::map` keeps
    // references valid while other ids are added.
    Slot& SlotOf(int id) { return slots.try_emplace(id, this).first->second; }

    // Static, as a plain owner keeps no coroutine of its own: its timers end with it, and it is asked for again
    // after each wait.
    static Task<> Fire(int id, std::string title, std::string text)
    {
        const auto secondsLeft = [id] { return Instance()->SlotOf(id).fireTime.SecondsSince(Time::UtcNow()); };
        // With 70 seconds left, this waits 30, 30 and 10. If the machine slept past the planned
        // time, the next look finds nothing left and the loop ends. A time in the past does not
        // wait at all.
        while (secondsLeft() > 0)
            co_await DelayRealtime(std::min(secondsLeft(), RecheckSeconds));
        if (Platform::Options().reachesDesktop)
            Instance()->Show(id, title, text);
    }

    Channel channel;

private:
    void Show(int id, const std::string& title, const std::string& text)
    {
        const QVariantMap hints{{"category", "x-vessalin." + ToQt(channel.id)}};
        // The second argument names the notification to replace; 0 asks for a new one.
        const auto call = Call("Notify", {"Vessalin", SlotOf(id).shownAs, QString(), ToQt(title), ToQt(text),
                                          QStringList(), hints, ServicesOwnTimeout});
        auto* watcher = new QDBusPendingCallWatcher(call, &replies);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, id, watcher] {
            if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid())
                SlotOf(id).shownAs = reply.value();
            else
                Log::Warning("Notifications: the desktop has no notification service.");
            watcher->deleteLater();
        });
    }

    std::map<int, Slot> slots;
    // Owns the watchers of pending calls. Declared after `slots` and so destroyed first, which
    // keeps a late answer from reaching a slot that is gone.
    QObject replies;
};
} // namespace

void RegisterChannel(Channel channel)
{
    Desktop::Instance()->channel = std::move(channel);
}

Permission RequestPermission()
{
    return Permission::Allowed; // The desktop does not ask.
}

void Post(int id, const std::string& title, const std::string& text, DateTime fireTime)
{
    auto& slot = Desktop::Instance()->SlotOf(id);
    // Set before the timer starts, as `Fire` reads the time from the slot. `Fire` takes its
    // strings by value, so the coroutine has its own copies.
    slot.fireTime = fireTime;
    slot.timer.Start([&] { return Desktop::Fire(id, title, text); });
}

void Cancel(int id)
{
    auto& slot = Desktop::Instance()->SlotOf(id);
    slot.timer.Stop();
    // Reset to 0, so a second `Cancel` closes nothing again and a later `Post` shows a new
    // notification.
    if (const uint shownAs = std::exchange(slot.shownAs, 0))
        Call("CloseNotification", {shownAs});
}

std::optional<DateTime> PlannedTime(int id)
{
    const auto& slot = Desktop::Instance()->SlotOf(id);
    // `fireTime` keeps its old value after firing, so the running timer decides whether something
    // is planned.
    return slot.timer.IsRunning() ? std::optional(slot.fireTime) : std::nullopt;
}
} // namespace Vessalin::Notifications
