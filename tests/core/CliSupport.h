// What the command-line tests share: running orbika-reading in the process, and checking its
// JSON against the published schema.

#pragma once

#include "cli/LanguageChoice.h"
#include "cli/ReadingCli.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace orbika::cli {

// Holds the exit status of one run and everything it wrote to standard output and standard error,
// each captured as a string.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Calls Run in this process with string streams in place of the real streams, so a test can
// compare the exact bytes written; the locale environment defaults to a value-initialised
// LocaleEnvironment.
inline Outcome RunCli(std::vector<std::string> args, const LocaleEnvironment& environment = {}) {
    std::ostringstream out, err;
    const int status = Run(args, out, err, environment);
    return {status, out.str(), err.str()};
}

using Json = nlohmann::json;

// Parses with exceptions off, so output that is not JSON, is not an object, lacks the key, or
// holds a non-string there all give "<missing>"; a failing EXPECT then shows a readable mismatch
// instead of throwing.
inline std::string JsonValue(const std::string& json, const std::string& key) {
    const Json object = Json::parse(json, nullptr, false);
    return object.is_object() && object.contains(key) && object[key].is_string()
               ? object[key].get<std::string>()
               : "<missing>";
}

// Just the part of JSON Schema that docs/reading.schema.json uses: $ref into $defs, oneOf, type,
// enum, pattern-free strings, required, properties, additionalProperties false, items, minItems
// and maxItems. Returns where the document breaks the schema, or nothing.
inline std::string Violation(const Json& schema, const Json& root, const Json& value,
                             const std::string& at) {
    // Only references of the form "#/$defs/x" are resolved, by stripping that prefix and looking
    // up "x" in the root's $defs; any other keyword beside $ref is ignored because this returns at
    // once.
    if (schema.contains("$ref")) {
        const std::string ref = schema["$ref"];
        return Violation(root["$defs"][ref.substr(std::string("#/$defs/").size())], root, value,
                         at);
    }
    // Exactly one option must pass: zero matches and two matches both fail, and the message joins
    // every option's reason, with an empty reason for each option that passed.
    if (schema.contains("oneOf")) {
        int matches = 0;
        std::string why;
        for (const Json& option : schema["oneOf"]) {
            const std::string violation = Violation(option, root, value, at);
            matches += violation.empty();
            why += violation + "; ";
        }
        return matches == 1 ? "" : at + " matches " + std::to_string(matches) + " kinds: " + why;
    }
    // Only the four listed types can fit, so any other type name always fails; "integer" uses
    // is_number_integer, so a parsed 2.0 is not an integer.
    if (schema.contains("type")) {
        const std::string type = schema["type"];
        const bool fits = (type == "object" && value.is_object()) ||
                          (type == "array" && value.is_array()) ||
                          (type == "string" && value.is_string()) ||
                          (type == "integer" && value.is_number_integer());
        if (!fits)
            return at + " is not " + type;
    }
    // Enum membership compares whole JSON values, so the string "1" does not match the number 1.
    if (schema.contains("enum") &&
        std::find(schema["enum"].begin(), schema["enum"].end(), value) == schema["enum"].end())
        return at + " = " + value.dump() + " is none of " + schema["enum"].dump();
    // Required keys are checked before any member; the first broken member ends the check, depth
    // first; unknown keys fail only when additionalProperties is literally false, and are
    // otherwise skipped unchecked.
    if (value.is_object()) {
        for (const Json& key : schema.value("required", Json::array())) {
            if (!value.contains(key.get<std::string>()))
                return at + " lacks " + key.get<std::string>();
        }
        const Json properties = schema.value("properties", Json::object());
        for (const auto& [key, member] : value.items()) {
            if (!properties.contains(key)) {
                if (schema.value("additionalProperties", true) == false)
                    return at + " has the unknown key " + key;
                continue;
            }
            if (std::string why = Violation(properties[key], root, member, at + "." + key);
                !why.empty())
                return why;
        }
    }
    // A missing minItems means 0, and a missing maxItems defaults to the array's own size, so no
    // upper bound applies; each element is then checked against "items" if the schema has it.
    if (value.is_array()) {
        if (value.size() < schema.value("minItems", 0u) ||
            value.size() > schema.value("maxItems", value.size()))
            return at + " has " + std::to_string(value.size()) + " items";
        for (std::size_t i = 0; i < value.size() && schema.contains("items"); ++i) {
            if (std::string why =
                    Violation(schema["items"], root, value[i], at + "[" + std::to_string(i) + "]");
                !why.empty())
                return why;
        }
    }
    // An empty string means the value conforms.
    return "";
}

} // namespace orbika::cli
