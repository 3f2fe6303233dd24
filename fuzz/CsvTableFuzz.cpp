// Tables and texts: the CSV reader in both forms, and the texts' placeholders as the game formats
// them.
#include "FuzzSupport.h"
#include "game/data/CsvTableReader.h"
#include "game/data/TableColumns.h"
#include "platform/core/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Pellora;
    fuzz::App();
    std::string_view text = fuzz::Text(data, size);
    constexpr auto columns = ColumnNames<TextColumn>();
    CsvRows rows = CsvTableReader::ParseTableRows(text, "fuzz", columns);
    CsvTableReader::ParseTableArrays(text, 1);
    size_t formatted = 0;
    for (const CsvRow& row : rows) {
        for (const auto& [column, cell] : row) {
            if (++formatted > 200) break;
            platform::Format(cell, 7, "text", 2.5, -1234567);
        }
    }
    fuzz::Forget();
    return 0;
}
