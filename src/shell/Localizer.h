#pragma once

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QTranslator>

/// The optional file "iniFile/Localizer.ini", which rewords Qt's own buttons and dialogs. Its section "1" maps their
/// English texts to the shop's: `&Yes=&Tamam`.
class Localizer : public QTranslator {
public:
    static void install(QObject* owner)
    {
        if (IniFile file = IniFile::named("Localizer.ini"); file.exists())
            QCoreApplication::installTranslator(new Localizer(owner, std::move(file)));
    }

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* english, const char*, int) const override
    {
        return file_.read("1", english);
    }

private:
    Localizer(QObject* owner, IniFile file) : QTranslator(owner), file_(std::move(file)) {}

    IniFile file_;
};
