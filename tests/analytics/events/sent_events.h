#pragma once

#include <string>
#include <vector>

#include "engine/json/json_detail.h"
#include "platform/analytics/analytics_log.h"

namespace SentEvents {

// "kv Name(key=value,...)" and "design id" or "design id=value", in the order sent; the
// design file's other kinds (ad, business) are left to their own tests.
inline std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const Engine::JsonDetail::Json& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::KeyValue)) {
        if (line.value("type", "") != "event") continue;
        std::string text = "kv " + line["name"].get<std::string>();
        if (line.contains("parameters")) {
            text += "(";
            bool first = true;
            for (const Engine::JsonDetail::Json& parameter : line["parameters"]) {
                text += (first ? "" : ",") + parameter["name"].get<std::string>() + "=";
                const Engine::JsonDetail::Json& value = parameter["value"];
                text += value.is_string() ? value.get<std::string>() : value.dump();
                first = false;
            }
            text += ")";
        }
        out.push_back(text);
    }
    for (const Engine::JsonDetail::Json& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::Design)) {
        if (line.value("type", "") != "design") continue;
        std::string text = "design " + line["eventId"].get<std::string>();
        if (line.contains("value")) text += "=" + line["value"].dump();
        out.push_back(text);
    }
    return out;
}

// The sent events whose text starts with the prefix ("kv PlayClick", "design Level_Complete").
inline std::vector<std::string> SentStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : Sent())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

}  // namespace SentEvents
