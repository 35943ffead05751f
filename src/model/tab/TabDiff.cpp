/*
 * Resolves both sides of a comparison to local paths and hands them to `open`. A side that is
 * already local is used where it lies; each other side adds one copy group, left before right, and
 * the groups go to withLocalCopies together. The continuation reads the resulting lists in that
 * same order, with an index that moves only past sides that needed a copy. Nothing is opened
 * before that continuation runs.
 */
#include "model/tab/TabDiff.h"

#include "core/fs/PathText.h"
#include "core/fs/Scratch.h"
#include "model/panel/PanelModel.h"
#include "model/tab/TabServices.h"

namespace quon {

namespace {

QString verb()
{
    //: Verb: comparing files, asked before copying them here
    return QCoreApplication::translate("TabDiff", "Diff");
}

// The folder holding the first path of a list of copies; "" without one.
QString folderOfFirst(const QStringList& copies)
{
    return copies.isEmpty() ? QString() : PathText::deletingLastComponent(copies.first());
}

} // namespace

TabDiff::TabDiff(TabPanels& tab, LocalCopies& copies, FailureAlert& alert, QObject* parent)
    : QObject(parent), m_tab(tab), m_copies(copies), m_alert(alert)
{
}

QString TabDiff::missingFile(const QString& name)
{
    return Scratch::temporary() + QStringLiteral("/quondeck-copy-missing/") + name;
}

void TabDiff::diff(DiffRunner::Mode mode)
{
    if (mode == DiffRunner::Mode::file)
        diffFile();
    else
        diffFolders(mode);
}

void TabDiff::diffFile()
{
    const PanelModel& active = m_tab.activePanel();
    const PanelModel& other = m_tab.otherPanel();
    const int row = active.selectedIndex();
    // The selected row may lie outside the list, as in an empty panel, so it is checked before it
    // is used as an index.
    if (row < 0 || row >= active.entries().size())
        return;
    const FileEntry& entry = active.entries()[row];
    if (entry.name == u".." || entry.kind == FileEntry::Kind::directory)
        return;
    const VirtualPath a = active.itemLocation(entry.name);
    const QString name = a.leaf();
    // The match is by exact name, and a folder of the same name does not count as the file's
    // counterpart.
    const bool found = std::any_of(other.entries().begin(), other.entries().end(),
        [&name](const FileEntry& e) { return e.name == name && e.kind != FileEntry::Kind::directory; });
    const VirtualPath b = other.itemLocation(name);
    const std::optional<QString> left = a.isLocal() ? std::optional(a.real) : std::nullopt;
    const std::optional<QString> right = b.isLocal() ? std::optional(b.real) : std::nullopt;
    QList<LocalCopyRequest::Group> groups;
    if (!left)
        groups.append(m_copies.copyGroup({a}, active));
    // A file absent from a non-local side asks for no copy; the continuation then falls back to
    // missingFile(). A local right side is passed on by path, whether or not the file exists.
    if (!right && found)
        groups.append(m_copies.copyGroup({b}, other));
    const QPointer<TabDiff> self(this);
    m_copies.withLocalCopies(verb(), groups, [self, left, right, name, found](const QList<QStringList>& copies) {
        if (!self)
            return;
        // With a local left and a copied right, the right side reads copies[0]; with both copied,
        // the left takes copies[0] and the right copies[1].
        qsizetype next = 0;
        QString l = left.value_or(QString());
        if (!left && next < copies.size())
            l = copies[next++].value(0);
        QString r = right.value_or(QString());
        if (!right)
            r = found && next < copies.size() && !copies[next].isEmpty() ? copies[next].first() : missingFile(name);
        self->open(DiffRunner::Mode::file, l, r);
    });
}

void TabDiff::diffFolders(DiffRunner::Mode mode)
{
    const PanelModel* panels[] = {&m_tab.activePanel(), &m_tab.otherPanel()};
    std::optional<QString> sides[2];
    QList<LocalCopyRequest::Group> groups;
    for (int i = 0; i < 2; ++i) {
        const PanelModel& panel = *panels[i];
        if (panel.location().isLocal()) {
            sides[i] = panel.location().real;
            continue;
        }
        QList<VirtualPath> items;
        for (const FileEntry& entry : panel.entries())
            if (entry.name != u"..")
                items.append(panel.itemLocation(entry.name));
        // A non-local folder is located through the copies of its items, so without items there is
        // no path to compare. An empty local folder never gets here.
        if (items.isEmpty()) {
            //: A comparison refused: %1 is a place that shows nothing to compare.
            m_alert.setFailure(tr("Nothing to diff in %1.").arg(panel.path()));
            return;
        }
        groups.append(m_copies.copyGroup(items, panel));
    }
    const QPointer<TabDiff> self(this);
    m_copies.withLocalCopies(
        verb(), groups, [self, mode, left = sides[0], right = sides[1]](const QList<QStringList>& copies) {
            if (!self)
                return;
            qsizetype next = 0;
            const auto settle = [&copies, &next](const std::optional<QString>& known) {
                if (known)
                    return *known;
                // The folder comes from the first copy alone: /tmp/x/a.txt gives /tmp/x. This
                // relies on one group's copies sharing a folder.
                return next < copies.size() ? folderOfFirst(copies[next++]) : QString();
            };
            const QString l = settle(left);
            const QString r = settle(right);
            self->open(mode, l, r);
        });
}

} // namespace quon
