// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/gnome_search_provider.h"

#include <QDBusMetaType>

#include "search/dbus_boundary.h"
#include "search/search_service.h"

namespace mevrano {
namespace {

// The shell asks for the few rows it shows; a longer list is no real
// request and is answered only this far.
constexpr qsizetype kMetasLimit = 100;

}  // namespace

GnomeSearchProvider::GnomeSearchProvider(QObject* parent, SearchService& service)
    : QDBusAbstractAdaptor(parent), service_(service) {}

void GnomeSearchProvider::RegisterTypes() { qDBusRegisterMetaType<QList<QVariantMap>>(); }

QStringList GnomeSearchProvider::Search(const QStringList& terms) {
    QStringList ids;
    for (const LauncherAnswer& answer : service_.Answer(terms)) ids << FromUtf8(answer.id);
    return ids;
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    return Answered(
        "GetInitialResultSet", [&] { return Search(terms); }, QStringList());
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    // The shell narrows its search as the user types, but a longer phrase
    // can name a different unit ("1 in" → "1 inch to cm"): its answers are
    // not a subset of the previous ones. A fresh reading costs microseconds.
    return Answered(
        "GetSubsearchResultSet", [&] { return Search(terms); }, QStringList());
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    return Answered(
        "GetResultMetas",
        [&] {
            QList<QVariantMap> metas;
            for (const QString& id : identifiers.mid(0, kMetasLimit)) {
                const std::optional<LauncherAnswer> answer = service_.Find(id);
                if (!answer) continue;
                QVariantMap meta{
                    {QStringLiteral("id"), id},
                    {QStringLiteral("name"), FromUtf8(answer->title)},
                    {QStringLiteral("description"), FromUtf8(answer->description)},
                    {QStringLiteral("gicon"), QString::fromLatin1(kIconName)},
                };
                // The shell copies this when the result is chosen.
                if (!answer->result.empty()) meta.insert(QStringLiteral("clipboardText"), FromUtf8(answer->result));
                metas << meta;
            }
            return metas;
        },
        QList<QVariantMap>());
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint timestamp) {
    Answered("ActivateResult", [&] { service_.OpenWindow(identifier, timestamp); });
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint timestamp) {
    Answered("LaunchSearch", [&] {
        const std::vector<LauncherAnswer> answers = service_.Answer(terms);
        // The shell offers this only beside answers; without one the
        // window opens as from its menu entry.
        if (answers.empty())
            service_.OpenPlainWindow(timestamp);
        else
            service_.OpenWindow(FromUtf8(answers.front().id), timestamp);
    });
}

}  // namespace mevrano
