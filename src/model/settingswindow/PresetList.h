#pragma once

#include "model/settingswindow/ListSteps.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <optional>

namespace quon {

// A preset list as a settings pane shows and reorders it, whatever its kind of
// preset; its order is the order of the preset items in the context menu.
class PresetList {
public:
    struct Row {
        QUuid id;
        QString name;
        QString summary;
    };

    virtual ~PresetList() = default;

    virtual QList<Row> rows() const = 0;
    // Appends the kind's new preset; its id.
    virtual QUuid add() = 0;
    // Removes the first preset with `id`; the preset in its place then, else
    // the new last one, none when the list is empty or had no such preset.
    virtual std::optional<QUuid> remove(const QUuid& id) = 0;
    // Swaps the first preset with `id` with its neighbour before (-1) or after (+1).
    virtual void move(const QUuid& id, int step) = 0;
    // Moves the rows at `sources` to before the row that was at `destination`
    // (the list's size for the end), keeping their order.
    virtual void drop(const QList<int>& sources, int destination) = 0;
    // Puts the built-in list back in place of all; its first id.
    virtual std::optional<QUuid> restoreDefaults() = 0;

    std::optional<qsizetype> indexOf(const QUuid& id) const
    {
        const QList<Row> all = rows();
        const auto at = std::ranges::find(all, id, &Row::id);
        return at == all.end() ? std::nullopt : std::optional(at - all.begin());
    }
};

// The rows moved as a list view drops them: `sources` taken out, put back
// together before what was at `destination`.
template<typename T> QList<T> droppedAt(const QList<T>& list, QList<int> sources, int destination)
{
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    QList<T> moved;
    QList<T> kept;
    int insertAt = 0;
    for (int i = 0; i < list.size(); ++i) {
        if (i == destination)
            insertAt = int(kept.size());
        (sources.contains(i) ? moved : kept).append(list.at(i));
    }
    if (destination >= list.size())
        insertAt = int(kept.size());
    for (qsizetype i = 0; i < moved.size(); ++i)
        kept.insert(insertAt + i, moved.at(i));
    return kept;
}

// A preset list kept in the settings store: each change reads the list, changes
// it and assigns the whole list back once, so it is stored at once.
template<typename Preset> class StoredPresetList final : public PresetList {
public:
    StoredPresetList(std::function<QList<Preset>()> read, std::function<void(const QList<Preset>&)> write,
        std::function<Preset()> make, QList<Preset> defaults)
        : m_read(std::move(read)), m_write(std::move(write)), m_make(std::move(make)), m_defaults(std::move(defaults))
    {
    }

    QList<Row> rows() const override
    {
        QList<Row> rows;
        for (const Preset& preset : m_read())
            rows.append({preset.id, preset.name, preset.summary()});
        return rows;
    }

    std::optional<Preset> preset(const QUuid& id) const
    {
        for (const Preset& preset : m_read())
            if (preset.id == id)
                return preset;
        return std::nullopt;
    }

    // Changes the first preset with `id` in place; nothing when there is none.
    void update(const QUuid& id, const std::function<void(Preset&)>& change)
    {
        QList<Preset> list = m_read();
        const auto at = std::ranges::find(list, id, &Preset::id);
        if (at == list.end())
            return;
        change(*at);
        m_write(list);
    }

    QUuid add() override
    {
        Preset made = m_make();
        made.id = QUuid::createUuid();
        m_write(m_read() << made);
        return made.id;
    }

    std::optional<QUuid> remove(const QUuid& id) override
    {
        QList<Preset> list = m_read();
        const auto at = std::ranges::find(list, id, &Preset::id);
        if (at == list.end())
            return std::nullopt;
        const qsizetype index = at - list.begin();
        list.removeAt(index);
        m_write(list);
        if (list.isEmpty())
            return std::nullopt;
        return list.at(std::min(index, list.size() - 1)).id;
    }

    void move(const QUuid& id, int step) override
    {
        QList<Preset> list = m_read();
        const auto at = std::ranges::find(list, id, &Preset::id);
        if (at != list.end() && stepElement(list, at - list.begin(), step))
            m_write(list);
    }

    void drop(const QList<int>& sources, int destination) override
    {
        const QList<Preset> list = m_read();
        const QList<Preset> dropped = droppedAt(list, sources, destination);
        if (dropped != list)
            m_write(dropped);
    }

    std::optional<QUuid> restoreDefaults() override
    {
        m_write(m_defaults);
        return m_defaults.isEmpty() ? std::nullopt : std::optional(m_defaults.first().id);
    }

private:
    std::function<QList<Preset>()> m_read;
    std::function<void(const QList<Preset>&)> m_write;
    std::function<Preset()> m_make;
    QList<Preset> m_defaults;
};

} // namespace quon
