#include "dialogs/settings_dlg.h"
#include "qt_bytes.h"
#include "stored_options.h"

#include "memory_settings_store.h"
#include "widget_lookup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace celvo;

namespace {

const QString THIN = QStringLiteral("Тонкая линия");
const QString THICK = QStringLiteral("Толстая линия");
const QString DRAW_LINES = QStringLiteral("Рисовать линиями, а не прямоугольниками");
const QString FILL_AT_ONCE = QStringLiteral("Закрашивать сразу");
const QString FIT_WINDOW = QStringLiteral("Менять размер окна при открытии файла");
const QString OK = QStringLiteral("OK");
const QString CANCEL = QStringLiteral("Отмена");

bool HasGroupBox(const QWidget* window, const QString& title) {
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->title() == title)
            return true;
    }
    return false;
}

// The dialog as the settings command opens it: from the options read out of the store.
struct OpenedSettings {
    explicit OpenedSettings(std::optional<QByteArray> stored) {
        if (stored)
            store.values[QStringLiteral("Options")] = *stored;
        dialog.emplace(AppOptions::FromBytes(store.ReadBinary(QStringLiteral("Options"))), store);
        dialog->show();
    }
    QAbstractButton* Control(const QString& text) const { return FindButton(&*dialog, text); }
    // Near the left edge, where the box or the circle is: a control may be wider than its text.
    void Click(const QString& text) const {
        QAbstractButton* control = Control(text);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }

    MemorySettingsStore store;
    std::optional<CSettingsDlg> dialog;
};

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void OpensFromTheStoredOptionsAndOkStoresWhatItShows_data() {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::addColumn<QString>("strike");
        QTest::addColumn<bool>("drawLines");
        QTest::addColumn<bool>("fillAtOnce");
        QTest::addColumn<bool>("fillAtOnceEnabled");
        QTest::addColumn<bool>("fitWindow");
        QTest::addColumn<QByteArray>("storedOnOk");
        // Lines always fill at once, whatever the stored byte says.
        QTest::newRow("lines without fill at once")
            << std::optional(OptionBytes(OPTION_THIN_STRIKE | OPTION_DRAW_LINES)) << THIN << true
            << true << false << false
            << OptionBytes(OPTION_THIN_STRIKE | OPTION_DRAW_LINES | OPTION_FILL_AT_ONCE);
        QTest::newRow("thick, rectangles on release")
            << std::optional(OptionBytes(OPTION_FIT_WINDOW_ON_OPEN)) << THICK << false << false
            << true << true << OptionBytes(OPTION_FIT_WINDOW_ON_OPEN);
        QTest::newRow("nothing stored gives the defaults")
            << std::optional<QByteArray>() << THIN << false << true << true << true
            << OptionBytes(DEFAULT_OPTIONS);
        QTest::newRow("another size than 4 bytes gives the defaults")
            << std::optional(Bytes({0, 1, 0})) << THIN << false << true << true << true
            << OptionBytes(DEFAULT_OPTIONS);
        QTest::newRow("any non-zero byte is on, stored back as 1")
            << std::optional(Bytes({7, 0, 200, 0})) << THIN << false << true << true << false
            << OptionBytes(OPTION_THIN_STRIKE | OPTION_FILL_AT_ONCE);
    }
    void OpensFromTheStoredOptionsAndOkStoresWhatItShows() {
        QFETCH(std::optional<QByteArray>, stored);
        QFETCH(QString, strike);
        QFETCH(bool, drawLines);
        QFETCH(bool, fillAtOnce);
        QFETCH(bool, fillAtOnceEnabled);
        QFETCH(bool, fitWindow);
        QFETCH(QByteArray, storedOnOk);
        OpenedSettings settings(stored);

        QVERIFY(settings.Control(strike)->isChecked());
        QCOMPARE(settings.Control(strike == THIN ? THICK : THIN)->isChecked(), false);
        QCOMPARE(settings.Control(DRAW_LINES)->isChecked(), drawLines);
        QCOMPARE(settings.Control(FILL_AT_ONCE)->isChecked(), fillAtOnce);
        QCOMPARE(settings.Control(FILL_AT_ONCE)->isEnabled(), fillAtOnceEnabled);
        QCOMPARE(settings.Control(FIT_WINDOW)->isChecked(), fitWindow);

        settings.Click(OK);
        QCOMPARE(settings.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(settings.store.writes, 1);
        QCOMPARE(settings.store.values.value(QStringLiteral("Options")), storedOnOk);
    }

    void TheLinesBoxLocksFillAtOnceOnAndReleasesItStillChecked() {
        OpenedSettings settings(OptionBytes(OPTION_THIN_STRIKE | OPTION_DRAW_LINES));
        QAbstractButton* fill = settings.Control(FILL_AT_ONCE);

        settings.Click(DRAW_LINES); // lines off
        QVERIFY(fill->isEnabled());
        QVERIFY(fill->isChecked());

        settings.Click(FILL_AT_ONCE); // now free to turn off
        QVERIFY(!fill->isChecked());

        settings.Click(DRAW_LINES); // lines on again: fill at once checked and locked
        QVERIFY(!fill->isEnabled());
        QVERIFY(fill->isChecked());
        settings.Click(FILL_AT_ONCE); // a disabled box ignores the click
        QVERIFY(fill->isChecked());

        // The keyboard toggles the lines box just like the mouse.
        settings.Control(DRAW_LINES)->setFocus();
        QTest::keyClick(settings.Control(DRAW_LINES), Qt::Key_Space);
        QVERIFY(!settings.Control(DRAW_LINES)->isChecked());
        QVERIFY(fill->isEnabled());

        settings.Click(OK);
        QCOMPARE(settings.store.values.value(QStringLiteral("Options")),
                 OptionBytes(OPTION_THIN_STRIKE | OPTION_FILL_AT_ONCE));
    }

    void CancelAfterChangingEveryControlStoresNothing_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Отмена") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void CancelAfterChangingEveryControlStoresNothing() {
        QFETCH(int, way);
        OpenedSettings settings(OptionBytes(DEFAULT_OPTIONS));
        const AppOptions before = settings.dialog->Options();
        settings.Click(THICK);
        settings.Click(FILL_AT_ONCE);
        settings.Click(DRAW_LINES);
        settings.Click(FIT_WINDOW);
        QCOMPARE(settings.dialog->Options(), (AppOptions{0, 1, 1, 0}));
        QVERIFY(!(settings.dialog->Options() == before));

        if (way == 0)
            settings.Click(CANCEL);
        else if (way == 1)
            QTest::keyClick(&*settings.dialog, Qt::Key_Escape);
        else
            settings.dialog->close();

        QCOMPARE(settings.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(settings.store.writes, 0);
        QCOMPARE(settings.store.values.value(QStringLiteral("Options")),
                 OptionBytes(DEFAULT_OPTIONS));
    }

    void RunReturnsTheAcceptedOptionsOnEnterAndNothingOnCancel() {
        MemorySettingsStore store;
        const AppOptions current{1, 0, 1, 1};

        WhenModalShows([](QDialog* dialog) {
            QTest::mouseClick(FindButton(dialog, THICK), Qt::LeftButton);
            QTest::keyClick(dialog, Qt::Key_Return); // the default button is OK
        });
        const std::optional<AppOptions> accepted = CSettingsDlg::Run(current, store, nullptr);
        QVERIFY(accepted.has_value());
        QCOMPARE(*accepted, (AppOptions{0, 0, 1, 1}));
        QCOMPARE(store.values.value(QStringLiteral("Options")),
                 OptionBytes(OPTION_FILL_AT_ONCE | OPTION_FIT_WINDOW_ON_OPEN));

        WhenModalShows([](QDialog* dialog) {
            QTest::mouseClick(FindButton(dialog, THICK), Qt::LeftButton);
            QTest::mouseClick(FindButton(dialog, CANCEL), Qt::LeftButton);
        });
        QVERIFY(!CSettingsDlg::Run(current, store, nullptr).has_value());
        QCOMPARE(store.writes, 1);
    }

    void TabVisitsTheControlsInTheirOrder() {
        OpenedSettings settings(OptionBytes(DEFAULT_OPTIONS));
        QStringList visited;
        QWidget* widget = settings.Control(THIN);
        do {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                visited << button->text();
            widget = widget->nextInFocusChain();
        } while (widget != settings.Control(THIN));
        QCOMPARE(visited,
                 (QStringList{THIN, THICK, DRAW_LINES, OK, CANCEL, FILL_AT_ONCE, FIT_WINDOW}));
        // Of the two radio buttons Tab stops at the selected one; the arrows move between them.
        QVERIFY(settings.Control(THIN)->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(settings.Control(THICK)->focusPolicy() & Qt::TabFocus));
        QVERIFY(qobject_cast<QPushButton*>(settings.Control(OK))->isDefault());
        QCOMPARE(settings.dialog->windowTitle(), QStringLiteral("Настройки"));
        QVERIFY(HasGroupBox(&*settings.dialog, QStringLiteral("Зачёркивание чисел")));
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dlg_test.moc"
