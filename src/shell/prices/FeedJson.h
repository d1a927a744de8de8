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

/// The price `name` of the item `whose`: a positive number, or a text of one with "." as its decimal separator.
/// Anything else is no price, not one of 0, and throws the wrong-shape failure of "whose.name": the shop sells at what
/// is stored.
Decimal JsonSayiOku(const Json& object, const char* name, const QString& whose);
/// Empty for a missing member.
QString JsonMetinOku(const Json& object, const char* name);
