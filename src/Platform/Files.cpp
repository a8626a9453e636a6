/*
 * Whole-file operations on plain string paths, carried out by Qt and the standard library. Both
 * ways of writing go through `Fill`, which asks the run's options, creates the folder and flushes.
 * A step that fails reaches `Require`, which turns it into an exception naming the path.
 * Asynchronous reads share one `Reader` per run: its worker thread calls `Read`, and the result
 * travels back to the main loop under a number that finds the waiting task.
 */
#include "Platform/Files.h"

#include "Engine/Quick/Convert.h"
#include "Engine/Quick/Stage.h"
#include "Platform/Platform.h"

#include <QDirIterator>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <map>

namespace Vessalin::Files
{
namespace
{
// `action` is the verb of the message: "read" with "a.txt" gives "Could not read a.txt".
void Require(bool succeeded, std::string_view action, const std::string& path)
{
    if (!succeeded)
        throw std::runtime_error(fmt::format("Could not {} {}", action, path));
}

QDirIterator Matches(const std::string& folder, std::string_view pattern, Depth depth)
{
    const auto flags = depth == Depth::WithSubfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags;
    return QDirIterator(ToQt(folder), {ToQt(pattern)}, QDir::Files | QDir::Hidden, flags);
}

bool Fill(QFileDevice& file, std::string_view content)
{
    // The options belong to a run, so they are asked for only while a stage exists. An empty
    // `mayWrite` allows the write.
    if (Stage::Exists())
        if (const auto& mayWrite = Platform::Options().mayWrite; mayWrite && !mayWrite(file.fileName().toStdString()))
            return false;
    // Wraps the caller's bytes without copying them, so `content` must stay alive until the
    // writing below is done.
    const QByteArray bytes = QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size()));
    // The order matters: opening a file does not create its folder. A short write counts as a
    // failure, and the flush brings out a full disk here, where it can still be reported, and not
    // in the file's destructor.
    return QFileInfo(file.fileName()).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.flush();
}

/// The worker sees only a path and a number; the tasks stay on the main loop.
class Reader : public PerRun<Reader>
{
public:
    Reader()
    {
        // With a single thread, the reads run one after another in the order they were started.
        pool.setMaxThreadCount(1);
        // The entries are moved out of `reads` before they are destroyed, so code that unwinds
        // with them finds an empty map and not one halfway through clearing.
        Stage::Current().BeforeShutdown([this] { std::exchange(reads, {}).clear(); });
    }

    Task<std::string> Start(std::string path)
    {
        const auto source = TaskSource<std::string>::Unowned();
        if (Stage::Current().IsShuttingDown())
            return source.GetTask();
        // The entry holds the clock's work handle as well, so the two go together, be it in
        // `Finish` or at shutdown.
        reads.emplace(++lastId, PendingRead{source, Clock::Current().BeginOutsideWork()});
        pool.start([this, id = lastId, path = std::move(path)] {
            std::string content;
            std::exception_ptr failure;
            try
            {
                content = Read(path);
            }
            catch (const std::exception&)
            {
                // An exception must not leave a pool thread, so it is carried to the main loop and
                // fails the task there.
                failure = std::current_exception();
            }
            // Queued to the thread the pool lives in, so `reads` is touched by that thread alone
            // and needs no lock.
            QMetaObject::invokeMethod(&pool, [=, this] { Finish(id, content, failure); });
        });
        return source.GetTask();
    }

private:
    struct PendingRead
    {
        TaskSource<std::string> source;
        std::shared_ptr<const void> work;
    };

    void Finish(int id, const std::string& content, const std::exception_ptr& failure)
    {
        // Taken out of the map before completing, as the resumed code may start another read. A
        // result that arrives after shutdown has cleared the map finds no entry and is dropped.
        if (const auto read = reads.extract(id))
            failure ? read.mapped().source.Fail(failure) : read.mapped().source.Complete(content);
    }

    std::map<int, PendingRead> reads;
    int lastId = 0;
    // Declared last and so destroyed first: its destructor waits for the worker, which still uses
    // `this`.
    QThreadPool pool;
};
} // namespace

std::string DataPath(std::string_view name)
{
    return fmt::format("{}/{}", Platform::Options().dataFolder, name);
}

std::string CachePath(std::string_view name)
{
    return DataPath(fmt::format("cache/{}", name));
}

std::optional<std::string> PathInside(const std::string& folder, std::string_view name)
{
    if (name.find('\0') != std::string_view::npos || QDir::isAbsolutePath(ToQt(name)))
        return std::nullopt;
    // The slash at the end keeps a sibling out. For the folder "/data/a", the name "../ab/x"
    // becomes "/data/ab/x", which begins with "/data/a" but not with "/data/a/". The name "b/../c"
    // becomes "/data/a/c" and passes, while "." yields the folder itself and is refused.
    const auto root = QDir::cleanPath(QDir(ToQt(folder)).absolutePath()) + '/';
    const auto path = QDir::cleanPath(root + ToQt(name));
    return path.startsWith(root) ? std::optional(path.toStdString()) : std::nullopt;
}

bool Exists(const std::string& path)
{
    return QFileInfo::exists(ToQt(path));
}

std::optional<Stamp> StampOf(const std::string& path)
{
    // The overloads that take an error code do not throw, so a file that vanishes between the two
    // calls also gives nothing.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return Stamp{size, modified};
}

std::string Read(const std::string& path)
{
    QFile file(ToQt(path));
    Require(file.open(QIODevice::ReadOnly), "read", path);
    return file.readAll().toStdString();
}

Task<std::string> ReadAsync(std::string path)
{
    return Reader::Instance()->Start(std::move(path));
}

void WriteAtomically(const std::string& path, std::string_view content)
{
    // Writes to a temporary file that `commit` renames over the target. When `Fill` fails,
    // `commit` is skipped and the old content stays.
    QSaveFile file(ToQt(path));
    Require(Fill(file, content) && file.commit(), "write", path);
}

void Empty(const std::string& path)
{
    // The size of a missing file is 0, so none is created here.
    if (QFileInfo(ToQt(path)).size() > 0)
        WriteAtomically(path, "");
}

void Write(const std::string& path, std::string_view content)
{
    QFile file(ToQt(path));
    Require(Fill(file, content), "write", path);
}

void CreateFolder(const std::string& path)
{
    Require(QDir().mkpath(ToQt(path)), "create", path);
}

void Remove(const std::string& path)
{
    const QFileInfo entry(ToQt(path));
    // `isDir` follows links. Without the second test, a link to a folder would have the contents
    // of its target deleted; this way only the link goes. The branch below asks for links too,
    // because `exists` is false for one whose target is gone.
    if (entry.isDir() && !entry.isSymLink())
        Require(QDir(entry.filePath()).removeRecursively(), "remove", path);
    else if (entry.exists() || entry.isSymLink())
        Require(QFile::remove(entry.filePath()), "remove", path);
}

void Rename(const std::string& from, const std::string& to)
{
    Require(QDir().rename(ToQt(from), ToQt(to)), "move", from);
}

std::vector<std::string> List(const std::string& folder, std::string_view pattern, Depth depth)
{
    std::vector<std::string> paths;
    for (auto found = Matches(folder, pattern, depth); found.hasNext();)
        paths.push_back(found.next().toStdString());
    // The iterator promises no order, so sorting makes the result the same from call to call.
    std::ranges::sort(paths);
    return paths;
}

bool HasAny(const std::string& folder, std::string_view pattern, Depth depth)
{
    return Matches(folder, pattern, depth).hasNext();
}
} // namespace Vessalin::Files
