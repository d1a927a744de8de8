/*
 * Lets tests check reports through the PDF files they produce. installLayouts() must run first: it
 * copies the layouts into the program folder and sends the printer's output to a file there. A
 * test then takes the PDF of the preview or the printer and has its text or barcode read by
 * command-line programs.
 */
#include "support/Reports.h"

#include "platform/ProgramFolder.h"
#include "report/Output.h"
#include "report/Preview.h"
#include "support/Paths.h"
#include "support/User.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString printerFile()
{
    return ProgramYolu() + "printer.pdf";
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000))
        throw Error(program + ": " + process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

void keepCopy(const QString& path)
{
    // Counts on through the whole run, so several PDFs of one test get different names.
    static int copies = 0;
    if (const QString folder = qEnvironmentVariable("ZIRKANO_SCREENSHOTS"); !folder.isEmpty()) {
        const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
        const QString copy = QString("%1/%2-%3.pdf").arg(folder, test).arg(++copies);
        // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
}

} // namespace

void installLayouts()
{
    const QString folder = ProgramYolu() + "raporlar/";
    QDir().mkpath(folder);
    for (const QFileInfo& layout : QDir(sourceFolder() + "layouts").entryInfoList({"*.fr3"}))
        QFile::copy(layout.filePath(), folder + layout.fileName());
    report::redirectPrinter(printerFile());
}

QString previewPdf()
{
    auto* preview = shown<report::Preview>();
    const QString path = ProgramYolu() + "preview.pdf";
    report::exportPdf(preview->document(), path);
    preview->close();
    return path;
}

QString printedPdf()
{
    if (!QFile::exists(printerFile()))
        throw Error("Nothing was printed");
    return printerFile();
}

QString pdfText(const QString& path)
{
    keepCopy(path);
    QString text = outputOf("pdftotext", {"-layout", path, "-"});
    // Evens out the layout: "a   b \n\n  c" first becomes "a   b\nc" and then "a b\nc".
    return text.replace(QRegularExpression(" *\n[ \n]*"), "\n").replace(QRegularExpression(" +"), " ");
}

QString scanBarcode(const QString& pdfPath)
{
    const QString picture = ProgramYolu() + "label";
    // With -singlefile no page number is added to the name, so the picture is found as label.pbm.
    outputOf("pdftoppm", {"-r", "203", "-mono", "-singlefile", pdfPath, picture});
    return outputOf("zbarimg", {"--quiet", "--raw", picture + ".pbm"}).trimmed();
}
