/*
 * Stands in for the desktop's notification service on the session bus and checks that a scheduled
 * notice reaches it at its time, that a second one under the same id replaces the first, and that
 * a cancel closes it. The service and the game are on separate connections in one process, so the
 * test must let the bus work before it looks at what was heard.
 */
#include "Platform/Notifications.h"

#include "Scenes/Notifications/Push/ResourceNotificationScheduler.h"
#include "Support/PlayerTest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>
#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;

/// Plays the desktop's notification service, on a connection of its own.
class Listener : public QDBusVirtualObject
{
public:
    Listener()
    {
        // The object is registered before the name, so nobody can find the name while nothing
        // answers behind it.
        bus.registerVirtualObject("/org/freedesktop/Notifications", this);
        EXPECT_TRUE(bus.registerService("org.freedesktop.Notifications"));
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const auto argument = [&](int index) { return message.arguments().value(index).toString().toStdString(); };
        // In this signature argument 1 is the id to replace, 3 the title and 4 the text.
        const bool shows = message.member() == "Notify" && message.signature() == "susssasa{sv}i";
        // Each notice is given the id 77, by which the sender must later replace or close it.
        connection.send(shows ? message.createReply(77U) : message.createReply());
        heard.push_back(shows ? fmt::format("{} / {} replaces {}", argument(3), argument(4), argument(1))
                              : message.member().toStdString() + " " + argument(0));
        return true;
    }

    std::vector<std::string> heard;

private:
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "listener");
};

// System/Notifications.sh runs this on a private bus.
using NotificationStep = PlayerTest;

TEST_F(NotificationStep, ArrivesAtItsTimeAndIsReplacedAndCancelledById)
{
    Listener listener;
    Launch("");
    driver->options.reachesDesktop = true;
    Launch("");
    // Gives about half a second of real time, 100 rounds of 5 ms, and lets the game take in the
    // replies after each.
    const auto letTheBusWork = [&] {
        for (int round = 0; round < 100; ++round)
        {
            QThread::msleep(5);
            driver->Settle();
        }
    };

    // One point is missing and takes a minute: nothing may come by 59 seconds, and one notice must
    // by 61.
    Store().AddOrUpdateStat(std::make_shared<UserStat>(UserStat{
        .name = UserStatName::ENERGY, .value = 9, .max_value = 10, .regen_rate = 1, .last_updated = Time::UtcNow()}));
    ResourceNotificationScheduler::Instance()->Sync();
    // A second sync must not lead to a second notice.
    ResourceNotificationScheduler::Instance()->Sync();
    driver->Wait(59);
    letTheBusWork();
    EXPECT_THAT(listener.heard, testing::IsEmpty());
    driver->Wait(2);
    letTheBusWork();

    // The energy notice went out under this id as well, so 77 is replaced.
    Notifications::Post(1001, "Again", "Text", Time::UtcNow().AddSeconds(1));
    driver->Wait(2);
    Notifications::Post(1001, "Never", "Text", Time::UtcNow().AddSeconds(1));
    // The cancel comes before the second is up, so "Never" is not sent, and the notice still on
    // show is closed.
    Notifications::Cancel(1001);
    driver->Wait(2);
    letTheBusWork();
    EXPECT_THAT(listener.heard, ElementsAre("Energy Full / Your Energy is full. replaces 0", "Again / Text replaces 77",
                                            "CloseNotification 77"));
}
} // namespace
} // namespace Vessalin
