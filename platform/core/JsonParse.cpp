/*
 * Parses JSON text into a tree in two passes. JsonTextDepth first scans the raw text for nesting,
 * then the library's SAX parser feeds a TreeBuilder, which attaches each value to the container on
 * top of its frame stack. A handler that returns false stops the parse, and the reason it left in
 * error_ goes to the caller. The public functions differ only in key order and in how they report
 * failure: an empty optional, a discarded value, or a logged warning with a fallback.
 */
#include "platform/core/JsonParse.h"

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {
// Builds the tree from the parser's events, refusing an object wider than kJsonMaxKeys as soon as
// its key past the limit is read. An ordered object keeps a hash of its keys while it is open:
// the ordered map itself finds a key by walking all of them, so n keys would cost n² compares.
template <class J>
class TreeBuilder {
public:
    static constexpr bool kOrdered = std::is_same_v<J, OrderedJson>;

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(typename J::number_integer_t v) { return Put(v); }
    bool number_unsigned(typename J::number_unsigned_t v) { return Put(v); }
    bool number_float(typename J::number_float_t v, const typename J::string_t&) { return Put(v); }
    bool string(typename J::string_t& v) { return Put(std::move(v)); }
    // The SAX interface requires this handler, though JSON text has no binary values; they come
    // only from the library's binary formats.
    bool binary(typename J::binary_t& v) { return Put(J::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(J::object()); }
    bool start_array(std::size_t) { return Open(J::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(typename J::string_t& k) {
        Frame& f = frames_.back();
        // Each key read is counted, repeats included: the 10000th still passes and the 10001st
        // ends the parse.
        if (++f.keys > kJsonMaxKeys) {
            error_ = "an object with more than " + std::to_string(kJsonMaxKeys) + " keys";
            return false;
        }
        auto& object = f.node->template get_ref<typename J::object_t&>();
        if constexpr (kOrdered) {
            // A repeated key keeps its first place and takes the last value, as the map's own
            // insert would.
            auto [it, fresh] = f.index.try_emplace(k, object.size());
            // try_emplace has copied k into the index by now, so k can be moved from. For
            // {"a":1,"b":2,"a":3} the third key finds position 0, so "a" stays first and ends as
            // 3.
            if (fresh) object.emplace_back(std::move(k), nullptr);
            // The index holds positions, not pointers, because growing the ordered object may move
            // its entries. slot_ is taken after the insert and is used before the next key of this
            // object can be added.
            slot_ = &(object.begin() + static_cast<std::ptrdiff_t>(it->second))->second;
            *slot_ = nullptr;
        } else {
            slot_ = &object[std::move(k)];
            *slot_ = nullptr;
        }
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        error_ = e.what();
        return false;
    }

    J& root() { return root_; }
    const std::string& error() const { return error_; }

private:
    struct Frame {
        // Points into the tree under root_. It stays valid while the frame is open, since a parent
        // gains no new element until its child has closed.
        J* node;
        std::size_t keys = 0;
        std::unordered_map<std::string, std::size_t> index;  // ordered objects only
    };

    // Puts a value where the parse stands and returns its address: the root when no container is
    // open, the end of an open array, or the slot chosen by the last key.
    template <class V>
    J* Place(V&& v) {
        if (frames_.empty()) {
            root_ = J(std::forward<V>(v));
            return &root_;
        }
        J& top = *frames_.back().node;
        if (top.is_array()) {
            auto& array = top.template get_ref<typename J::array_t&>();
            array.emplace_back(std::forward<V>(v));
            return &array.back();
        }
        *slot_ = J(std::forward<V>(v));
        return slot_;
    }
    template <class V>
    bool Put(V&& v) {
        Place(std::forward<V>(v));
        return true;
    }
    bool Open(J&& container) {
        // Place runs before the push, so the new container is attached to its parent and not to
        // itself.
        frames_.push_back(Frame{Place(std::move(container)), 0, {}});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return true;
    }

    J root_;
    J* slot_ = nullptr;
    std::vector<Frame> frames_;
    std::string error_;
};

template <class J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    // This must come before the parse: brackets nested 65 deep are refused here without any node
    // being built.
    if (JsonTextDepth(text) > kJsonMaxDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
        return std::nullopt;
    }
    TreeBuilder<J> builder;
    try {
        // The whole text must be one value; anything but whitespace after it is an error.
        if (J::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.root());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    if (error) *error = builder.error();
    return std::nullopt;
}
}  // namespace

int JsonTextDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string, so brackets inside strings are never counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 65th open bracket makes the function return 65 at once,
            // which is enough for the caller's comparison.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The check on depth ignores stray closers, so "]][[" counts as 2; whether brackets
            // match is left to the parser.
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) { return Parse<Json>(text, error); }

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

// A discarded value differs from a JSON null: the text "null" parses well and gives a null value.
Json ParseJsonValue(std::string_view text, std::string* error) {
    auto j = Parse<Json>(text, error);
    return j ? std::move(*j) : Json(Json::value_t::discarded);
}

OrderedJson ParseOrderedJsonValue(std::string_view text, std::string* error) {
    auto j = Parse<OrderedJson>(text, error);
    return j ? std::move(*j) : OrderedJson(OrderedJson::value_t::discarded);
}

Json ParseJsonOr(std::string_view text, Json fallback, std::string_view context) {
    std::string error;
    if (auto j = ParseJson(text, &error)) return std::move(*j);
    Log::Warning(std::string(context) + ": bad JSON, using defaults (" + error + ")");
    return fallback;
}

}  // namespace platform
