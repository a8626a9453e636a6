#pragma once

#include <map>
#include <string>
#include <vector>

namespace Sandbox::Content
{
/// One line of a table: its cells by the headings of their columns.
using Line = std::map<std::string, std::string>;

/// Where the build puts the tables and the pictures.
std::string Folder();
std::string ReadFile(const std::string& name);
/// Reads "<name>.txt": headings and then lines, with "|" between cells. Blank lines and "#" comments are skipped.
std::vector<Line> ReadTable(const std::string& name);

/// The trimmed pieces of a cell, without the empty ones.
std::vector<std::string> Pieces(const std::string& cell, char separator = ' ');
/// Whether the line's "marks" hold the word.
bool HasMark(const Line& line, const std::string& mark);
/// What follows "<mark>=" in the line's "marks".
std::string MarkValue(const Line& line, const std::string& mark, const std::string& fallback = {});
/// The line's "name", without the sign of an evolution.
std::string NameOf(const Line& line);
/// "Wayfarer's Elixir" gives "wayfarers-elixir".
std::string Slug(const std::string& name);
} // namespace Sandbox::Content
