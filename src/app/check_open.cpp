#include "app/check_open.h"

#include "app/celvo_app.h"
#include "doc/celvo_doc.h"
#include "platform/prompter.h"
#include "platform/qt_settings_store.h"

#include <QDialog>

#include <cstdio>

namespace celvo {

namespace {

// Says on standard error what a box would have shown, and answers as if it had been closed.
class StderrPrompter : public IPrompter {
public:
    PromptAnswer ShowMessage(const QString& text, PromptButtons buttons, PromptIcon) override {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        return buttons == PromptButtons::Ok      ? PromptAnswer::Ok
               : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                                 : PromptAnswer::Cancel;
    }
    QString GetOpenFileName(const QString&, const QString&) override { return {}; }
    QString GetSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<COLORREF> ChooseColor(COLORREF) override { return std::nullopt; }
    bool OpenUrl(const QString&) override { return false; }
    int RunDialog(QDialog&) override { return QDialog::Rejected; }
};

// The user's settings as they are; what the open would store (the recent files) is dropped.
class ReadOnlySettings : public ISettingsStore {
public:
    std::optional<QByteArray> ReadBinary(const QString& name) const override {
        return m_settings.ReadBinary(name);
    }
    void WriteBinary(const QString&, const QByteArray&) override {}
    FilePathList RecentFiles() const override { return m_settings.RecentFiles(); }
    void SetRecentFiles(const FilePathList&) override {}

private:
    QtSettingsStore m_settings;
};

} // namespace

int RunCheckOpen(const FilePathList& arguments) {
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: celvo %s FILE.nmg\n", CHECK_OPEN_OPTION);
        return 2;
    }
    StderrPrompter prompter;
    ReadOnlySettings settings;
    CCelvoApp celvo(prompter, settings);
    return celvo.InitInstance(arguments) ? 0 : 1;
}

} // namespace celvo
