/*
 * Keeps secrets in a map in memory, and `Keyring` mirrors that map to the system's keyring through
 * asynchronous jobs. Its constructor starts one read per key and spins a local event loop until
 * all have finished or the patience runs out. After that `Get` answers from memory, while `Set`
 * and `Delete` change memory first and then start a job. `runningJobs` links the two sides:
 * `NewJob` counts up, a finished job counts down, and the last one ends the loop.
 */
#include "Platform/CredentialStore.h"

#include "Engine/Log.h"
#include "Engine/Quick/Convert.h"
#include "Platform/Platform.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <chrono>

namespace Vessalin
{
namespace
{
using namespace std::chrono_literals;

// Opening may wait for the player to unlock the keyring.
constexpr auto OpenPatience = 60s;
// Bounds how long the end of the run can be held up by a keyring that does not answer.
constexpr auto ClosePatience = 5s;

/// Reads come from memory, and writes follow in order, so that no caller has to wait for the keyring.
class Keyring : public CredentialStore
{
public:
    Keyring(const std::string& scope, const std::vector<std::string>& keys)
        : prefix(
              QCryptographicHash::hash(QByteArray::fromStdString(scope), QCryptographicHash::Sha256).toHex().left(16))
    {
        for (const auto& key : keys)
        {
            auto* job = NewJob<QKeychain::ReadPasswordJob>(key);
            QObject::connect(job, &QKeychain::Job::finished, &loop, [this, job, key] {
                // A read may finish after the patience has run out; a secret set in the meantime
                // is newer and must not be overwritten. When this is the last job, the handler
                // from `NewJob` has already asked the loop to quit, but the loop returns only
                // after this handler has run.
                if (job->error() == QKeychain::NoError && !Get(key))
                    CredentialStore::Set(key, job->textData().toStdString());
            });
            job->start();
        }
        AwaitJobs(OpenPatience);
    }

    // Gives writes and deletions still under way the chance to reach the keyring.
    ~Keyring() override { AwaitJobs(ClosePatience); }

    void Set(const std::string& key, const std::string& secret) override
    {
        CredentialStore::Set(key, secret);
        auto* job = NewJob<QKeychain::WritePasswordJob>(key);
        job->setTextData(ToQt(secret));
        job->start();
    }

    void Delete(const std::string& key) override
    {
        CredentialStore::Delete(key);
        NewJob<QKeychain::DeletePasswordJob>(key)->start();
    }

private:
    template <class Job>
    Job* NewJob(const std::string& key)
    {
        auto* job = new Job("Vessalin");
        // Without a keyring the job fails rather than storing the secret unencrypted.
        job->setInsecureFallback(false);
        job->setKey(prefix + "/" + ToQt(key));
        ++runningJobs;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [this, job] {
            // A missing entry is normal, for example before the first sign-in, and does not count
            // as a failure.
            const bool failed = job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound;
            if (failed && !std::exchange(warned, true))
                Log::Warning("Keyring: not available, so a sign-in lasts for this run only.");
            if (--runningJobs == 0)
                loop.quit();
        });
        return job;
    }

    void AwaitJobs(std::chrono::milliseconds patience)
    {
        QTimer deadline;
        deadline.callOnTimeout(&loop, &QEventLoop::quit);
        deadline.start(patience);
        // With no job running nothing would end the loop before the deadline, so it is not
        // entered.
        if (runningJobs > 0)
            loop.exec();
    }

    QString prefix;
    QEventLoop loop;
    int runningJobs = 0;
    bool warned = false;
};
} // namespace

CredentialStore& CredentialStore::Current()
{
    // The platform options must hold a store before this is called.
    return *Platform::Options().credentials;
}

std::shared_ptr<CredentialStore> CredentialStore::OpenKeyring(const std::string& scope,
                                                              const std::vector<std::string>& keys)
{
    return std::make_shared<Keyring>(scope, keys);
}

std::optional<std::string> CredentialStore::Get(const std::string& key) const
{
    const auto found = secrets.find(key);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

void CredentialStore::Set(const std::string& key, const std::string& secret)
{
    secrets[key] = secret;
}

void CredentialStore::Delete(const std::string& key)
{
    secrets.erase(key);
}
} // namespace Vessalin
