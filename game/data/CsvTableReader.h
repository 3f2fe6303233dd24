#pragma once
// Turns a comma-separated text resource into rows keyed by header name or into a grid of
// strings. No quoting: a field never holds a comma, and spaces stay part of it.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pellora {

using CsvRow = std::map<std::string, std::string>;
using CsvRows = std::vector<CsvRow>;
using CsvGrid = std::vector<std::vector<std::string>>;

class CsvTableReader {
public:
    static CsvTableReader& Instance();

    // Line 0 is skipped, line 1 is the header, every further non-empty line a row. Columns with
    // an empty header name are dropped; a short row lacks the missing names; a name given twice
    // keeps its first column (one warning per name). Each of `columns` (the names the game reads)
    // missing from the header gets one warning naming the table and the column. Nothing for a
    // missing resource.
    std::optional<CsvRows> ReadTableRows(std::string_view path, std::span<const std::string_view> columns = {}) const;
    // The same over text already loaded; `source` names it in diagnostics.
    static CsvRows ParseTableRows(std::string_view text, std::string_view source,
                                  std::span<const std::string_view> columns = {});
    // Every non-empty line from `firstLine` on (counting empty lines too) as its fields.
    std::optional<CsvGrid> ReadTableArrays(std::string_view path, int firstLine) const;
    static CsvGrid ParseTableArrays(std::string_view text, int firstLine);
    // The whole text, or "" for a missing resource.
    std::string LoadTextAsset(std::string_view path) const;
};

}  // namespace Pellora
