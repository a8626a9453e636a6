/*
 * Runs another program and times the lines it prints. RunProgram starts the clock just ahead of
 * the process, then takes turns between waiting for output and letting Read turn lines into
 * entries, so an entry's seconds tell when its line was read here. The entries are handed back
 * only after a normal exit with code 0.
 */
#include "bench/Program.h"

#include <QElapsedTimer>
#include <QProcess>

#include <sstream>
#include <stdexcept>

namespace Vessalin::Bench
{
namespace
{
constexpr int PatienceMilliseconds = 60'000;

void Read(QProcess& process, const QElapsedTimer& since, std::map<std::string, Printed>& printed)
{
    // An unfinished line stays in the buffer until its newline arrives. A line that does not begin
    // with a word and a number is passed over, and a name printed twice keeps its later value.
    while (process.canReadLine())
    {
        std::istringstream line(process.readLine().toStdString());
        std::string name;
        double value = 0;
        if (line >> name >> value)
            printed[name] = {value, static_cast<double>(since.nsecsElapsed()) / 1e9};
    }
}
} // namespace

std::map<std::string, Printed> RunProgram(const QString& program, const QStringList& arguments,
                                          const std::string& input, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    std::map<std::string, Printed> printed;
    QElapsedTimer since;
    since.start();
    process.start();
    if (!process.waitForStarted())
        throw std::runtime_error(program.toStdString() + " does not start");
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    while (process.state() == QProcess::Running)
    {
        if (since.elapsed() > PatienceMilliseconds)
        {
            process.kill();
            process.waitForFinished();
            throw std::runtime_error(program.toStdString() + " takes too long");
        }
        process.waitForReadyRead(PatienceMilliseconds);
        Read(process, since, printed);
    }
    process.waitForFinished();
    // Picks up lines that arrived between the last read and the end.
    Read(process, since, printed);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed");
    return printed;
}
} // namespace Vessalin::Bench
