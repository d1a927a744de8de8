#include "shell/prices/FeedJson.h"

#include <cmath>

Json parseJsonObject(const QByteArray& text)
{
    // Far beyond any price list. Objects in document order are copied by recursion and searched member by member.
    constexpr int deepest = 32;
    constexpr int mostTokens = 50'000;
    int tokens = 0;
    const auto withinLimits = [&tokens](int depth, Json::parse_event_t, Json&) {
        if (depth > deepest || ++tokens > mostTokens)
            throw Error("API yanıtı çok büyük.");
        return true;
    };
    Json json = Json::parse(text.begin(), text.end(), withinLimits, /*allow_exceptions=*/false);
    if (!json.is_object())
        throw Error("API yanıtı parse edilemedi!");
    return json;
}

const Json& jsonMember(const Json& object, const char* name, bool (Json::*isRightKind)() const noexcept)
{
    const auto found = object.find(name);
    if (found == object.end() || !((*found).*isRightKind)())
        throw wrongShape(name);
    return *found;
}

Error wrongShape(const QString& member)
{
    return Error(QString("API yanıtında \"%1\" alanı yok ya da beklenen türde değil.").arg(member));
}

std::optional<Decimal> jsonNumber(const Json& object, const char* name)
{
    bool read = false;
    const double number = JsonMetinOku(object, name).toDouble(&read);
    if (!read || !std::isfinite(number))
        return std::nullopt;
    return Decimal::fromDouble(number);
}

Decimal JsonSayiOku(const Json& object, const char* name)
{
    return jsonNumber(object, name).value_or(Decimal());
}

QString JsonMetinOku(const Json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return {};
    return QString::fromStdString(found->is_string() ? found->get<std::string>() : found->dump());
}
