// SPDX-License-Identifier: GPL-3.0-or-later
// What only a server has: logins with rights of their own, a server that can go away, and the
// copy of a school's SQLite file onto it.
#include "app/sharedstate.h"
#include "database/databasecopy.h"
#include "database/postgresqlerror.h"
#include "database/schooldatabase.h"
#include "database/teacherdatabase.h"
#include "results/reportencoder.h"
#include "results/summarywindow.h"
#include "schoolanswers.h"
#include "support/modaldriver.h"
#include "support/sequencesource.h"
#include "support/sqlscript.h"
#include "support/testserver.h"

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class SchoolServerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pupilLoginCannotRewriteResults();
    void unreachableServerIsNamedWithoutPassword();
    void serverGoneBeforeSummaryOffersTheReport();
    void sqliteFileCopiedToServer();
    void olderServerIsUpgradedByTheAdministrator();
    void onePupilCannotLockOutOrPoisonTheSchool();
    void pupilsSignInWithACertificateNobodyCanChange();

private:
    QString database_;
};

namespace {

const QLocale czech(QLocale::Czech, QLocale::Czechia);

QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DatabaseError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A run of Novák in 3A that has just ended, as the pupil's program stores it.
SchoolRun novaksRun(int right = 1, int wrong = 0)
{
    SchoolRun run;
    run.surname = QStringLiteral("Novák");
    run.className = QStringLiteral("3A");
    run.start = QTime::currentTime().addSecs(-600);
    run.correct = right;
    run.wrong = wrong;
    run.answers = answersFor(right, wrong);
    return run;
}

qlonglong count(const QString &database, const QString &table)
{
    QProcess process;
    process.start(QStringLiteral("psql"),
                  {QStringLiteral("-X"), QStringLiteral("-tA"), QStringLiteral("-h"),
                   testserver::socketDirectory(), QStringLiteral("-p"), testserver::port(),
                   QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), database,
                   QStringLiteral("-c"), QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)});
    process.waitForFinished(30000);
    bool ok = false;
    const qlonglong rows = process.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? rows : -1;
}

} // namespace

void SchoolServerTest::init()
{
    QString error;
    database_ = testserver::createDatabase(error);
    QVERIFY2(!database_.isEmpty(), qPrintable(error));
    QVERIFY(testserver::psql(database_,
                             QStringLiteral(R"(INSERT INTO "Zaci" ("Prijmeni", "Trida") VALUES )"
                                            R"(('Novák', '3A'); INSERT INTO "Prehled " )"
                                            R"(("Prijmeni", "Spravne", "Chybne") VALUES )"
                                            R"(('Novák', 4, 1), ('Kos', 9, 9))"))
                .isEmpty());
}

void SchoolServerTest::pupilLoginCannotRewriteResults()
{
    const DatabaseLocation pupil = testserver::location(database_, QStringLiteral("zak"));
    // What the pupil's program needs works...
    const RunTotals totals =
        SchoolDatabase(pupil.path).recordRunResult(novaksRun(), QDateTime::currentDateTime());
    QCOMPARE(totals.totalCorrect, 5);

    // ...and nothing else: the server refuses a pupil's login every other use of the results.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("zak"));
        db.setConnectOptions(
            QStringLiteral("host=%1;port=%2;dbname=%3;user=zak")
                .arg(testserver::socketDirectory(), testserver::port(), database_));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        for (const QString &sql :
             {QStringLiteral(R"(UPDATE "Prehled " SET "Spravne" = 1000)"),
              QStringLiteral(R"(DELETE FROM "Prehled ")"),
              QStringLiteral(R"(SELECT * FROM "Prehled ")"),
              QStringLiteral(R"(SELECT * FROM "Zpravy")"),
              QStringLiteral(R"(SELECT * FROM "Odpovedi")"),
              QStringLiteral(R"(DELETE FROM "Odpovedi")"),
              QStringLiteral(R"(SELECT * FROM "SouhrnOdpovediTrid")"),
              QStringLiteral(R"(UPDATE "SouhrnOdpovediZaku" SET "Pocet" = 0)"),
              QStringLiteral(R"(SELECT * FROM "SouhrnOdpovediTridNove")"),
              QStringLiteral(R"(DELETE FROM "SouhrnOdpovediZakuNove")"),
              QStringLiteral(R"(SELECT * FROM "SouhrnOdpovediZakuVse")"),
              QStringLiteral(R"(SELECT "tesilka_slouceni_odpovedi"())"),
              QStringLiteral(R"(INSERT INTO "Odpovedi" ("Klic", "Poradi", "Velicina", )"
                             R"("HodnotaA", "PredponaA", "HodnotaB", "PredponaB", "Odpoved", )"
                             R"("PredponaOdpovedi", "Spravne", "Chyba", "Sekundy", "Prijmeni") )"
                             R"(VALUES ('k', 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 'Novák'))"),
              QStringLiteral(R"(INSERT INTO "Zaci" ("Prijmeni", "Trida") VALUES ('X', 'Y'))"),
              // the checked function is the only door
              QStringLiteral(R"(INSERT INTO "Prehled " ("Prijmeni", "Trida") VALUES ('Novák', )"
                             R"('3A'))")}) {
            QSqlQuery query(db);
            QVERIFY2(!query.exec(sql), qPrintable(sql));
            QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("42501"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("zak"));
    QCOMPARE(count(database_, QStringLiteral("Prehled ")), 3);

    // The teacher's program tells a pupil's login what it lacks.
    const QString message = failureOf([&] { (void)TeacherDatabase::open(pupil); });
    QVERIFY2(message.contains(QStringLiteral("práva učitele")), qPrintable(message));
}

void SchoolServerTest::unreachableServerIsNamedWithoutPassword()
{
    const QString location =
        QStringLiteral("postgresql://zak:tajneheslo@/%1?host=/nonexistent/socket").arg(database_);
    const QString message = failureOf([&] { (void)SchoolDatabase(location).loadPupilList(); });
    QVERIFY2(message.contains(QStringLiteral("server neodpovídá")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("postgresql://zak@/")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("tajneheslo")), qPrintable(message));
    // A login the server does not know.
    const QString stranger = failureOf([&] {
        (void)SchoolDatabase(testserver::location(database_, QStringLiteral("nikdo")).path)
            .loadPupilList();
    });
    QVERIFY2(stranger.contains(QStringLiteral("server odmítl přihlášení")), qPrintable(stranger));
}

void SchoolServerTest::serverGoneBeforeSummaryOffersTheReport()
{
    // The pupil's machine reaches the server through a socket that vanishes after sign-in.
    const QTemporaryDir route(QStringLiteral("/tmp/tsk-XXXXXX"));
    QVERIFY(route.isValid());
    const QString socket = route.filePath(QStringLiteral(".s.PGSQL.5432"));
    QVERIFY(QFile::link(
        testserver::socketDirectory() + QStringLiteral("/.s.PGSQL.") + testserver::port(), socket));
    const QString location =
        QStringLiteral("postgresql:///%1?host=%2&user=zak").arg(database_, route.path());
    const auto endPupilSessions = [&] {
        QVERIFY(
            testserver::psql(database_, QStringLiteral("SELECT pg_terminate_backend(pid) "
                                                       "FROM pg_stat_activity WHERE usename = "
                                                       "'zak' AND datname = current_database()"))
                .isEmpty());
    };
    // The session kept from sign-in was ended meanwhile (as any pupil may do to another's):
    // the run is stored on a new one.
    QCOMPARE(SchoolDatabase(location).loadPupilList().pupils.size(), 1);
    endPupilSessions();
    QCOMPARE(SchoolDatabase(location)
                 .recordRunResult(novaksRun(), QDateTime::currentDateTime())
                 .totalCorrect,
             5);

    QCOMPARE(SchoolDatabase(location).loadPupilList().pupils.size(), 1);
    QVERIFY(QFile::remove(socket));
    endPupilSessions();

    SharedState state;
    state.pupilSurname = QStringLiteral("Novák");
    state.pupilClass = QStringLiteral("3A");
    state.runStart = QTime(8, 0);
    state.correctCount = 2;
    state.wrongCount = 1;
    SequenceSource random;
    ReportEncoder encoder(random);
    QString message;
    ModalDriver driver;
    driver.then("databaseFailed", [&](QWidget *w) {
        message = qobject_cast<QMessageBox *>(w)->informativeText();
        clickButton(w, QStringLiteral("useReport"));
    });
    driver.start();
    SummaryWindow summary(state, encoder, location, czech);
    QVERIFY(driver.finished());
    QVERIFY2(message.contains(QStringLiteral("server neodpovídá")), qPrintable(message));
    QVERIFY(summary.offersTeacherReport());
    QVERIFY(!encoder.reportBlockText().isEmpty());
    QCOMPARE(count(database_, QStringLiteral("Prehled ")), 3);
}

void SchoolServerTest::sqliteFileCopiedToServer()
{
    QVERIFY(testserver::psql(database_, QStringLiteral(R"(DELETE FROM "Zaci"; )"
                                                       R"(DELETE FROM "Prehled ")"))
                .isEmpty());
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("skola.db"));
    {
        const ScratchConnection db(file, QStringLiteral("source"));
        QVERIFY(runSqlFile(db.db(), QStringLiteral(TESILKA_DATABASE_SOURCE_DIR "/schema.sql"))
                    .isEmpty());
        QVERIFY(db.run(
            QStringLiteral(R"(INSERT INTO "Zaci" VALUES ('Šťastná', '3.A'), ('Žák', '3.A'); )")));
        QVERIFY(db.run(QStringLiteral(R"(INSERT INTO "Prehled " VALUES ('Šťastná', '3.A', 7, 2, )"
                                      R"('08:15:30', '08:40:00', '2025-11-03', 'jan', 1, 'k1'))")));
        // More answers than one statement of the copy takes.
        QVERIFY(db.run(QStringLiteral(
            R"(INSERT INTO "Odpovedi" WITH RECURSIVE "n"("i") AS (SELECT 1 UNION ALL SELECT )"
            R"("i" + 1 FROM "n" WHERE "i" < 1203) SELECT 'k1', "i", "i" % 3, 1.5, 0, 2.25, -1, )"
            R"("i" * 0.001, -1, "i" % 2, 0, "i" / 8.0, 'Šťastná', '3.A', '2025-11-03' FROM "n")")));
        QVERIFY(db.run(QStringLiteral(
            R"(INSERT INTO "Zpravy" ("Student", "Trida", "Od", "Do", "Odpovedi", "Spravne", )"
            R"("Chybne", "Text", "Blok", "Puvodni", "Vlozeno", "ZakPrijmeni", "ZakTrida", )"
            R"("Prirazeno") VALUES ('Jiří Čech', '4.B', '2025-11-04 10:00', NULL, 5, 4, 1, )"
            R"('Student: Jiří Čech', 'AA BB', '> AA BB', '2025-11-05 07:00:00', 'Žák', '3.A', 1))")));
    }
    const auto teacher =
        TeacherDatabase::open(testserver::location(database_, QStringLiteral("ucitel")));
    const CopyResult copied = copySchoolDatabase(file, *teacher);
    QCOMPARE(copied.pupils, 2);
    QCOMPARE(copied.runs, 1);
    QCOMPARE(copied.reports, 1);

    QSqlQuery check(teacher->connection());
    QVERIFY(check.exec(QStringLiteral(
        R"(SELECT "Prijmeni", "Spravne", "Datum", "Prihlasenjako" FROM "Prehled ")")));
    QVERIFY(check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("Šťastná"));
    QCOMPARE(check.value(1).toInt(), 7);
    QCOMPARE(check.value(2).toString(), QStringLiteral("2025-11-03"));
    QCOMPARE(check.value(3).toString(), QStringLiteral("jan"));
    QVERIFY(check.exec(QStringLiteral(R"(SELECT "Student", "Do", "Puvodni", "ZakPrijmeni", )"
                                      R"("Prirazeno" FROM "Zpravy")")));
    QVERIFY(check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("Jiří Čech"));
    QVERIFY(check.value(1).isNull());
    QCOMPARE(check.value(2).toString(), QStringLiteral("> AA BB"));
    QCOMPARE(check.value(3).toString(), QStringLiteral("Žák")); // the teacher's choice goes along
    QCOMPARE(check.value(4).toInt(), 1);
    QCOMPARE(teacher->pupils().constFirst().surname, QStringLiteral("Šťastná"));
    QVERIFY(check.exec(QStringLiteral(R"(SELECT p."Klic", COUNT(*), SUM(o."Odpoved"), )"
                                      R"(SUM(o."Sekundy"), MAX(o."Poradi") FROM "Odpovedi" AS o )"
                                      R"(JOIN "Prehled " AS p ON p."Klic" = o."Klic" )"
                                      R"(GROUP BY p."Klic")")));
    QVERIFY(check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("k1"));
    QCOMPARE(check.value(1).toInt(), 1203);
    QCOMPARE(check.value(2).toDouble(), 1203 * 1204 / 2 * 0.001);
    QCOMPARE(check.value(3).toDouble(), 1203 * 1204 / 2 / 8.0);
    QCOMPARE(check.value(4).toInt(), 1203);

    // A second copy would double the history: refused, and the server keeps what it has.
    const QString again = failureOf([&] { (void)copySchoolDatabase(file, *teacher); });
    QVERIFY2(again.contains(QStringLiteral("už jsou žáci")), qPrintable(again));
    QCOMPARE(count(database_, QStringLiteral("Zaci")), 2);

    // A file from before answers were kept is copied without them.
    {
        const ScratchConnection db(file, QStringLiteral("source"));
        QVERIFY(db.run(QStringLiteral(R"(DROP TABLE "Odpovedi")")));
        QVERIFY(db.run(QStringLiteral(R"(ALTER TABLE "Prehled " DROP COLUMN "Klic")")));
    }
    QString error;
    const QString older = testserver::createDatabase(error);
    QVERIFY2(!older.isEmpty(), qPrintable(error));
    const CopyResult olderCopy = copySchoolDatabase(
        file, *TeacherDatabase::open(testserver::location(older, QStringLiteral("ucitel"))));
    QCOMPARE(olderCopy.runs, 1);
    QCOMPARE(count(older, QStringLiteral("Odpovedi")), 0);
}

void SchoolServerTest::olderServerIsUpgradedByTheAdministrator()
{
    // A server set up before reports belonged to pupils: the teacher may not alter its tables.
    // Nor answers were kept.
    QVERIFY(testserver::psql(database_, QStringLiteral(R"(DROP INDEX "ZpravyZak"; )"
                                                       R"(ALTER TABLE "Zpravy" DROP COLUMN )"
                                                       R"("ZakPrijmeni", DROP COLUMN "ZakTrida", )"
                                                       R"(DROP COLUMN "Prirazeno"; )"
                                                       R"(DROP FUNCTION "tesilka_zapis"(text, )"
                                                       R"(text, integer, integer, text, text, )"
                                                       R"(text, text, integer, jsonb); )"
                                                       R"(DROP TABLE "Odpovedi"; ALTER TABLE )"
                                                       R"("Prehled " DROP COLUMN "Klic")"))
                .isEmpty());
    const DatabaseLocation teacher = testserver::location(database_, QStringLiteral("ucitel"));
    const DatabaseLocation pupil = testserver::location(database_, QStringLiteral("zak"));
    const QString refused = failureOf([&] { (void)TeacherDatabase::open(teacher); });
    QVERIFY2(refused.contains(QStringLiteral("schema-postgresql.sql")), qPrintable(refused));
    // The pupils practise in e-mail mode until then.
    const QString signIn = failureOf([&] { (void)SchoolDatabase(pupil.path).loadPupilList(); });
    QVERIFY2(signIn.contains(QStringLiteral("schema-postgresql.sql")), qPrintable(signIn));
    for (int run = 0; run < 2; ++run) { // the script may run twice
        QCOMPARE(testserver::psql(
                     database_,
                     QStringLiteral(TESILKA_DATABASE_SOURCE_DIR "/schema-postgresql.sql"), true),
                 QString());
    }
    QCOMPARE(failureOf([&] { (void)TeacherDatabase::open(teacher); }), QString());
    QCOMPARE(SchoolDatabase(pupil.path)
                 .recordRunResult(novaksRun(2, 1), QDateTime::currentDateTime())
                 .totalCorrect,
             6);
    QCOMPARE(count(database_, QStringLiteral("Odpovedi")), 3);
}

void SchoolServerTest::onePupilCannotLockOutOrPoisonTheSchool()
{
    // A login of its own: the other suites share "zak" and run meanwhile.
    QVERIFY(testserver::psql(database_,
                             QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles "
                                            "WHERE rolname = 'zak_zly') THEN CREATE ROLE zak_zly "
                                            "LOGIN IN ROLE tesilka_zak; END IF; END $$; "
                                            "ALTER ROLE zak_zly RESET ALL; "
                                            "ALTER ROLE zak_zly CONNECTION LIMIT -1"))
                .isEmpty());
    const DatabaseLocation pupil = testserver::location(database_, QStringLiteral("zak_zly"));
    const SchoolDatabase school(pupil.path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("zly"));
    db.setConnectOptions(QStringLiteral("host=%1;port=%2;dbname=%3;user=zak_zly")
                             .arg(testserver::socketDirectory(), testserver::port(), database_));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    const auto refusedWith = [&](const QString &sql) {
        QSqlQuery query(db);
        return query.exec(sql) ? QStringLiteral("taken") : query.lastError().nativeErrorCode();
    };

    // Defaults the login may set for itself change nothing for the next run.
    for (const char *setting :
         {"default_transaction_read_only = on", "statement_timeout = 1", "lock_timeout = 1",
          "search_path = pg_temp", "TimeZone = 'Pacific/Kiritimati'",
          "default_transaction_isolation = serializable"}) {
        QCOMPARE(refusedWith(
                     QStringLiteral("ALTER ROLE zak_zly SET %1").arg(QString::fromUtf8(setting))),
                 QStringLiteral("taken"));
    }
    QCOMPARE(school.recordRunResult(novaksRun(), QDateTime::currentDateTime()).totalCorrect, 5);

    // Absurd runs through the door are refused, each with its own cause.
    const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    const QString start = QTime::currentTime().addSecs(-600).toString(QStringLiteral("HH:mm:ss"));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const auto call = [&](const QString &surname, int right, int wrong, const QString &end,
                          const QString &day, int kind) {
        return refusedWith(QStringLiteral(R"(SELECT * FROM "tesilka_zapis"('%1', '3A', %2, %3, )"
                                          R"('%4', '%5', '%6', 'zak', %7))")
                               .arg(surname)
                               .arg(right)
                               .arg(wrong)
                               .arg(start, end, day)
                               .arg(kind));
    };
    QCOMPARE(call(QStringLiteral("Nikdo"), 1, 0, now, today, 1), QStringLiteral("TS001"));
    QCOMPARE(call(QStringLiteral("Novák"), 1, 0, now, today, 99), QStringLiteral("TS002"));
    QCOMPARE(call(QStringLiteral("Novák"), -5, 0, now, today, 1), QStringLiteral("TS003"));
    QCOMPARE(call(QStringLiteral("Novák"), 700, 0, now, today, 1), QStringLiteral("TS003"));
    QCOMPARE(call(QStringLiteral("Novák"), 1, 0, QStringLiteral("99:99:99"), today, 1),
             QStringLiteral("TS004"));
    QCOMPARE(call(QStringLiteral("Novák"), 1, 0, now, QStringLiteral("2099-01-01"), 1),
             QStringLiteral("TS005"));
    // A pupil's program from before answers were kept stores its run as before.
    QCOMPARE(call(QStringLiteral("Novák"), 1, 0, now, today, 1), QStringLiteral("taken"));

    // Answers that do not fit the run or each other are refused, and nothing is written.
    const QString good = QStringLiteral(
        R"({"Poradi": 1, "Velicina": 0, "HodnotaA": 1.5, "PredponaA": 0, "HodnotaB": 2, )"
        R"("PredponaB": 0, "Odpoved": 3, "PredponaOdpovedi": 0, "Spravne": 1, "Chyba": 0, )"
        R"("Sekundy": 4})");
    const auto answered = [&](int right, int wrong, const QString &answers) {
        return refusedWith(QStringLiteral(R"(SELECT * FROM "tesilka_zapis"('Novák', '3A', %1, )"
                                          R"(%2, '%3', '%4', '%5', 'zak', 1, '%6'))")
                               .arg(right)
                               .arg(wrong)
                               .arg(start, now, today, answers));
    };
    const auto withField = [&](const QString &field, const QString &value) {
        QString changed = good;
        changed.replace(QRegularExpression(QStringLiteral(R"("%1": [^,}]+)").arg(field)),
                        QStringLiteral(R"("%1": %2)").arg(field, value));
        return u'[' + changed + u']';
    };
    QCOMPARE(answered(1, 0, u'[' + good + u']'), QStringLiteral("taken"));
    const qlonglong answersBefore = count(database_, QStringLiteral("Odpovedi"));
    const struct
    {
        int right, wrong;
        QString answers;
    } misfits[] = {
        {1, 1, u'[' + good + u']'},                            // one answer short
        {2, 0, u'[' + good + u',' + good + u']'},              // one order twice
        {0, 1, u'[' + good + u']'},                            // right, counted wrong
        {1, 0, withField(QStringLiteral("Poradi"), "2")},      // not numbered from 1
        {1, 0, withField(QStringLiteral("Velicina"), "3")},    // no such quantity
        {1, 0, withField(QStringLiteral("PredponaA"), "4")},   // no such prefix
        {1, 0, withField(QStringLiteral("Chyba"), "2")},       // a right answer with a mistake
        {1, 0, withField(QStringLiteral("Odpoved"), "1e400")}, // past double precision
        {1, 0, withField(QStringLiteral("HodnotaB"), "0")},
        {1, 0, withField(QStringLiteral("Sekundy"), "-1")},
        {1, 0, withField(QStringLiteral("Poradi"), R"("první")")},
        {1, 0, withField(QStringLiteral("Spravne"), "null")},
        {0, 0, QStringLiteral("{}")},
    };
    for (const auto &misfit : misfits) {
        QCOMPARE(answered(misfit.right, misfit.wrong, misfit.answers), QStringLiteral("TS007"));
    }
    QCOMPARE(count(database_, QStringLiteral("Odpovedi")), answersBefore);
    SchoolRun unanswered = novaksRun();
    unanswered.answers.clear();
    const QString misfit =
        failureOf([&] { (void)school.recordRunResult(unanswered, QDateTime::currentDateTime()); });
    QVERIFY2(misfit.contains(QStringLiteral("záznam jednotlivých odpovědí")), qPrintable(misfit));

    SchoolRun stranger = novaksRun();
    stranger.surname = QString(10000, u'x');
    const QString refused =
        failureOf([&] { (void)school.recordRunResult(stranger, QDateTime::currentDateTime()); });
    QVERIFY2(refused.contains(QStringLiteral("není v seznamu žáků")), qPrintable(refused));
    // No login writes such a row, a teacher's neither.
    const auto teacher = TeacherDatabase::open(testserver::location(database_, "ucitel"));
    QSqlQuery direct(teacher->connection());
    QVERIFY(!direct.exec(QStringLiteral(R"(INSERT INTO "Prehled " ("Prijmeni", "Spravne", )"
                                        R"("Datum") VALUES ('Novák', 2147483647, '2099-99-99'))")));
    QCOMPARE(direct.lastError().nativeErrorCode(), QStringLiteral("23514"));

    // A total past 32 bits (a row from before the checks) is shown capped, and the run stays.
    QVERIFY(testserver::psql(database_, QStringLiteral(R"(ALTER TABLE "Prehled " DROP )"
                                                       R"(CONSTRAINT "PrehledPocty"; )"
                                                       R"(INSERT INTO "Prehled " ("Prijmeni", )"
                                                       R"("Spravne") VALUES ('Novák', )"
                                                       R"(2147483647))"))
                .isEmpty());
    const RunTotals capped = school.recordRunResult(novaksRun(), QDateTime::currentDateTime());
    QVERIFY(capped.capped);
    QCOMPARE(capped.totalCorrect, std::numeric_limits<std::int32_t>::max());
    QCOMPARE(count(database_, QStringLiteral("Prehled ")), 7);

    // A login that holds every slot it may have: the next one is told the server is full.
    QVERIFY(testserver::psql(database_, QStringLiteral("ALTER ROLE zak_zly CONNECTION LIMIT 1"))
                .isEmpty());
    const QString full = failureOf([&] { (void)school.loadPupilList(); });
    QVERIFY2(full.contains(QStringLiteral("přetížený")), qPrintable(full));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("zly"));
    QVERIFY(testserver::psql(database_, QStringLiteral("ALTER ROLE zak_zly RESET ALL; "
                                                       "ALTER ROLE zak_zly CONNECTION LIMIT -1"))
                .isEmpty());
}

void SchoolServerTest::pupilsSignInWithACertificateNobodyCanChange()
{
    QVERIFY(testserver::psql(database_,
                             QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles "
                                            "WHERE rolname = 'zak_cert') THEN CREATE ROLE zak_cert "
                                            "LOGIN IN ROLE tesilka_zak; END IF; END $$"))
                .isEmpty());
    // The address a school builds into the pupil's program: TLS, the school's authority, the
    // login's certificate; no password anywhere.
    const QString certificates = testserver::certificateFolder();
    const QString address =
        QStringLiteral("postgresql://zak_cert@127.0.0.1:%1/%2?sslmode=verify-full&sslrootcert=%3/"
                       "skola-ca.crt&sslcert=%3/zak_cert.crt&sslkey=%3/zak_cert.key")
            .arg(testserver::port(), database_, certificates);
    const SchoolDatabase school(address);
    QCOMPARE(school.loadPupilList().pupils.size(), 1);

    // A pupil sets a password on the shared login: it is not what the server checks.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("tls"));
        QString invalid;
        db.setConnectOptions(postgresqlConnectOptions(address, invalid));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery change(db);
        QVERIFY(change.exec(QStringLiteral("ALTER ROLE zak_cert PASSWORD 'zamceno'")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tls"));
    QCOMPARE(school.recordRunResult(novaksRun(), QDateTime::currentDateTime()).totalCorrect, 5);

    // Without the certificate, or with the password, the login is refused.
    for (const QString &other :
         {QStringLiteral("postgresql://zak_cert:zamceno@127.0.0.1:%1/%2?sslmode=require")
              .arg(testserver::port(), database_),
          QStringLiteral("postgresql://zak@127.0.0.1:%1/%2?sslmode=verify-full&sslrootcert=%3/"
                         "skola-ca.crt&sslcert=%3/zak_cert.crt&sslkey=%3/zak_cert.key")
              .arg(testserver::port(), database_, certificates)}) {
        const QString refused = failureOf([&] { (void)SchoolDatabase(other).loadPupilList(); });
        QVERIFY2(refused.contains(QStringLiteral("odmítl přihlášení")), qPrintable(refused));
    }
}

QTEST_MAIN(SchoolServerTest)
#include "tst_schoolserver.moc"
