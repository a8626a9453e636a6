/*
 * Answers questions about the machine and the program, and reaches the clipboard and the mail
 * program through Qt. The ids are digests of a few facts joined by bars, so they stay the same as
 * long as those facts do.
 */
#include "Platform/Device.h"

#include "Engine/Log.h"
#include "Engine/Quick/Convert.h"
#include "Platform/Http.h"
#include "Platform/Platform.h"
#include "Platform/Preferences.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QUuid>

namespace Vessalin::Device
{
namespace
{
constexpr auto InstallationKey = "installation_id";

std::string Digest(const std::string& text)
{
    // SHA-256 gives 64 hex digits, of which the first 32 are kept, that is 128 bits.
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
        .toHex()
        .left(32)
        .toStdString();
}

std::string MachineId()
{
    if (const auto id = QSysInfo::machineUniqueId(); !id.isEmpty())
        return id.toStdString();
    // Where the system offers no id, a random one is made once and saved at once, so that the next
    // start finds the same.
    if (Preferences::GetString(InstallationKey).empty())
    {
        Preferences::SetString(InstallationKey, QUuid::createUuid().toString(QUuid::Id128).toStdString());
        Preferences::Save();
    }
    return Preferences::GetString(InstallationKey);
}
} // namespace

// The data folder is part of the id, so two folders on one machine count as two devices.
std::string UniqueId()
{
    // Hashed, because the machine's own id is not ours to give away.
    return Digest(fmt::format("vessalin|{}|{}", MachineId(), Platform::Options().dataFolder));
}

std::string AppVersion()
{
    return VESSALIN_VERSION;
}

std::string BuildId()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // Size and time of change stand in for the content, which is not read. Replacing the program
    // normally changes the id, and so does a mere change of its time stamp.
    return Digest(fmt::format("{}|{}", program.size(), program.lastModified().toMSecsSinceEpoch()));
}

void CopyToClipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

std::string MailLink(const std::string& address, const std::string& subject, const std::string& body)
{
    // The `@` is exempt from encoding so that the address keeps its usual form.
    return fmt::format("mailto:{}?subject={}&body={}", QUrl::toPercentEncoding(ToQt(address), "@").toStdString(),
                       Http::PercentEncode(subject), Http::PercentEncode(body));
}

void OpenMail(const std::string& address, const std::string& subject, const std::string& body)
{
    // The link is already percent-encoded, hence `fromEncoded` below. It is built before the
    // desktop check, so runs that open nothing can still log it.
    const auto link = MailLink(address, subject, body);
    if (!Platform::Options().reachesDesktop)
        Log::Info("Device: would open {}", link);
    else if (!QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(link))))
        Log::Warning("Device: no mail program is set up.");
}
} // namespace Vessalin::Device
