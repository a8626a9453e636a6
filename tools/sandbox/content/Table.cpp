/*
 * Reads the text tables into lines of named cells and takes apart the small notations inside the
 * cells. One splitter cuts files into lines, lines into cells and cells into words, trimming
 * spaces at each step. Marks are words separated by spaces, either bare or with a value after "=".
 */
#include "sandbox/content/Table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Sandbox::Content
{
namespace
{
std::vector<std::string> Cells(const std::string& text, char separator)
{
    std::vector<std::string> cells;
    std::istringstream stream(text);
    for (std::string cell; std::getline(stream, cell, separator);)
    {
        // For a cell of spaces alone, `find_last_not_of` gives npos, and npos + 1 wraps to 0, so
        // the whole cell is erased.
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell.erase(0, cell.find_first_not_of(' ')));
    }
    return cells;
}
} // namespace

std::string Folder()
{
    return VESSALIN_SANDBOX_CONTENT;
}

std::string ReadFile(const std::string& name)
{
    std::ostringstream bytes;
    // Inserting a stream buffer sets the fail bit when no byte comes through, so an empty file
    // throws just as a missing one does.
    if (!(bytes << std::ifstream(Folder() + "/" + name, std::ios::binary).rdbuf()))
        throw std::runtime_error("the sample content lacks " + name);
    return bytes.str();
}

std::vector<Line> ReadTable(const std::string& name)
{
    std::vector<std::string> headings;
    std::vector<Line> lines;
    for (const auto& text : Pieces(ReadFile(name + ".txt"), '\n'))
    {
        if (text.starts_with('#'))
            continue;
        auto cells = Cells(text, '|');
        if (headings.empty())
        {
            headings = std::move(cells);
            continue;
        }
        // The last column needs a value on each line: the line's end is trimmed and a closing "|"
        // opens no further cell, so "a | b |" counts as two.
        if (cells.size() != headings.size())
            throw std::runtime_error("this line does not fit its table's headings: " + text);
        auto& line = lines.emplace_back();
        for (std::size_t at = 0; at < cells.size(); ++at)
            line[headings[at]] = std::move(cells[at]);
    }
    return lines;
}

std::vector<std::string> Pieces(const std::string& cell, char separator)
{
    auto pieces = Cells(cell, separator);
    std::erase(pieces, "");
    return pieces;
}

bool HasMark(const Line& line, const std::string& mark)
{
    return std::ranges::count(Pieces(line.at("marks")), mark) > 0;
}

std::string MarkValue(const Line& line, const std::string& mark, const std::string& fallback)
{
    for (const auto& word : Pieces(line.at("marks")))
    {
        if (word.starts_with(mark + "="))
            return word.substr(mark.size() + 1);
    }
    return fallback;
}

std::string NameOf(const Line& line)
{
    const auto& name = line.at("name");
    return name.substr(name.find_first_not_of("> "));
}

std::string Slug(const std::string& name)
{
    std::string slug;
    // Unsigned, because `isalnum` and `tolower` are undefined for negative values. Signs other
    // than the apostrophe give a dash apiece, so "A & B" becomes "a---b".
    for (const unsigned char letter : name)
    {
        if (letter != '\'')
            slug += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '-';
    }
    return slug;
}
} // namespace Sandbox::Content
