/*
 * Turns a component's plain fields into JSON and back, and wraps that JSON in the bytes of a
 * record file. Saving runs `recordToJson`, then `encodeTextRecord`; loading undoes the two in
 * reverse. Both directions drive the component's own `listFields` with a visitor, so one field
 * list decides what is stored, and under which keys. `PlainFields` keeps the current key for the
 * two visitors and shuts out lists and nested fields.
 */
#include "engine/storage/record.h"

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "engine/storage/json_numbers.h"
#include "engine/storage/store.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

/// A serialization header (root object 1, no headers, version 1.0), then the start of text object 1.
constexpr std::string_view header =
    "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00"sv;
constexpr char endByte = 0x0B;
// The length is written seven bits to a byte, the low ones first.
constexpr unsigned lengthBits = 7;
// Serves both as the flag bit and as the divisor that strips it: a byte modulo this leaves the low
// seven bits.
constexpr unsigned moreFollows = 0x80;
// Five bytes carry 35 bits, enough for any 32-bit length.
constexpr unsigned longestLength = 5;

/// Walks only the plain fields at the top of a field list.
class PlainFields : public Fields {
protected:
    bool enter(std::string_view name) override {
        // A refusal leaves the depth as it was, so `leave` may follow only a true answer.
        if (depth_ > 0) return false;
        key = name;
        isList_ = false;
        ++depth_;
        return true;
    }
    std::size_t beginList(std::size_t size) override {
        // A list's items arrive under the list's own key; the mark makes both visitors drop them
        // until the next name is entered.
        isList_ = true;
        return size;
    }
    void enterItem(std::size_t /*index*/) override { ++depth_; }
    void leave() override { --depth_; }
    bool isPlain() const { return !isList_; }

    std::string key;

private:
    int depth_ = 0;
    bool isList_ = false;
};

class JsonWriter final : public PlainFields {
public:
    std::string text() const { return "{" + members_ + "}"; }

private:
    static std::string quoted(const std::string& text) {
        // Bytes that are not valid UTF-8 are replaced, where the default would throw.
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    void add(const std::string& value) {
        if (isPlain()) members_ += join(members_.empty() ? "" : ",", quoted(key), ":", value);
    }
    void value(bool& field) override { add(join(field)); }
    void value(int& field) override { add(join(field)); }
    // JSON has no infinity or NaN, so zero stands in for them.
    void value(float& field) override { add(join(std::isfinite(field) ? field : 0)); }
    void value(std::string& field) override { add(quoted(field)); }
    void value(Name& field) override { add(quoted(field.string())); }

    std::string members_;
};

/// Walks the fields twice, so that nothing is written unless everything is sound.
class JsonReader final : public PlainFields {
public:
    explicit JsonReader(const nlohmann::json& json) : json_(json) {}

    bool overwrite(Component& record) {
        record.listFields(*this);
        // The first pass has only tested the values. The second writes if all of them fitted, and
        // otherwise leaves the record as it was.
        writing_ = sound_;
        record.listFields(*this);
        return sound_;
    }

private:
    template <class Stored, class Field, class Test>
    void take(Field& field, const Test& fits) {
        const auto found = json_.find(key);
        // A key that the text lacks leaves its field alone and does not count as damage.
        if (!isPlain() || found == json_.end()) return;
        sound_ = sound_ && std::invoke(fits, *found);
        if (sound_ && writing_) field = Field(found->template get<Stored>());
    }
    void value(bool& field) override { take<bool>(field, &nlohmann::json::is_boolean); }
    void value(int& field) override { take<int>(field, fitsInt); }
    void value(float& field) override { take<float>(field, fitsFloat); }
    void value(std::string& field) override { take<std::string>(field, &nlohmann::json::is_string); }
    void value(Name& field) override { take<std::string>(field, &nlohmann::json::is_string); }
    void choice(int& field, std::span<const std::string_view> names) override {
        take<int>(field, [&](const nlohmann::json& value) {
            // With names given, the number must be an index into them: three names allow 0 to 2.
            return fitsInt(value) && (names.empty() || (value >= 0 && value < names.size()));
        });
    }

    const nlohmann::json& json_;
    bool sound_ = true;
    bool writing_ = false;
};

}  // namespace

std::string recordToJson(Component& record) {
    JsonWriter writer;
    record.listFields(writer);
    return writer.text();
}

bool overwriteFromJson(Component& record, std::string_view json) {
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    // With exceptions off, text that cannot be parsed gives a discarded value, which is not an
    // object.
    return parsed.is_object() && JsonReader(parsed).overwrite(record);
}

std::string encodeTextRecord(std::string_view text) {
    std::string bytes(header);
    std::size_t length = text.size();
    // A length of 300 leaves 44 in the low seven bits, written as 0xAC with the flag; the
    // remaining 2 follows as 0x02.
    for (; length >= moreFollows; length >>= lengthBits) bytes += static_cast<char>(length % moreFollows | moreFollows);
    bytes += static_cast<char>(length);
    return bytes.append(text) + endByte;
}

std::optional<std::string> decodeTextRecord(std::string_view bytes) {
    if (!bytes.starts_with(header) || !bytes.ends_with(endByte)) return std::nullopt;
    // The header does not end in the end byte, so bytes that pass both tests are longer than the
    // header and the subtraction cannot wrap.
    bytes = bytes.substr(header.size(), bytes.size() - header.size() - 1);
    std::uint64_t length = 0;
    for (unsigned index = 0; index < longestLength && index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        // Undoes the encoding: 0xAC gives 44, then 0x02 gives 2 << 7 = 256, together 300.
        length |= std::uint64_t{byte % moreFollows} << (index * lengthBits);
        if (byte >= moreFollows) continue;
        const std::string_view text = bytes.substr(index + 1);
        // The rest must match the length exactly, so a file cut short or padded is refused.
        return text.size() == length ? std::optional<std::string>(text) : std::nullopt;
    }
    return std::nullopt;
}

void saveRecord(Component& record, const std::string& path) {
    Files& files = record.world().userFiles();
    if (files.write(path, encodeTextRecord(recordToJson(record)))) return;
    record.world().log().warn(unwritableFolder(files));
}

void loadRecord(Component& record, const std::string& path) {
    const Files& files = record.world().userFiles();
    if (!files.exists(path)) return;
    // A failed read becomes empty text, which the decoder refuses, so it ends in the same warning
    // as damage.
    const std::optional<std::string> json = decodeTextRecord(files.read(path).value_or(""));
    if (json && overwriteFromJson(record, *json)) return;
    record.world().log().warn(join(files.locate(path), " is damaged and has been passed over"));
}

}  // namespace engine
