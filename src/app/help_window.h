#pragma once

#include <QMainWindow>

class QLineEdit;
class QTextBrowser;

namespace celvo {

// The program's own help viewer: the bundled HTML page in a text browser, with Back, Forward,
// Contents (the top of the page) and a find field, so help works on any machine, browser or
// not. Links to the web and to mail open outside; links inside the page stay here.
class CHelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // Shows `page` (a local HTML file). The window is a top-level one, owned by `parent`.
    CHelpWindow(const QString& page, QWidget* parent);

    QTextBrowser* Browser() const { return m_browser; }
    QLineEdit* FindField() const { return m_find; }
    // The next place of the find field's text after the cursor, from the top again past the last
    // one; false (and the field marked) when the page does not hold it.
    bool FindNext(bool backward = false);

private:
    QTextBrowser* m_browser = nullptr;
    QLineEdit* m_find = nullptr;
};

} // namespace celvo
