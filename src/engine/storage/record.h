#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Component;

/// A component's flags, numbers, enumerations (as numbers) and texts as one compact JSON object, in the order of its
/// field list. Fields of other kinds are left out.
std::string recordToJson(Component& record);
/// Overwrites the fields that the text names. If anything is wrong with the text, changes nothing and answers false.
bool overwriteFromJson(Component& record, std::string_view json);

/// One text as the bytes of a record file: a fixed header, the text's length, the text and an end byte.
std::string encodeTextRecord(std::string_view text);
/// Nothing unless header, length and end byte are all as they should be.
std::optional<std::string> decodeTextRecord(std::string_view bytes);

/// Writes a record to a file of the user's folder; warns if it cannot.
void saveRecord(Component& record, const std::string& path);
/// Reads it back. A missing file changes nothing; neither does a damaged one, which gives a warning.
void loadRecord(Component& record, const std::string& path);

}  // namespace engine
