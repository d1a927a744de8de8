#pragma once

#include "platform/Error.h"

/// A rule of the shop says no. Unlike other errors it is shown as a plain warning, without the failure notice.
class Refusal : public Error {
public:
    explicit Refusal(const QString& text, QString caption = "Uyarı") : Error(text), caption(std::move(caption)) {}

    /// Names the editor that gets the focus after the warning.
    Refusal at(const QString& editorName) const
    {
        Refusal located = *this;
        located.editor = editorName;
        return located;
    }

    QString caption;
    QString editor;
};

/// Fails a command whose document is no longer what its window loaded.
template <typename Rows>
void requireUnchanged(const Rows& loaded, const Rows& stored)
{
    if (!(loaded == stored))
        throw Error("Kayıt, bu pencere açıldıktan sonra başka bir pencerede ya da bilgisayarda değiştirilmiş veya "
                    "silinmiş. Pencereyi kapatıp kaydı yeniden açınız.");
}
