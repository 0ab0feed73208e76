#pragma once

#include <QCoreApplication>

// The one translation context of the window's texts, "Celvo". Celvo::tr("...") marks a text for
// lupdate and gives it in the window's language; a text kept in a table is marked with
// QT_TRANSLATE_NOOP("Celvo", "...") and shown through UiText. A pattern is translated before
// its values go in: Celvo::tr("Строка %1").arg(row).
//
// Outside namespace celvo, so that the context is the plain name lupdate writes in the .ts.
class Celvo {
    Q_DECLARE_TR_FUNCTIONS(Celvo)
};
