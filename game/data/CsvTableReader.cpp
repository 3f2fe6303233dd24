/*
 * Loads a text resource, splits it at line feeds and then at commas, and returns either rows keyed
 * by header name or a plain grid. The Read methods only add the resource lookup; the static Parse
 * functions do the work on text alone and keep no state between calls. A missing resource comes
 * back as nullopt, whereas text without a header line gives an empty table, so a caller can tell
 * the two apart.
 */
#include "game/data/CsvTableReader.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace Pellora {
namespace {

constexpr std::string_view kMissing = "Can not load data_MapSystem";

// Gives one part more than there are separators: "a,,b," becomes "a", "", "b", "" and an empty
// text becomes one empty part. The parts are copies, so they outlive the text.
std::vector<std::string> SplitKeepEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Removes each '\r' in the line, not just one at its end, so files with CRLF line ends give the
// same last field and last header name as files with LF.
std::string WithoutCarriageReturns(std::string line) {
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    return line;
}

std::optional<std::string> Load(std::string_view path) {
    // A missing table is named in one line, here, not once more by the resource lookup.
    if (!platform::Resources::Exists(path)) {
        platform::Log::Warning(std::string(kMissing) + " (" + std::string(path) + ")");
        return std::nullopt;
    }
    auto text = platform::Resources::LoadText(path);
    if (!text) platform::Log::Warning(std::string(kMissing) + " (" + std::string(path) + ")");
    return text;
}

}  // namespace

CsvTableReader& CsvTableReader::Instance() {
    static CsvTableReader reader;
    return reader;
}

std::optional<CsvRows> CsvTableReader::ReadTableRows(std::string_view path, std::span<const std::string_view> columns) const {
    auto text = Load(path);
    if (!text) return std::nullopt;
    return ParseTableRows(*text, path, columns);
}

CsvRows CsvTableReader::ParseTableRows(std::string_view text, std::string_view source,
                                       std::span<const std::string_view> columns) {
    auto lines = SplitKeepEmpty(text, '\n');
    CsvRows rows;
    if (lines.size() < 2) {
        platform::Log::Warning(std::string(source) + ": no header line; the table is empty");
        return rows;
    }
    auto header = SplitKeepEmpty(WithoutCarriageReturns(lines[1]), ',');
    // One pass over the header: a header of thousands of equal names costs as much as any other.
    std::unordered_set<std::string_view> seen, reported;
    // With the header "id,x,id,id" the first "id" enters seen, the second enters reported and
    // warns, and the third fails both inserts and stays silent. Both sets hold views into header,
    // so header must stay unchanged while they are in use.
    for (const std::string& name : header) {
        if (name.empty() || seen.insert(name).second || !reported.insert(name).second) continue;
        platform::Log::Warning(std::string(source) + ": header '" + name + "' appears twice or more; the first column wins");
    }
    for (std::string_view column : columns)
        if (!seen.contains(column))
            platform::Log::Warning(std::string(source) + ": no column '" + std::string(column) + "'; its cells read as empty");
    for (size_t l = 2; l < lines.size(); ++l) {
        // Only a truly empty line is skipped; a lone carriage return still makes a row.
        if (lines[l].empty()) continue;
        auto fields = SplitKeepEmpty(WithoutCarriageReturns(lines[l]), ',');
        if (fields.size() > header.size())
            platform::Log::Warning(std::string(source) + ": line " + std::to_string(l) +
                                   " has more fields than the header; the extra ones are ignored");
        CsvRow row;
        // Header "id,,id" with line "7,8,9" gives just {id: 7}: the unnamed column is dropped and
        // try_emplace refuses the second "id". An empty cell is stored as "", but a cell past the
        // end of a short line has no key at all.
        for (size_t j = 0; j < fields.size() && j < header.size(); ++j)
            if (!header[j].empty()) row.try_emplace(header[j], fields[j]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<CsvGrid> CsvTableReader::ReadTableArrays(std::string_view path, int firstLine) const {
    platform::Log::Debug("csvPath======:" + std::string(path));
    auto text = Load(path);
    if (!text) return std::nullopt;
    return ParseTableArrays(*text, firstLine);
}

CsvGrid CsvTableReader::ParseTableArrays(std::string_view text, int firstLine) {
    auto lines = SplitKeepEmpty(text, '\n');
    CsvGrid grid;
    // Clamped before the cast, because a negative int turned into size_t would be huge and the
    // loop would read nothing.
    for (size_t l = static_cast<size_t>(std::max(0, firstLine)); l < lines.size(); ++l) {
        if (lines[l].empty()) continue;
        grid.push_back(SplitKeepEmpty(WithoutCarriageReturns(lines[l]), ','));
    }
    return grid;
}

std::string CsvTableReader::LoadTextAsset(std::string_view path) const {
    auto text = Load(path);
    return text ? *text : std::string();
}

}  // namespace Pellora
