#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace playtest {

/// The outcome of a command: the JSON object on its last line of output.
class Report {
public:
    /// Prints the reason and makes the report not ok.
    void fail(const std::string& reason);
    bool ok() const { return ok_; }

    template <class Value>
    void add(const std::string& key, const Value& value) {
        members_ += ",\"" + key + "\":" + json(value);
    }
    std::string line() const { return engine::join("{\"ok\":", ok_, members_, "}"); }

private:
    static std::string json(const std::string& text);
    static std::string json(const Report& nested) { return nested.line(); }
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static std::string json(Number number) { return engine::join(number); }
    template <class Item>
    static std::string json(const std::vector<Item>& items) {
        std::string text;
        for (const Item& item : items) text += (text.empty() ? "" : ",") + json(item);
        return "[" + text + "]";
    }

    bool ok_ = true;
    std::string members_;
};

}  // namespace playtest
