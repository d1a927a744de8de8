#pragma once

// Reading what a price service has answered. Nothing about an answer is taken on trust.

#include "platform/Decimal.h"
#include "platform/Error.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

/// Throws unless `text` is a JSON object.
Json parseJsonObject(const QByteArray& text);
/// Throws unless `object` is an object that has this member, of a kind that `isRightKind` accepts.
const Json& jsonMember(const Json& object, const char* name, bool (Json::*isRightKind)() const noexcept);

/// A number, or a text with "." as its decimal separator; 0 for anything else and for a missing member.
Decimal JsonSayiOku(const Json& object, const char* name);
/// Empty for a missing member.
QString JsonMetinOku(const Json& object, const char* name);
