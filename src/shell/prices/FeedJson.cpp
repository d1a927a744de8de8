#include "shell/prices/FeedJson.h"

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

Decimal JsonSayiOku(const Json& object, const char* name, const QString& whose)
{
    const auto found = object.find(name);
    std::optional<Decimal> price;
    if (found != object.end() && found->is_number())
        price = Decimal::fromDouble(found->get<double>());
    // A comma makes a Turkish-written figure, which cannot be told apart from a point-written one: "4.100" may be 4,1
    // or 4100. Whatever it were read as, it might not be the figure that was meant.
    if (found != object.end() && found->is_string() && found->get<std::string>().find(',') == std::string::npos)
        price = Decimal::parse(QString::fromStdString(found->get<std::string>()));
    // Also a figure so small that it would be stored as 0.
    if (!price || *price <= Decimal())
        throw wrongShape(whose + u'.' + name);
    return *price;
}

QString JsonMetinOku(const Json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return {};
    return QString::fromStdString(found->is_string() ? found->get<std::string>() : found->dump());
}
