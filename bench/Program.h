#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <map>
#include <string>

namespace Vessalin::Bench
{
/// A line "name value" that a program printed, and when.
struct Printed
{
    double value = 0;
    /// From just before the program was started.
    double seconds = 0;
};

/// Runs the program to its end, with `input` on its standard input, and yields what it printed by name.
/// Throws when it fails or takes longer than a minute.
std::map<std::string, Printed> RunProgram(const QString& program, const QStringList& arguments,
                                          const std::string& input, const QProcessEnvironment& environment);
} // namespace Vessalin::Bench
