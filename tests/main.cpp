#include "drive/OffscreenWindow.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char** argv)
{
    // Two hours east of Greenwich, so that a mix-up of local time and UTC shows on every machine.
    qputenv("TZ", "TEST-2");
    tzset();

    testing::InitGoogleMock(&argc, argv);
    Vessalin::OffscreenWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
