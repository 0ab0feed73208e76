#include "dialogs/search_progress_dlg.h"
#include "dialogs/solution_dlg.h"

#include "widget_lookup.h"

#include <QTest>
#include <QTimer>

using namespace celvo;

Q_DECLARE_METATYPE(SolutionAnswer)

namespace {

// Time that passes only when a test says so.
struct ManualClock {
    std::int64_t nowMs = 1'000'000;
    CSearchProgressDlg::Clock Function() {
        return [this] { return nowMs; };
    }
    void Advance(std::int64_t seconds) { nowMs += seconds * 1000; }
};

QTimer* ElapsedTimer(CSearchProgressDlg& dialog) {
    return dialog.findChild<QTimer*>(QStringLiteral("elapsedTimer"));
}

// What the timer does when it fires: the test has moved the clock to the tick's time.
void Tick(CSearchProgressDlg& dialog) {
    QVERIFY(ElapsedTimer(dialog)->isActive());
    QMetaObject::invokeMethod(ElapsedTimer(dialog), "timeout");
}

const QString STOP = QStringLiteral("Остановить");

} // namespace

class SearchDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void ProgressShowsTheVisibleTime_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nextTickMs");
        QTest::newRow("59 s") << 59 << "00:59" << 1000;
        QTest::newRow("61 s") << 61 << "01:01" << 1000;
        QTest::newRow("5999 s") << 5999 << "99:59" << 1000;
        // From 100 minutes on, whole minutes and one tick a minute.
        QTest::newRow("6000 s") << 6000 << QStringLiteral("100 мин") << 60000;
        QTest::newRow("6060 s") << 6060 << QStringLiteral("101 мин") << 60000;
        QTest::newRow("6119 s") << 6119 << QStringLiteral("101 мин") << 1000;
    }
    void ProgressShowsTheVisibleTime() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QFETCH(int, nextTickMs);
        ManualClock clock;
        CSearchProgressDlg dialog(nullptr, clock.Function());
        dialog.show();
        QCOMPARE(dialog.TimeText(), QStringLiteral("00:00"));
        QCOMPARE(ElapsedTimer(dialog)->interval(), 1000);

        clock.Advance(seconds);
        Tick(dialog);
        QCOMPARE(dialog.TimeText(), text);
        QCOMPARE(ElapsedTimer(dialog)->interval(), nextTickMs);
    }

    void TimeWhileHiddenIsNotCounted() {
        ManualClock clock;
        CSearchProgressDlg dialog(nullptr, clock.Function());
        dialog.show();
        clock.Advance(30);
        Tick(dialog);
        dialog.hide(); // a solution is being offered
        QVERIFY(!ElapsedTimer(dialog)->isActive());
        clock.Advance(100);
        dialog.show();
        QCOMPARE(dialog.TimeText(), QStringLiteral("00:30"));
        clock.Advance(29);
        Tick(dialog);
        QCOMPARE(dialog.TimeText(), QStringLiteral("00:59"));
    }

    void ARunSurvivesHidingAndTheNextRunStartsAtZero() {
        ManualClock clock;
        CSearchProgressDlg dialog(nullptr, clock.Function());
        int stops = 0;
        dialog.SetStopHandler([&] { ++stops; });

        QString textBeforeEnd;
        WhenModalShows([&](QDialog*) {
            clock.Advance(75);
            Tick(dialog);
            dialog.HideProgress(); // a solution is offered; the run goes on in its own loop
            QTimer::singleShot(20, &dialog, [&] {
                dialog.ShowProgress();
                textBeforeEnd = dialog.TimeText();
                dialog.EndProgress(); // the search is over
            });
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(textBeforeEnd, QStringLiteral("01:15"));

        QString textAtStart, textAfterOneSecond;
        WhenModalShows([&](QDialog*) {
            textAtStart = dialog.TimeText();
            clock.Advance(1);
            Tick(dialog);
            textAfterOneSecond = dialog.TimeText();
            dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(textAtStart, QStringLiteral("00:00"));
        QCOMPARE(textAfterOneSecond, QStringLiteral("00:01"));
        QCOMPARE(stops, 0); // ended by the window, never a stop request
    }

    void TheUserStopsTheSearchWithStopEnterEscOrTheCloseBox_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Остановить") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
        QTest::newRow("close box") << 3;
    }
    void TheUserStopsTheSearchWithStopEnterEscOrTheCloseBox() {
        QFETCH(int, way);
        CSearchProgressDlg dialog;
        int stops = 0;
        dialog.SetStopHandler([&] { ++stops; });
        bool texts = false;
        WhenModalShows([&](QDialog* shown) {
            texts = HasLabel(shown, QStringLiteral("Идёт поиск решений кроссворда...")) &&
                    HasLabel(shown, QStringLiteral("Прошло времени:")) &&
                    shown->windowTitle() == QStringLiteral("Решение");
            if (way == 0)
                QTest::mouseClick(FindButton(shown, STOP), Qt::LeftButton);
            else if (way == 1)
                QTest::keyClick(shown, Qt::Key_Return);
            else if (way == 2)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
            if (shown->isVisible())
                shown->accept(); // do not hang when the key did nothing
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(stops, 1);
        QVERIFY(texts);

        // The search's last requests may still come: they bring nothing back.
        dialog.ShowProgress();
        dialog.EndProgress();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(stops, 1);
    }

    void EachSolutionButtonGivesItsAnswer_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<SolutionAnswer>("answer");
        QTest::newRow("Далее") << QStringLiteral("Далее") << SolutionAnswer::Next;
        QTest::newRow("Сохранить") << QStringLiteral("Сохранить") << SolutionAnswer::Save;
        QTest::newRow("Стоп") << QStringLiteral("Стоп") << SolutionAnswer::Stop;
        QTest::newRow("Enter presses Далее") << QStringLiteral("Enter") << SolutionAnswer::Next;
        QTest::newRow("Esc") << QStringLiteral("Esc") << SolutionAnswer::Stop;
        QTest::newRow("close box") << QStringLiteral("close") << SolutionAnswer::Stop;
    }
    void EachSolutionButtonGivesItsAnswer() {
        QFETCH(QString, press);
        QFETCH(SolutionAnswer, answer);
        bool texts = false;
        WhenModalShows([&](QDialog* shown) {
            texts = HasLabel(shown, QStringLiteral("Получено очередное решение.")) &&
                    HasLabel(shown, QStringLiteral("Что с ним делать?")) &&
                    shown->windowTitle() == QStringLiteral("Решение");
            if (press == QStringLiteral("Enter"))
                QTest::keyClick(shown, Qt::Key_Return);
            else if (press == QStringLiteral("Esc"))
                QTest::keyClick(shown, Qt::Key_Escape);
            else if (press == QStringLiteral("close"))
                shown->close();
            else if (QAbstractButton* button = FindButton(shown, press))
                QTest::mouseClick(button, Qt::LeftButton);
            if (shown->isVisible())
                shown->done(-1); // do not hang when nothing answered
        });
        QCOMPARE(CSolutionDlg::Ask(nullptr), answer);
        QVERIFY(texts);
    }
};

QTEST_MAIN(SearchDialogsTest)
#include "search_dialogs_test.moc"
