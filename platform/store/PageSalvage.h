#pragma once
// Reading the preference rows off the pages of a damaged store file directly, for the rows that
// SQLite's own reads cannot reach past a damaged page. Only the store's own row shape is taken
// (a text key, a type 0-2 and a value of that type); anything else on a page is skipped.
#include <functional>
#include <string>
#include <variant>

namespace platform::store {

using PageValue = std::variant<int, float, std::string>;

// Calls `row` for every row found on a readable b-tree page of the file at `path`, in file order
// (a key may come more than once if the file holds stale copies). Returns the pages looked at.
int ReadRowsFromPages(const std::string& path, const std::function<void(std::string key, PageValue value)>& row);

}  // namespace platform::store
