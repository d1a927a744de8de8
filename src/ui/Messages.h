#pragma once

#include <QString>

#include <functional>

class QWidget;

/// Message boxes. Their texts are always plain, so a name with "<" in it stays a name.
void warn(QWidget* owner, const QString& text, const QString& caption = "Uyarı");
void inform(QWidget* owner, const QString& text, const QString& caption = "Bilgi");
void showError(QWidget* owner, const QString& text, const QString& caption = "HATA");
/// The picture beside a question.
enum class Sign { Question, Warning, None };
/// True for "Evet".
bool ask(QWidget* owner, const QString& text, const QString& caption, Sign sign = Sign::Question);

/// Runs a command and shows what it throws: a Refusal as a warning, after which the editor that it names gets the
/// focus, and anything else as an error. True when nothing was thrown.
bool guarded(QWidget* owner, const std::function<void()>& command);

/// A short note in the middle of the screen. Showing it returns at once and leaves the focus where it is.
struct Notice {
    const char* text;
    int milliseconds;
    bool isWarning = false;

    void show() const;
};

namespace notices {
inline constexpr Notice Kaydedildi{"Kaydedildi...", 1000};
inline constexpr Notice Guncellendi{"Güncellendi...", 1000};
inline constexpr Notice Silindi{"Silindi...", 1000};
inline constexpr Notice Kaydedilmedi{"Dikkat Kaydedilmedi...", 2000, true};
inline constexpr Notice Silinmedi{"Dikkat Silinmedi...", 2000, true};
inline constexpr Notice InternetSayfaYenileme{"Sayfa Yenileniyor....", 2000};
} // namespace notices
