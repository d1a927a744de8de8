/*
 * Drives the login through the main window with typed keys and clicks, then checks messages,
 * focus, ini files and the state of the database. A typical test lays out the books, remembers a
 * station type, a database and a user in the ini files, and starts the main window. That order
 * matters because the login takes its starting state from those files. An answer of no is set up
 * before the key that raises the question, since the box is answered while that key is still being
 * handled. The upgrade tests add an event watch or a timer, because the windows they check are
 * gone when the start returns.
 */
#include "data/Upgrade.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/login/uGiris.h"
#include "shell/login/uGirisAyar.h"
#include "shell/uMain.h"
#include "shell/users/uKullaniciKayit.h"
#include "support/User.h"
#include "vouchers/Fis.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using testing::StartsWith;

namespace {

const QString noPassword = "Bu kullanıcının şifresi yok: tezgâhtaki herkes bu kullanıcı ile giriş yapabilir.\n"
                           "Şimdi bir şifre belirlemek ister misiniz?";

/// Sees every event of the program while it lives.
class EventWatch : public QObject {
public:
    // Installed on the application object, the filter sees an event before its receiver does.
    // QObject takes the filter off again when the watch is destroyed, so a local watch ends with
    // its test.
    explicit EventWatch(std::function<void(QObject*, QEvent*)> see) : see_(std::move(see))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        see_(watched, event);
        // False lets the event go on to its receiver, so watching does not hold anything back.
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> see_;
};

/// Copies the rows of `table` that are there now once more, under new IDs, with `key` moved by `offset`.
void copyRows(Transaction& tx, const QString& table, const QString& key, int offset)
{
    QStringList columns;
    QStringList values;
    // The columns come from Firebird's system tables, so the copy needs no list of its own. The
    // names are stored padded with blanks, hence the TRIM.
    for (const Record& field : tx.select({"SELECT TRIM(RDB$FIELD_NAME) AS F FROM RDB$RELATION_FIELDS WHERE "
                                          "RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION",
                                          {{"T", table}}})
                                   .records()) {
        const QString column = field["F"].toString();
        // With another key, ID is left out of the insert and the database has to supply it. It is
        // computed here just for the table whose own ID is the key.
        if (column == "ID" && key != "ID")
            continue;
        columns << column;
        // Zero stays zero instead of turning into the offset. With FISID as key and an offset of
        // 40, a row with 7 gets 47 and a row with 0 keeps 0.
        values << (column == key ? QString("IIF(%1 = 0, 0, %1 + %2)").arg(column).arg(offset) : column);
    }
    // The highest ID is read before the insert runs and bounds the source rows, so the statement
    // cannot copy rows that it has just added.
    tx.execute({QString("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE ID <= %4")
                    .arg(table, columns.join(", "), values.join(", "))
                    .arg(tx.scalar({"SELECT MAX(ID) FROM " + table}).toInt())});
}

/// Older books with as many vouchers as a shop writes in a few years: the vouchers, with their lines and payments,
/// copied under new IDs, doubling them `times` times. Settling them takes seconds.
void multiplyVouchers(Connection& db, int times)
{
    // Each pass copies what the pass before left, so 6 passes give 64 times the vouchers.
    for (int time = 0; time < times; ++time) {
        db.write([](Transaction& tx) {
            // Read once, before the vouchers are copied: afterwards the highest ID would be larger
            // and the lines and payments would move to wrong vouchers. With a highest ID of 40,
            // voucher 7 is copied as 47, and the copies of its lines go from FISID 7 to 47 as
            // well.
            const int offset = tx.scalar({"SELECT MAX(ID) FROM TBLFIS"}).toInt();
            copyRows(tx, "TBLFIS", "ID", offset);
            for (const char* table : {"TBLFISHRKT", "TBLFISTAHODM"})
                copyRows(tx, table, "FISID", offset);
        });
    }
}

struct Login : ProgramFolderTest {
    void start()
    {
        frmMain.start();
        user.settle();
    }

    // Leaves the ini files as an earlier login would have, so it has to run before start(). The
    // user is remembered by ID, the database by its name without the file extension.
    void remember(const QString& stationType, const QString& database, int userId)
    {
        IniFile::named("DatabaseBaglan.ini")
            .set("PcTipi", "Adi", stationType)
            .set("DatabaseAdi", "Adi", database)
            .save();
        IniFile::named("SonKullanici.ini").set("Kullanici", "Adi", userId).save();
    }

    // The order of these members matters: the spy needs a main window that already exists, and
    // destruction in reverse order lets the user outlive both.
    User user;
    TfrmMain frmMain;
    QSignalSpy ended{&frmMain, &TfrmMain::ended};
};

TEST_F(Login, TheFirstStartCreatesSeedsAndRemembersTheBooks)
{
    start();
    EXPECT_THAT(user.message().toStdString(), StartsWith("Henüz bir veritabanı oluşturulmamış."));
    auto* creator = shown<TfrmGirisAyar>();
    user.screenshot(creator, "new-database");
    // A name of digits alone is refused, while the name below keeps its digits because letters
    // come first.
    user.fill(creator, "txtDatabaseAdi", "2025\n\n");
    EXPECT_THAT(user.message().toStdString(), StartsWith("Geçersiz veritabanı adı!"));
    user.fill(creator, "txtDatabaseAdi", "çarşı i.2024\n\n");

    EXPECT_EQ(focusedName(), "txtKullanicilar");
    user.type("a\n");
    user.screenshot(shown<TfrmGiris>(), "login");
    // Set before the password is entered, because the question about the missing password comes up
    // during that very key press.
    user.answerNo();
    user.type("\n\n");
    EXPECT_EQ(user.message(), noPassword);
    // Declining to set a password does not hold up the login.
    EXPECT_TRUE(frmMain.isVisible());
    EXPECT_EQ(dm.login.AktifKullaniciAdi, "Admin");
    // The typed name is turned into a plain file name: "çarşı i.2024" becomes capitals without
    // Turkish letters, and the blank and the dot drop out, which gives CARSII2024.
    EXPECT_EQ(IniFile::named("DatabaseBaglan.ini").read("DatabaseAdi", "Adi"), "CARSII2024");
    EXPECT_EQ(IniFile::named("SonKullanici.ini").readInt("Kullanici", "Adi"), 1);
}

TEST_F(Login, TheEmptyDatabaseFieldOffersNewBooksUnderItsOwnCaption)
{
    start();
    user.messages();
    EXPECT_EQ(shown<TfrmGirisAyar>()->windowTitle(), "Giriş Ayar");
    shown<TfrmGirisAyar>()->close();
    user.settle();
    EXPECT_EQ(focusedName(), "txtDataBaseler");
    // Leaving the empty field and coming back to it is what opens the form a second time, now with
    // the other caption.
    user.press("Tab");
    user.press("Shift+Tab");
    auto* creator = shown<TfrmGirisAyar>();
    EXPECT_EQ(creator->windowTitle(), "GİRİŞ AYARLAMALARI");
    user.screenshot(creator, "new-database-from-field");
    user.fill(creator, "txtDatabaseAdi", "DUKKAN\n\n");
    EXPECT_EQ(focusedName(), "txtKullanicilar");
}

TEST_F(Login, NewBooksNeverReplaceOldOnesAndNeedTheTemplate)
{
    // The old file has a lower-case name and the new one is typed in capitals, so the clash is
    // found only if case is ignored. The template goes away after the copy, which makes the second
    // attempt fail for another reason.
    QFile::copy(ProgramYolu() + "ZOVO_SABLON.FDB", dataFolder() + "eski.fdb");
    QFile::remove(ProgramYolu() + "ZOVO_SABLON.FDB");
    auto* creator = new TfrmGirisAyar;
    creator->showModal(nullptr);
    user.fill(creator, "txtDatabaseAdi", "ESKI\n\n");
    EXPECT_THAT(user.message().toStdString(), StartsWith("Aynı isimde bir veritabanı zaten mevcut!"));
    user.fill(creator, "txtDatabaseAdi", "YENI\n\n");
    EXPECT_THAT(user.message().toStdString(), StartsWith("Database oluşturulamadı:"));
    // The failed attempt must leave no half-made file behind, and the old books stay.
    EXPECT_EQ(DosyaListele(dataFolder(), "*"), QStringList{"eski.fdb"});
}

TEST_F(Login, WithoutAPasswordItAsksForOneAtEveryLoginUntilThereIsOne)
{
    createBooks();
    remember("Server", "TEST", 1);
    // Logs in again within the same process: the main window is hidden first, so that its being
    // visible afterwards proves this login and not the one before. Returns the message, which is
    // empty if none came up.
    const auto logInWith = [&](const QString& password) {
        frmMain.hide();
        start();
        user.type(password + "\n");
        EXPECT_TRUE(frmMain.isVisible());
        return user.message();
    };
    // Holds for one question. The second login asks the same thing without a prepared no, gets the
    // default yes and therefore opens the user's form.
    user.answerNo();
    EXPECT_EQ(logInWith(""), noPassword);
    EXPECT_EQ(user.lastIcon(), QMessageBox::Warning);
    EXPECT_FALSE(findShown<TfrmKullaniciKayit>());

    EXPECT_EQ(logInWith(""), noPassword);
    auto* form = shown<TfrmKullaniciKayit>();
    EXPECT_EQ(focusedName(), "txtSifre");
    user.screenshot(form, "first-password");
    // The password and its repetition, with Enter moving from one field to the next.
    user.type("gizli\ngizli");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Güncellendi...");
    form->close();
    EXPECT_EQ(logInWith("gizli"), "");

    // The hidden reset empties the users, and the seed brings Admin back without a password.
    child<QPushButton>(&frmMain, "btnDatabaseSifirla")->click();
    user.messages();
    EXPECT_EQ(user.notice(), "Silindi...");
    user.answerNo();
    EXPECT_EQ(logInWith(""), noPassword);
}

TEST_F(Login, AWrongPasswordGrantsNothing)
{
    createBooks();
    remember("Server", "TEST", 1);
    start();
    EXPECT_EQ(focusedName(), "txtSifre");
    user.type("yanlış\n");
    // The first question was answered with yes by default, so the login stays open and a second
    // attempt follows.
    EXPECT_EQ(ended.count(), 0);
    user.answerNo();
    user.type("\n");
    // Both attempts raise the same question; the prepared no to the second one ends the program.
    EXPECT_EQ(user.messages(), QStringList(2, "Kullanıcı Adı veya Şifresi hatalı! Tekrar denemek ister misiniz?"));
    EXPECT_EQ(user.lastIcon(), QMessageBox::Warning);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(frmMain.isVisible());
    EXPECT_FALSE(dm.login.YetkiOku);
}

TEST_F(Login, TheCloseBoxEndsTheProgramEvenWithTheRightPassword)
{
    createBooks();
    remember("", "TEST", 1);
    start();
    // Admin has no password in fresh books, so the empty field already holds the right one.
    // Closing the window must still not count as logging in.
    shown<TfrmGiris>()->close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(frmMain.isVisible());
}

TEST_F(Login, DamagedBooksAreReportedAndNobodyGetsIn)
{
    createBooks();
    // Cuts the file down to 5000 bytes: it still exists and can be chosen, but it can no longer be
    // opened as a database.
    QFile::resize(dataFolder() + booksFile, 5000);
    remember("", "TEST", 1);
    start();
    EXPECT_THAT(user.message().toStdString(), StartsWith("Bağlantı Hatası !!!"));
    // Without a connection no user can be listed, so the button stops at the missing choice of a
    // user.
    user.click(shown<TfrmGiris>(), "btnGiris");
    EXPECT_EQ(user.message(), "KULLANICI SEÇİMİ, Bir kullanıcı seçiniz.");
}

TEST_F(Login, AStoppedServerIsReportedWithWhatToDo)
{
    createBooks();
    // Started and stopped again, so that the login addresses a server that has gone away.
    startServer();
    stopServer();
    remember("Server", "TEST", 1);
    start();
    const QStringList lines = user.message().split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Bağlantı Hatası !!!");
    EXPECT_EQ(lines[1], "Veritabanı sunucusuna ulaşılamıyor. Veritabanının bulunduğu bilgisayarda sunucuyu "
                        "./server.sh ile başlatınız.");
    // What the database server said follows below, for whoever looks after the machine.
    EXPECT_EQ(lines[2], "");
    EXPECT_THAT(lines[3].toStdString(), testing::HasSubstr("network request"));
    user.screenshot(shown<TfrmGiris>(), "login-without-server");
}

TEST_F(Login, ATerminalLogsInOverTcp)
{
    createBooks();
    startServer();
    remember("Terminal", "", 1);
    start();
    user.answerNo();
    // Enter confirms the host, the database, the user and the empty password in turn.
    user.type("127.0.0.1\nTEST.FDB\n\n\n");
    EXPECT_EQ(user.message(), noPassword);
    EXPECT_TRUE(frmMain.isVisible());
    EXPECT_EQ(dm.db.settings().host, "127.0.0.1");

    frmMain.hide();
    start();
    // The host and the database were remembered by the first login, so the second one goes
    // straight to the password.
    EXPECT_EQ(focusedName(), "txtSifre");
}

TEST_F(Login, OlderBooksShowTheirUpgradeAndThenOnceWhatWasLeftToDecide)
{
    restoreBooks("older-books.fbk.xz");
    remember("", "TEST", 1);
    // The progress window comes and goes within the login.
    QStringList seen;
    // The watch has to exist before start(), which returns when the progress window is already
    // gone. Each Show adds an entry, so the single expected entry also proves that the window came
    // up once.
    EventWatch watch([&](QObject* object, QEvent* event) {
        if (auto* window = qobject_cast<QProgressDialog*>(object); window && event->type() == QEvent::Show) {
            seen << window->windowTitle() + ": " + window->labelText();
            user.screenshot(window, "upgrade");
        }
    });
    start();
    EXPECT_EQ(seen, QStringList("VERİTABANI YÜKSELTME: Veritabanı programın bu sürümüne yükseltiliyor, lütfen "
                                "bekleyiniz..."));
    const QString list = user.message();
    EXPECT_THAT(list.toStdString(), StartsWith("Veritabanı yükseltildi. Aşağıdaki "));
    EXPECT_EQ(user.lastIcon(), QMessageBox::Information);
    EXPECT_EQ(focusedName(), "txtSifre");

    shown<TfrmGiris>()->close();
    // Closing the connection makes the second start open the books anew. They are upgraded by now,
    // so neither the upgrade nor the list may show up again.
    dm.db.close();
    start();
    EXPECT_EQ(user.messages(), QStringList());
    EXPECT_EQ(focusedName(), "txtSifre");
}

TEST_F(Login, TheListOfWhatWasLeftToDecideIsWholeOnTheSmallScreen)
{
    restoreBooks("older-books.fbk.xz");
    remember("", "TEST", 1);
    QScreen* small = screenOfSize({1024, 768});
    QStringList outOfSightThere;
    QScreen* boxScreen = nullptr;
    EventWatch watch([&](QObject* object, QEvent* event) {
        if (event->type() != QEvent::Show)
            return;
        // Centres the login on the small screen by moving its top left corner to the middle of the
        // screen less half its own size. The message box is expected to follow it there.
        if (auto* login = qobject_cast<TfrmGiris*>(object))
            login->move(small->availableGeometry().center() - login->rect().center());
        // Looked at once it has its size and place, before it is answered.
        if (auto* box = qobject_cast<QMessageBox*>(object)) {
            // The delay of 0 ms runs this after the Show event has been dealt with. With the box
            // as context, the call is dropped if the box is destroyed first; the box is captured
            // by value because the variable ends with this block.
            QTimer::singleShot(0, box, [&, box] {
                boxScreen = QGuiApplication::screenAt(box->frameGeometry().center());
                outOfSightThere = outOfSight(box);
            });
        }
    });
    start();
    EXPECT_THAT(user.message().toStdString(), StartsWith("Veritabanı yükseltildi. Aşağıdaki 16 fişin "));
    EXPECT_EQ(boxScreen, small);
    EXPECT_THAT(outOfSightThere, testing::IsEmpty());
    EXPECT_EQ(focusedName(), "txtSifre");
}

TEST_F(Login, TheWindowOfALongUpgradeStaysAliveAndItsBarMovesWithinTheSteps)
{
    restoreBooks("older-books.fbk.xz");
    dm.connectTo(booksFile);
    // Six doublings make 64 times the vouchers, which keeps the upgrade busy long enough to be
    // measured.
    multiplyVouchers(dm.db, 6);
    dm.db.close();
    remember("", "TEST", 1);

    // Looks at the window as often as the event loop lets it.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0;
    qint64 longestPause = 0;
    // The time at which the bar first showed each value.
    std::map<int, qint64> shown;
    int maximum = 0;
    bool triedToClose = false;
    // Nothing takes the window away before the upgrade has ended.
    int hiddenEarly = 0;
    EventWatch watch([&](QObject* object, QEvent* event) {
        // A window hidden at its full value has finished; below that value, something took it away
        // too soon.
        if (auto* window = qobject_cast<QProgressDialog*>(object); window && event->type() == QEvent::Hide)
            hiddenEarly += window->value() < window->maximum();
    });
    QTimer look;
    look.setInterval(50);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (auto* window = findShown<QProgressDialog>()) {
            // Counted from the second look at the window on, so the time before it appears does
            // not pass for a pause.
            if (!shown.empty())
                longestPause = std::max(longestPause, now - lastTurn);
            maximum = window->maximum();
            // try_emplace keeps the time already stored, so a value that is seen again does not
            // move its first appearance.
            shown.try_emplace(window->value(), now);
            // exchange returns the old value and sets the flag, so Escape and the close box are
            // tried exactly once. Neither may hide the window, which hiddenEarly checks.
            if (!std::exchange(triedToClose, true)) {
                QTest::keyClick(window, Qt::Key_Escape);
                window->close();
            }
        }
        lastTurn = now;
    });
    look.start();
    start();
    look.stop();
    const qint64 took = clock.elapsed();
    ASSERT_TRUE(triedToClose);
    EXPECT_EQ(hiddenEarly, 0);
    EXPECT_THAT(user.message().toStdString(), StartsWith("Veritabanı yükseltildi. "));
    EXPECT_EQ(focusedName(), "txtSifre");

    EXPECT_LT(longestPause, 500) << "the login took " << took << " ms";
    // The bar counts each step in equal parts; it shows more than the ends of the steps, and it moves within every
    // step that takes well over a second: a short step that a busy machine slows down does not count.
    ASSERT_GT(maximum, layoutVersion());
    // With a maximum of 300 and layout version 3, a step has 100 parts, and the value 250 falls
    // into step 2, counted from 0.
    const int partsOfStep = maximum / layoutVersion();
    std::map<int, std::vector<qint64>> steps;
    for (const auto& [value, at] : shown)
        steps[value / partsOfStep].push_back(at);
    // More values than steps means that at least one step showed the bar at two positions.
    EXPECT_GT(shown.size(), steps.size());
    // The last group is left out, because no later one marks its end.
    for (auto step = steps.begin(); step != steps.end() && std::next(step) != steps.end(); ++step) {
        const qint64 length = std::next(step)->second.front() - step->second.front();
        EXPECT_TRUE(length <= 2000 || step->second.size() > 1)
            << "step " << step->first + 1 << " took " << length << " ms with a bar that stood still";
    }
}

TEST_F(Login, BooksOfANewerVersionAreRefusedWithWhatToDo)
{
    createBooks();
    dm.connectTo(booksFile);
    ConnectionSettings newer = dm.db.settings();
    // The connection states the higher layout version for itself too, so it acts as the newer
    // program while it raises the stored number.
    newer.session = {{layoutVariable, QString::number(layoutVersion() + 1)}};
    dm.db.open(newer);
    dm.db.write([](Transaction& tx) { tx.execute({"UPDATE TBLSURUM SET SURUM = :N", {{"N", layoutVersion() + 1}}}); });
    dm.db.close();
    remember("", "TEST", 1);
    start();
    EXPECT_EQ(user.message(), QString("Bu veritabanı programın daha yeni bir sürümüyle açılmıştır (veritabanı sürümü "
                                      "%1, programınki %2). Programı güncelleyiniz.")
                                  .arg(layoutVersion() + 1)
                                  .arg(layoutVersion()));
    EXPECT_EQ(user.lastIcon(), QMessageBox::Warning);
    // The refusal must not leave the books open behind the login.
    EXPECT_FALSE(dm.db.isOpen());
}

TEST_F(Login, ATerminalThatMayNotChangeOlderBooksIsToldToOpenThemOnTheServerFirst)
{
    createBooks();
    startServer();
    dm.connectTo(booksFile, "127.0.0.1");
    dm.db.write([](Transaction& tx) {
        // This user may read and write the tables and draw from the generators, but GRANT ALL on a
        // table gives no right to alter it, which an upgrade needs.
        tx.execute({"CREATE OR ALTER USER KASIYER PASSWORD 'kasa1'"});
        for (const Record& table :
             tx.select({"SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"}).records())
            tx.execute({"GRANT ALL ON " + table["T"].toString() + " TO USER KASIYER"});
        for (const Record& generator :
             tx.select({"SELECT TRIM(RDB$GENERATOR_NAME) AS G FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0"})
                 .records())
            tx.execute({"GRANT USAGE ON GENERATOR " + generator["G"].toString() + " TO USER KASIYER"});
        // Books that the version before this one wrote: no guard against older programs on their tables either.
        for (const Record& guard :
             tx.select({"SELECT TRIM(RDB$TRIGGER_NAME) AS G FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH "
                        "'ESKISURUM_'"})
                 .records())
            tx.execute({"DROP TRIGGER " + guard["G"].toString()});
        tx.execute({"UPDATE TBLSURUM SET SURUM = 0"});
    });
    dm.db.close();
    // Kept before the login puts KASIYER in its place, because the upgrade further down needs the
    // rights of the first user.
    const ConnectionSettings server = dm.db.settings();
    IniFile::settings().set("Database", "User", "KASIYER").set("Database", "Password", "kasa1").save();
    // The Firebird client falls back on this variable for a password. Without it, the login
    // depends on what the settings file holds.
    qunsetenv("ISC_PASSWORD");
    remember("Terminal", "TEST", 1);
    start();
    user.type("127.0.0.1\n");
    EXPECT_THAT(user.message().toStdString(), StartsWith("Bu veritabanını programın önceki bir sürümü yazmıştır"));
    EXPECT_EQ(user.lastIcon(), QMessageBox::Warning);

    // Once the server's station has opened them, the terminal works in them.
    ConnectionSettings holder = server;
    holder.session = {{layoutVariable, QString::number(layoutVersion())}};
    Connection db;
    db.open(holder);
    upgradeBooks(db, {settleEveryFis});
    db.close();
    // The login is still open after the refusal, so another Enter tries the same books again.
    user.type("\n");
    EXPECT_EQ(user.messages(), QStringList());
    EXPECT_EQ(dm.db.settings().user, "KASIYER");
    // The insert shows that the terminal can write as well as log in.
    EXPECT_NO_THROW(dm.db.write([](Transaction& tx) { tx.insert("TBLNOTLAR", {{"BASNOTU", "kasa"}}); }));
}

} // namespace
