#pragma once

#include <QDialog>

namespace celvo {

class CLinkLabel;
class IPrompter;

// "О программе": the program's name and version, who makes it, and two links, the home page and
// the e-mail address (shown bare, opened as "mailto:"). The window hides its caret around exec().
class CAboutBox : public QDialog {
    Q_OBJECT

public:
    // `prompter` opens the links and reports a link that cannot be opened; it must outlive the box.
    explicit CAboutBox(IPrompter& prompter, QWidget* parent = nullptr);

    CLinkLabel* HomePageLink() const { return m_homePage; }
    CLinkLabel* EmailLink() const { return m_email; }

private:
    CLinkLabel* m_homePage;
    CLinkLabel* m_email;
};

} // namespace celvo
