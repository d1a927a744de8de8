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
/// The failure of an answer that lacks `member`, or holds it in another kind.
Error wrongShape(const QString& member);

/// A number, or a text with "." as its decimal separator; nothing for anything else and for a missing member.
std::optional<Decimal> jsonNumber(const Json& object, const char* name);
/// The same, with 0 for nothing.
Decimal JsonSayiOku(const Json& object, const char* name);
/// Empty for a missing member.
QString JsonMetinOku(const Json& object, const char* name);
