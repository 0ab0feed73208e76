#include "dialogs/about_dlg.h"

#include "dialogs/project_links.h"
#include "messages/window_tr.h"
#include "widgets/dialog_buttons.h"
#include "widgets/hyperlink_label.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace celvo {

CAboutBox::CAboutBox(IPrompter& prompter, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Celvo::tr("О программе"));

    auto* about = new QVBoxLayout;
    about->addWidget(new QLabel(Celvo::tr("Программа: Celvo"), this));
    about->addWidget(new QLabel(Celvo::tr("Версия 2.0"), this));
    about->addWidget(new QLabel(Celvo::tr("Разработчики проекта Celvo, 2026"), this));
    about->addWidget(
        new QLabel(Celvo::tr("Свободная программа для цветных японских кроссвордов"), this));
    about->addWidget(new QLabel(Celvo::tr("Лицензия: GNU GPL версии 3 или более поздней"), this));

    auto* heading = new QHBoxLayout;
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        auto* picture = new QLabel(this);
        picture->setPixmap(icon.pixmap(32, 32));
        heading->addWidget(picture, 0, Qt::AlignTop);
    }
    heading->addLayout(about, 1);

    const QString homePage = QString::fromLatin1(CELVO_HOME_PAGE);
    const QString email = QString::fromLatin1(CELVO_EMAIL);
    m_homePage = new CLinkLabel(homePage, prompter, this);
    m_email = new CLinkLabel(email, prompter, this);
    m_email->SetTarget(QStringLiteral("mailto:") + email);

    auto* links = new QGroupBox(this);
    auto* linkLayout = new QGridLayout(links);
    linkLayout->addWidget(new QLabel(Celvo::tr("Домашняя страница:"), links), 0, 0, Qt::AlignRight);
    linkLayout->addWidget(m_homePage, 0, 1);
    linkLayout->addWidget(new QLabel(QStringLiteral("E-mail:"), links), 1, 0, Qt::AlignRight);
    linkLayout->addWidget(m_email, 1, 1);

    auto* ok = MakeOkButton(this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(links);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

} // namespace celvo
