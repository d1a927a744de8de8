/*
 * Keeps an INI file as a list of text lines and edits it in place. The constructor loads the
 * lines, locate() finds a key or the end of its section for both reading and changing, and save()
 * writes the whole list back. Because only the affected line is touched, comments and unknown
 * entries survive.
 */
#include "platform/IniFile.h"

#include "platform/Error.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QSaveFile>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool sameName(QStringView a, QStringView b)
{
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path))
{
    QFile file(path_);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Ayar dosyası okunamadı: " + path_ + '\n' + file.errorString());
    // split() returns at least one element, so last() is valid even for an empty file. Dropping
    // the empty piece after the final line break keeps save() from adding a blank line each time.
    lines_ = QString::fromUtf8(file.readAll()).remove(u'\r').remove(QChar::ByteOrderMark).split(u'\n');
    if (lines_.last().isEmpty())
        lines_.removeLast();
}

IniFile IniFile::secret(QString path)
{
    IniFile file(std::move(path));
    file.secret_ = true;
    // Tightens a file that already exists; the flag set above makes save() do the same for the one
    // it writes.
    if (QFile::permissions(file.path_) & (QFile::ReadGroup | QFile::ReadOther))
        QFile::setPermissions(file.path_, ownerOnly);
    return file;
}

IniFile IniFile::settings()
{
    return secret(ProgramYolu() + "settings.ini");
}

IniFile IniFile::named(const QString& fileName)
{
    return IniFile(ProgramYolu() + "iniFile/" + fileName);
}

IniFile IniFile::namedSecret(const QString& fileName)
{
    return secret(ProgramYolu() + "iniFile/" + fileName);
}

bool IniFile::exists() const
{
    return QFile::exists(path_);
}

IniFile::Place IniFile::locate(const QString& section, const QString& key) const
{
    Place place;
    bool inside = false;
    for (qsizetype i = 0; i < lines_.size() && place.keyLine < 0; ++i) {
        const QStringView line = QStringView(lines_[i]).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']'))
            inside = sameName(line.sliced(1, line.size() - 2), section);
        if (!inside || line.isEmpty())
            continue;
        // Blank lines don't move the end, so a new key goes before the gap that separates
        // sections: for "[A]", "x=1", "", "[B]" the end of A is 2.
        place.sectionEnd = i + 1;
        if (const qsizetype equals = line.indexOf(u'='); equals > 0 && sameName(line.first(equals), key))
            place.keyLine = i;
    }
    return place;
}

QString IniFile::read(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype line = locate(section, key).keyLine;
    // Only the first `=` separates, so "k=a=b" reads as "a=b".
    return line < 0 ? fallback : lines_[line].section(u'=', 1).trimmed();
}

int IniFile::readInt(const QString& section, const QString& key, int fallback) const
{
    bool isNumber = false;
    // A missing key reads as empty text, which is no number and so gives the fallback too.
    const int value = read(section, key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

IniFile& IniFile::set(const QString& section, const QString& key, const QString& value)
{
    // A line break would let the value start a key of its own.
    const QString line = QString(key + u'=' + value).remove(u'\r').replace(u'\n', u' ');
    // An existing key is overwritten where it stands, a new one joins its section, and a missing
    // section is appended with it.
    const Place place = locate(section, key);
    if (place.keyLine >= 0)
        lines_[place.keyLine] = line;
    else if (place.sectionEnd >= 0)
        lines_.insert(place.sectionEnd, line);
    else
        lines_ << u'[' + section + u']' << line;
    return *this;
}

IniFile& IniFile::set(const QString& section, const QString& key, int value)
{
    return set(section, key, QString::number(value));
}

IniFile& IniFile::remove(const QString& section, const QString& key)
{
    if (const qsizetype line = locate(section, key).keyLine; line >= 0)
        lines_.removeAt(line);
    return *this;
}

void IniFile::save() const
{
    // The folder "iniFile" may come to hold a key that the shop puts there, so it is made for its owner alone.
    const QString iniFolder = ProgramYolu() + "iniFile";
    // Only a folder created here gets these permissions; an existing one keeps its own.
    if (path_.startsWith(iniFolder + u'/') && !QFileInfo::exists(iniFolder) && QDir().mkpath(iniFolder))
        QFile::setPermissions(iniFolder, ownerOnly | QFile::ExeOwner);
    QDir().mkpath(QFileInfo(path_).path());
    QSaveFile file(path_);
    const QByteArray content = (lines_.join("\r\n") + "\r\n").toUtf8();
    // The order matters: permissions are narrowed before any content is written, and commit() runs
    // only after every byte was accepted. If a step fails, the old file stays as it was.
    const bool saved = file.open(QIODevice::WriteOnly) && (!secret_ || file.setPermissions(ownerOnly)) &&
                       file.write(content) == content.size() && file.commit();
    if (!saved)
        throw Error("Ayar dosyası yazılamadı: " + path_ + '\n' + file.errorString());
}
