// Plays the client from a script on standard input; see docs/testing.md for the commands.

#include "DataManager/SecureStorage.h"
#include "Engine/Log.h"
#include "Engine/Strings.h"
#include "drive/Driver.h"
#include "drive/Locate.h"
#include "drive/OffscreenWindow.h"
#include "sandbox/Server.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <atomic>
#include <iostream>
#include <map>

namespace
{
using namespace Vessalin;

/// The words of a command after its name.
class Arguments
{
public:
    explicit Arguments(std::string line) : rest(std::move(line)) {}

    // Trims first because the split would otherwise begin with an empty piece; an empty piece
    // after trimming therefore means that nothing is left. The word is cut from the front of
    // `rest` by its length, and the space behind it goes with the next trim.
    std::string Word()
    {
        rest = Strings::Trim(rest);
        auto word = Locate::SplitOutsideQuotes(rest, ' ').front();
        if (word.empty())
            throw DriveError("an argument is missing");
        rest.erase(0, word.size());
        return word;
    }

    // The whole word has to parse: "1.5" gives 1.5, while "1.5s" throws.
    float Number()
    {
        bool parsed = false;
        const float number = QString::fromStdString(Word()).toFloat(&parsed);
        return parsed ? number : throw DriveError("a number is missing");
    }

    // Unlike `Word`, this takes nothing away and accepts an empty remainder. Once "type" and
    // "field" are taken from "type field two words", it gives "two words".
    std::string Rest() const { return Locate::Unquote(Strings::Trim(rest)); }

private:
    std::string rest;
};

// Goes through `Ask`, so planned faults and the request log leave it alone. It still reaches the
// fault controls themselves: "control faults {...}" plans a fault just as the HTTP route does.
std::string Control(Sandbox::Server* sandbox, const std::string& route, const std::string& body)
{
    if (!sandbox)
        throw DriveError("only the sandbox can be controlled");
    const auto answer = sandbox->Ask("POST", "/control/" + route, body);
    return answer.status == 200 ? answer.body : throw DriveError(answer.body);
}

void Run(Driver& driver, Sandbox::Server* sandbox, const std::string& line)
{
    Arguments words(line);
    const auto name = words.Word();
    // The table is built anew for each line, but an entry reads its arguments only when it is
    // called, so just the chosen command consumes `words`.
    const std::map<std::string, std::function<void()>> commands{
        {"tap", [&] { driver.Tap(words.Word()); }},
        {"dismiss", [&] { driver.Dismiss(words.Word()); }},
        {"link",
         [&] {
             // Read in a statement of its own because C++ leaves the evaluation order of function
             // arguments open, and `Rest` depends on what `Word` has already removed.
             const auto target = words.Word();
             driver.TapLink(target, words.Rest());
         }},
        {"hold", [&] { driver.Hold(words.Word()); }},
        {"drag",
         [&] {
             const auto from = words.Word();
             driver.Drag(from, words.Word());
         }},
        {"swipe",
         [&] {
             const auto target = words.Word();
             // Braces evaluate from left to right, so the two numbers are read in the order in
             // which they are written.
             driver.Swipe(target, {words.Number(), words.Number()});
         }},
        {"type",
         [&] {
             const auto target = words.Word();
             driver.Type(target, words.Rest());
         }},
        {"reveal", [&] { driver.Reveal(words.Word()); }},
        {"wait", [&] { driver.Wait(words.Number()); }},
        {"until", [&] { driver.Until(words.Word()); }},
        {"scene", [&] { driver.LoadScene(words.Word()); }},
        {"look", [&] { std::cout << driver.Look() << '\n'
                                 << std::flush; }},
        {"shot", [&] { driver.Shot(words.Rest()); }},
        {"restart",
         [&] {
             driver.Settle();
             driver.Restart();
         }},
        {"battle",
         [&] {
             driver.Settle();
             // The reply's id goes into storage before the scene is loaded, so that it is already
             // there when the scene starts.
             SecureStorage::SaveBattleID(Json::Parse(Control(sandbox, "battle", words.Rest()))["id"].AsString());
             driver.LoadScene("BattleScene");
         }},
        {"control",
         [&] {
             driver.Settle();
             const auto route = words.Word();
             Control(sandbox, route, words.Rest());
         }},
    };
    // Checked first because `at` would throw std::out_of_range, which `Play` does not catch and so
    // could not give a line number.
    if (!commands.contains(name))
        throw DriveError("there is no such command");
    commands.at(name)();
}

void Play(Driver& driver, Sandbox::Server* sandbox)
{
    int number = 0;
    for (std::string line; std::getline(std::cin, line);)
    {
        // Counted before blank lines and comments are skipped, so that the number in an error
        // matches the script. A comment's '#' has to be the line's first character.
        ++number;
        if (Strings::IsBlank(line) || line.starts_with('#'))
            continue;
        try
        {
            Run(driver, sandbox, line);
        }
        catch (const DriveError& error)
        {
            // The line itself may hold a password.
            throw DriveError(fmt::format("line {}: {}: {}", number, Arguments(line).Word(), error.what()));
        }
    }
    // Stands outside the try, so a failure here is reported without a line number.
    driver.Settle();
}

void Drive(const QCommandLineParser& parser)
{
    // Declared first so that it is destroyed last: the folder has to outlast the driver whose data
    // it may hold.
    const QTemporaryDir scratch;
    // A missing or malformed part reads as 0, so "1080" without a height is turned down by the
    // check below.
    const auto size = parser.value("size").split('x');
    Driver::Options options{.backendUrl = parser.value("backend").toStdString(),
                            .dataFolder = (parser.isSet("data") ? parser.value("data") : scratch.path()).toStdString(),
                            .width = size.value(0).toInt(),
                            .height = size.value(1).toInt()};
    if (options.width <= 0 || options.height <= 0)
        throw DriveError("--size must look like 1080x1920");

    // Declared before the driver so that it outlives it: the driver's options carry a callback
    // that refers to this variable.
    std::optional<Sandbox::Server> sandbox;
    if (!parser.isSet("backend"))
    {
        const auto stateFile = Platform::CheckDataFolder(options.dataFolder) + "/sandbox.json";
        sandbox.emplace(
            Sandbox::Options{.stateFile = parser.isSet("data") ? stateFile : "", .rich = parser.isSet("rich")});
        options.backendUrl = sandbox->Url();
        options.heldRequests = [&sandbox] { return sandbox->HeldCount(); };
    }
    Driver driver(options);
    Play(driver, sandbox ? &*sandbox : nullptr);
}
} // namespace

int main(int argc, char** argv)
{
    OffscreenWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"backend", "Use this backend instead of a sandbox.", "url"},
        {"data", "Keep the client's data and the sandbox's state here instead of throwing them away.", "folder"},
        {"rich", "New sandbox accounts start well stocked."},
        {"size", "The window's size.", "size", "1080x1920"},
        {"verbose", "Print the whole debug log."},
    });
    parser.process(application);

    // Static, so that the sink can use it without a capture and even after `main` has returned;
    // atomic, because log lines may come from several threads.
    static std::atomic<bool> failed = false;
    // A defect in the log fails the run even when the whole script plays through.
    Log::SetSink([verbose = parser.isSet("verbose")](Log::Level level, const std::string& line) {
        if (level == Log::Level::Defect)
            failed = true;
        if (verbose || level != Log::Level::Info)
            Log::WriteToStandardError(level, line);
    });
    try
    {
        Drive(parser);
    }
    catch (const std::exception& error)
    {
        std::cerr << "vessalin-drive: " << error.what() << '\n';
        failed = true;
    }
    // Read after `Drive` has returned, so defects logged while the driver and the sandbox are torn
    // down count as well.
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
