#pragma once

#include "core/fs/FileEntry.h"
#include "core/fs/FileSystems.h"
#include "core/fs/VirtualPath.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>
#include <utility>

namespace quon {

// The pending question of a verb that works only on files of this disk
// ("Open", "Edit", "Open the archive", "Diff") when some of its items lie on a
// remote host or inside an archive: copy them to a temporary folder here
// first? The copies are one-way; the question says so.
struct LocalCopyRequest {
    Q_DECLARE_TR_FUNCTIONS(LocalCopyRequest)

public:
    // The items of one place, with what the panel's listing says of them.
    struct Group {
        ProviderHandle provider;
        QString origin; // the place as the panel shows it
        QList<VirtualPath> items;
        qint64 bytes = 0; // of the items that are not folders
        int directories = 0;
    };

    // The short form of a byte count ("1.2 MB"), nothing for small counts.
    using ShortSize = std::function<std::optional<QString>(qint64 bytes)>;
    // Receives, per group in order, the local paths of its copies.
    using Then = std::function<void(const QList<QStringList>& copies)>;

    QUuid id;
    QString verb; // already translated
    QList<Group> groups; // never empty, no group empty
    Then then;

    // The group of `items` chosen in a panel whose listing holds `listed` (each
    // row with its path); items without a row count neither bytes nor folders.
    static Group group(const QList<VirtualPath>& items, const QList<std::pair<VirtualPath, FileEntry>>& listed,
        ProviderHandle provider, QString origin);

    // The question to raise for `groups`, or nothing when no group has items:
    // then `then` has already run with no copies and the verb goes on at once.
    static std::optional<LocalCopyRequest> asking(const QString& verb, QList<Group> groups, const Then& then);

    // The question's text: what is copied, from where, how much, and that
    // changes don't go back.
    QString message(const ShortSize& shortSize = {}) const;
    // The title of the running copy.
    QString title() const;

    // Copies every group into a new local-copy folder ("1", "2", ... inside
    // it) with the running operation's control, on the calling worker; the
    // local paths per group. Name clashes are refused, not asked about; the
    // copies carry no execute bits.
    QList<QStringList> copy() const;
};

} // namespace quon
