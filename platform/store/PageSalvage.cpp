#include "platform/store/PageSalvage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

namespace platform::store {
namespace {

using Bytes = std::vector<unsigned char>;

// A WITHOUT ROWID table keeps its rows on index b-tree pages, interior ones included (an index's
// dividers are rows of their own, held nowhere else).
constexpr int kInteriorIndexPage = 2;
constexpr int kLeafIndexPage = 10;

uint32_t Be(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// An SQLite varint at `at` (1 to 9 bytes); nullopt when it runs past `end`.
std::optional<uint64_t> Varint(const Bytes& b, size_t& at, size_t end) {
    uint64_t v = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end) return std::nullopt;
        unsigned char c = b[at++];
        if (i == 8) return (v << 8) | c;
        v = (v << 7) | (c & 0x7f);
        if (!(c & 0x80)) return v;
    }
    return v;
}

// How much of a payload of `size` bytes an index b-tree cell keeps on its own page.
uint64_t LocalSize(uint64_t size, uint32_t usable) {
    const uint64_t maxLocal = (uint64_t{usable} - 12) * 64 / 255 - 23;
    const uint64_t minLocal = (uint64_t{usable} - 12) * 32 / 255 - 23;
    if (size <= maxLocal) return size;
    uint64_t k = minLocal + (size - minLocal) % (usable - 4);
    return k <= maxLocal ? k : minLocal;
}

// Whether the `pageSize` bytes at `start` are an intact index b-tree page of that size: its cells,
// free blocks and fragments fill the content area exactly, as SQLite keeps them. A page read at
// the wrong size never adds up (its cells end before the end, or point past it), so this finds
// the page size of a file whose header is lost.
bool IsIndexPage(const Bytes& d, size_t start, uint32_t pageSize, uint32_t usable) {
    if (start + pageSize > d.size()) return false;
    const unsigned char type = d[start];
    if (type != kLeafIndexPage && type != kInteriorIndexPage) return false;
    const bool interior = type == kInteriorIndexPage;
    const size_t header = interior ? 12 : 8;
    const size_t cells = Be(&d[start + 3], 2);
    size_t content = Be(&d[start + 5], 2);
    if (content == 0) content = 65536;
    if (header + 2 * cells > content || content > usable) return false;
    size_t used = d[start + 7];  // fragments
    for (size_t c = 0; c < cells; ++c) {
        size_t offset = Be(&d[start + header + 2 * c], 2);
        if (offset < content || offset >= usable) return false;
        size_t at = start + offset + (interior ? 4 : 0);
        auto size = Varint(d, at, start + usable);
        if (!size) return false;
        uint64_t local = LocalSize(*size, usable);
        uint64_t length = (at - start - offset) + local + (local < *size ? 4 : 0);
        if (offset + length > usable) return false;
        used += std::max<uint64_t>(length, 4);  // SQLite never makes a cell smaller than 4 bytes
    }
    for (size_t block = Be(&d[start + 1], 2), hops = 0; block != 0; ++hops) {
        if (block < content || block + 4 > usable || hops > cells + usable / 4) return false;
        size_t next = Be(&d[start + block], 2), length = Be(&d[start + block + 2], 2);
        if (length < 4 || block + length > usable || (next != 0 && next < block + length)) return false;
        used += length;
        block = next;
    }
    return used == usable - content;
}

class File {
public:
    explicit File(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return;
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The header's page size is taken where the pages bear it out; a damaged header (its
        // magic, its size field, or the whole first block) gives way to what the pages show.
        const bool header = data_.size() >= 100 && std::memcmp(data_.data(), "SQLite format 3", 16) == 0;
        uint32_t stated = header ? Be(&data_[16], 2) : 0;
        if (stated == 1) stated = 65536;
        const uint32_t reserved = header ? data_[20] : 0;
        pageSize_ = FindPageSize(stated, reserved);
        if (pageSize_ == 0) {
            data_.clear();
            return;
        }
        usable_ = pageSize_ - reserved;
    }
    size_t Pages() const { return data_.empty() ? 0 : data_.size() / pageSize_; }
    const Bytes& Data() const { return data_; }
    size_t PageStart(size_t page) const { return (page - 1) * pageSize_; }  // pages count from 1
    uint32_t Usable() const { return usable_; }

    // The payload of a cell: the local part and then its overflow chain; nullopt when the chain
    // leaves the file or loops.
    std::optional<Bytes> Payload(size_t localStart, uint64_t size) const {
        uint64_t local = LocalSize(size, usable_);
        if (localStart + local + (local < size ? 4 : 0) > data_.size()) return std::nullopt;
        Bytes out(data_.begin() + localStart, data_.begin() + localStart + local);
        if (local == size) return out;
        uint32_t next = Be(&data_[localStart + local], 4);
        for (size_t hops = 0; out.size() < size; ++hops) {
            if (next == 0 || next > Pages() || hops > Pages()) return std::nullopt;
            size_t at = PageStart(next);
            size_t take = std::min<uint64_t>(usable_ - 4, size - out.size());
            out.insert(out.end(), data_.begin() + at + 4, data_.begin() + at + 4 + take);
            next = Be(&data_[at], 4);
        }
        return out;
    }

private:
    // The size at which the most pages (past the first, which holds the header) read as intact
    // index pages; the stated one on a tie. 0 when no size shows one and none is stated.
    uint32_t FindPageSize(uint32_t stated, uint32_t reserved) const {
        const bool statedValid = stated >= 512 && stated <= 65536 && (stated & (stated - 1)) == 0 && stated > reserved + 480;
        uint32_t best = statedValid ? stated : 0;
        size_t bestCount = 0;
        for (uint32_t size = 512; size <= 65536; size *= 2) {
            if (size <= reserved + 480) continue;
            size_t count = 0;
            for (size_t start = size; start + size <= data_.size(); start += size)
                count += IsIndexPage(data_, start, size, size - reserved);
            if (count > bestCount || (count == bestCount && count > 0 && size == stated)) {
                best = size;
                bestCount = count;
            }
        }
        return best;
    }

    Bytes data_;
    uint32_t pageSize_ = 0;
    uint32_t usable_ = 0;
};

// One record of the store's shape (key text, type 0-2, value), or nothing.
bool DecodeRow(const Bytes& r, std::string& key, PageValue& value) {
    size_t at = 0;
    auto headerSize = Varint(r, at, r.size());
    if (!headerSize || *headerSize > r.size() || *headerSize < 4) return false;
    std::vector<uint64_t> types;
    while (at < *headerSize) {
        auto t = Varint(r, at, *headerSize);
        if (!t) return false;
        types.push_back(*t);
    }
    if (types.size() != 3) return false;
    size_t body = *headerSize;
    auto integer = [&](uint64_t type, int64_t& out) {
        static constexpr int kWidth[] = {0, 1, 2, 3, 4, 6, 8};
        if (type == 8 || type == 9) {
            out = static_cast<int64_t>(type - 8);
            return true;
        }
        if (type < 1 || type > 6) return false;
        int n = kWidth[type];
        if (body + n > r.size()) return false;
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | r[body + i];
        if (n < 8 && (v >> (8 * n - 1))) v |= ~uint64_t{0} << (8 * n);  // sign
        out = static_cast<int64_t>(v);
        body += n;
        return true;
    };
    auto text = [&](uint64_t type, std::string& out) {
        if (type < 13 || type % 2 == 0) return false;
        uint64_t n = (type - 13) / 2;
        if (body + n > r.size()) return false;
        out.assign(reinterpret_cast<const char*>(r.data() + body), n);
        body += n;
        return true;
    };
    int64_t kind = 0;
    if (!text(types[0], key) || !integer(types[1], kind)) return false;
    uint64_t vt = types[2];
    switch (kind) {
        case 0: {
            int64_t v = 0;
            if (!integer(vt, v)) return false;
            value = static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            return true;
        }
        case 1: {
            if (vt == 0) {
                value = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            if (vt == 7) {
                if (body + 8 > r.size()) return false;
                uint64_t bits = 0;
                for (int i = 0; i < 8; ++i) bits = (bits << 8) | r[body + i];
                double d;
                std::memcpy(&d, &bits, sizeof d);
                value = static_cast<float>(d);
                return true;
            }
            int64_t v = 0;
            if (!integer(vt, v)) return false;
            value = static_cast<float>(v);
            return true;
        }
        case 2: {
            std::string s;
            if (!text(vt, s)) return false;
            value = std::move(s);
            return true;
        }
        default: return false;
    }
}

}  // namespace

int ReadRowsFromPages(const std::string& path, const std::function<void(std::string key, PageValue value)>& row) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    File file(path);
    const Bytes& d = file.Data();
    int looked = 0;
    for (size_t page = 1; page <= file.Pages(); ++page) {
        size_t start = file.PageStart(page);
        size_t header = start + (page == 1 ? 100 : 0);
        if (d[header] != kLeafIndexPage && d[header] != kInteriorIndexPage) continue;
        ++looked;
        const bool interior = d[header] == kInteriorIndexPage;
        const size_t headerSize = interior ? 12 : 8;
        const size_t childPointer = interior ? 4 : 0;  // before each interior cell
        size_t cells = Be(&d[header + 3], 2);
        for (size_t c = 0; c < cells; ++c) {
            size_t pointerAt = header + headerSize + 2 * c;
            if (pointerAt + 2 > start + file.Usable()) break;
            size_t at = start + Be(&d[pointerAt], 2) + childPointer;
            if (at < header + headerSize || at >= start + file.Usable()) continue;
            auto size = Varint(d, at, start + file.Usable());
            if (!size || *size > (uint64_t{1} << 30)) continue;
            auto payload = file.Payload(at, *size);
            if (!payload) continue;
            std::string key;
            PageValue value;
            if (DecodeRow(*payload, key, value)) row(std::move(key), std::move(value));
        }
    }
    return looked;
}

}  // namespace platform::store
