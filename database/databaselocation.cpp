// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/databaselocation.h"

#include <QDir>
#include <QRegularExpression>

bool DatabaseLocation::namesServer(const QString &text)
{
    static const QRegularExpression server(
        QStringLiteral(R"(^\s*(postgres(ql)?://|[A-Za-z_]+\s*=))"));
    return server.match(text).hasMatch();
}

DatabaseLocation DatabaseLocation::fromText(const QString &text)
{
    return namesServer(text) ? server(text) : sqliteFile(text);
}

QString DatabaseLocation::displayName() const
{
    if (!isServer()) {
        return QDir::toNativeSeparators(path);
    }
    QString shown = path;
    // postgresql://user:secret@host → postgresql://user@host
    static const QRegularExpression userPassword(
        QStringLiteral(R"(^(\s*postgres(?:ql)?://[^:/@?]*):[^@/?]*@)"));
    shown.replace(userPassword, QStringLiteral("\\1@"));
    static const QRegularExpression uriPassword(QStringLiteral(R"(([?&])password=[^&]*&?)"));
    shown.replace(uriPassword, QStringLiteral("\\1"));
    if (shown.endsWith(u'?') || shown.endsWith(u'&')) {
        shown.chop(1);
    }
    static const QRegularExpression keywordPassword(
        QStringLiteral(R"(\s*\bpassword\s*=\s*('(?:[^'\\]|\\.)*'|\S*))"));
    shown.remove(keywordPassword);
    return shown.trimmed();
}
