#pragma once

#include <QStringList>

/// A file in Windows INI syntax. Values are verbatim, names ignore case, and lines that are not ours are kept.
/// A missing file reads as empty; a file that cannot be read or written throws Error.
class IniFile {
public:
    explicit IniFile(QString path);

    /// "settings.ini" of the program folder. It holds the database password, so only its owner may read it.
    static IniFile settings();
    /// A file of the program folder's "iniFile" folder.
    static IniFile named(const QString& fileName);
    /// The same for a file that holds a secret, such as the Harem key of "OkuSeri.ini": like "settings.ini", it is
    /// made readable by its owner alone.
    static IniFile namedSecret(const QString& fileName);

    bool exists() const;
    QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
    int readInt(const QString& section, const QString& key, int fallback = 0) const;
    bool readBool(const QString& section, const QString& key) const { return readInt(section, key) != 0; }

    /// Changes are in memory until save().
    IniFile& set(const QString& section, const QString& key, const QString& value);
    IniFile& set(const QString& section, const QString& key, int value);
    IniFile& remove(const QString& section, const QString& key);
    /// Replaces the file in one step, so that it is never half written.
    void save() const;

private:
    static IniFile secret(QString path);

    struct Place {
        qsizetype keyLine = -1;
        qsizetype sectionEnd = -1;
    };
    Place locate(const QString& section, const QString& key) const;

    QString path_;
    QStringList lines_;
    bool secret_ = false;
};
