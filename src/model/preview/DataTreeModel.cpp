/*
 * Shows a tree of data nodes as a two-column item model, key beside value. The model owns the
 * nodes and wraps them in light items that carry the parent and row a model index needs; items
 * below the roots are made when a view first asks for them. Each index holds the address of its
 * item and each item points into the nodes, so neither may move until the next reset. New content
 * of any sort goes through reset(), which replaces both together.
 */
#include "model/preview/DataTreeModel.h"

#include "core/base/Background.h"
#include "model/settings/Theme.h"

#include <QLocale>
#include <QSize>
#include <memory>

namespace quon {
namespace {

// Longer values show their whole text as a tool tip.
constexpr qsizetype toolTipLength = 60;

} // namespace

// Kept small: a big root array makes one per element on the main thread when it opens.
struct DataTreeModel::Item {
    // Borrowed from the model's node list, which has to outlive this item.
    const DataNode* node;
    Item* parent;
    // Position under the parent, which is also the array index when the parent is an array.
    int row;
    std::unique_ptr<Items> children; // made on first use

    // The position among the elements of an array, when the parent is one.
    std::optional<qsizetype> arrayIndex() const
    {
        return parent && parent->node->kind == DataNode::Kind::array ? std::optional<qsizetype>(row) : std::nullopt;
    }

    // Builds the items of the direct children once and returns the same list afterwards.
    const Items& childItems()
    {
        if (!children) {
            children = std::make_unique<Items>();
            children->reserve(size_t(node->children.size()));
            // The list is filled here and not changed later, because indexes keep the addresses of
            // its items and grandchildren point back to them. The node is const, so indexing its
            // children does not detach their list.
            for (qsizetype i = 0; i < node->children.size(); ++i)
                children->push_back({&node->children[i], this, int(i), {}});
        }
        return *children;
    }
};

DataTreeModel::DataTreeModel(std::function<QPalette()> palette, QObject* parent)
    : QAbstractItemModel(parent), m_palette(std::move(palette))
{
}

DataTreeModel::~DataTreeModel()
{
    dropTree();
}

// Hands nodes and items over as a pair, since the items point into the nodes. While a view is
// attached, this belongs inside a model reset, because existing indexes still hold item addresses.
void DataTreeModel::dropTree()
{
    // A big file's millions of nodes would hold the main thread for tenths of a second.
    if (!m_nodes.isEmpty())
        releaseInBackground(std::pair(std::move(m_nodes), std::move(m_roots)));
    m_nodes.clear();
    m_roots.clear();
}

void DataTreeModel::showTree(QList<DataNode> roots)
{
    reset(std::move(roots));
}

void DataTreeModel::showMessage(const QString& message)
{
    // A message is a tree of one keyless text node without children.
    reset({DataNode {std::nullopt, message, DataNode::Kind::text, {}}});
}

void DataTreeModel::clear()
{
    reset({});
}

void DataTreeModel::reset(QList<DataNode> roots)
{
    beginResetModel();
    dropTree();
    // The nodes reach their final place before their addresses are taken below; filling the items
    // from `roots` first would risk pointers into a list that is then given away.
    m_nodes = std::move(roots);
    m_roots.reserve(size_t(m_nodes.size()));
    for (qsizetype i = 0; i < m_nodes.size(); ++i)
        m_roots.push_back({&m_nodes[i], nullptr, int(i), {}});
    endResetModel();
}

void DataTreeModel::setFont(const QFont& font, int rowHeight)
{
    // A new layout rather than a reset, so rows keep their expansion.
    emit layoutAboutToBeChanged();
    m_font = font;
    m_rowHeight = rowHeight;
    emit layoutChanged();
}

// The order of the tests decides the label. Attributes and elements keep their own names even when
// an index is given; other nodes use the index if there is one, so the third element of an array
// reads "[2]".
DataTreeModel::Cell DataTreeModel::key(const DataNode& node, std::optional<qsizetype> index)
{
    using Kind = DataNode::Kind;
    if (node.kind == Kind::text && !node.key)
        return {u"#text"_qs, Style::comment};
    if (node.kind == Kind::attribute)
        return {u'@' + node.key.value_or(QString()), Style::attribute};
    if (node.kind == Kind::element)
        return {node.key.value_or(QString()), Style::tag};
    if (!index)
        return {node.key.value_or(QString()), Style::property};
    return {u'[' + QString::number(*index) + u']', Style::punctuation};
}

DataTreeModel::Cell DataTreeModel::value(const DataNode& node)
{
    using Kind = DataNode::Kind;
    const QString written = node.value.value_or(QString());
    switch (node.kind) {
    case Kind::object:
        //: Data tree: an object's size
        return {u"{ "_qs + tr("%Ln keys", nullptr, int(node.children.size())) + u" }"_qs, Style::punctuation};
    case Kind::array:
        //: Data tree: an array's size
        return {u"[ "_qs + tr("%Ln items", nullptr, int(node.children.size())) + u" ]"_qs, Style::punctuation};
    case Kind::number:
        return {written, Style::number};
    case Kind::boolean:
    case Kind::null:
        return {written, Style::constant};
    case Kind::alias:
        return {written, Style::label};
    case Kind::element: {
        // Only child elements count, not attributes or text: two attributes and three elements
        // show "<3>", and a node without child elements shows nothing.
        const auto elements = std::ranges::count(node.children, Kind::element, &DataNode::kind);
        return {elements == 0 ? QString() : u'<' + QLocale().toString(qlonglong(elements)) + u'>', Style::punctuation};
    }
    case Kind::string:
    case Kind::attribute:
    case Kind::text:
        break;
    }
    // Keeps a value of several lines on one row by drawing each line break as a visible sign.
    return {QString(written).replace(u'\n', u" \u23CE "_qs), Style::string};
}

DataTreeModel::Item* DataTreeModel::item(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Item*>(index.internalPointer()) : nullptr;
}

const DataTreeModel::Items& DataTreeModel::children(const QModelIndex& parent) const
{
    // An invalid index stands for the invisible root, whose children are the top-level items.
    Item* owner = item(parent);
    return owner ? owner->childItems() : m_roots;
}

QModelIndex DataTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const Items& items = children(parent);
    if (row < 0 || size_t(row) >= items.size() || column < 0 || column > valueColumn)
        return {};
    // The item's address travels in the index and leads item() back to it.
    return createIndex(row, column, const_cast<Item*>(&items[size_t(row)]));
}

QModelIndex DataTreeModel::parent(const QModelIndex& child) const
{
    const Item* inner = item(child);
    // Top-level items have no parent item, so their parent is the invalid index.
    if (!inner || !inner->parent)
        return {};
    // Parents are given in the key column, the only one whose cells have children.
    return createIndex(inner->parent->row, keyColumn, inner->parent);
}

int DataTreeModel::rowCount(const QModelIndex& parent) const
{
    // Cells of the value column have no rows below them. The invalid root index has column -1 and
    // passes.
    if (parent.column() > keyColumn)
        return 0;
    return int(children(parent).size());
}

int DataTreeModel::columnCount(const QModelIndex&) const
{
    return 2;
}

// Answers from the nodes without making child items, so a view can tell which rows expand without
// building the level below each of them.
bool DataTreeModel::hasChildren(const QModelIndex& parent) const
{
    const Item* owner = item(parent);
    return owner ? parent.column() == keyColumn && !owner->node->children.isEmpty() : !m_roots.empty();
}

bool DataTreeModel::isContainer(const QModelIndex& index) const
{
    const Item* row = item(index);
    return row && row->node->isContainer();
}

QVariant DataTreeModel::data(const QModelIndex& index, int role) const
{
    const Item* row = item(index);
    if (!row)
        return {};
    const DataNode& node = *row->node;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ForegroundRole: {
        // Text and colour come from the same cell, so both roles follow one choice of label and
        // style.
        const Cell cell = index.column() == keyColumn ? key(node, row->arrayIndex()) : value(node);
        if (role == Qt::DisplayRole)
            return cell.text;
        // Without a style or a theme colour the result is an empty variant, which leaves the view
        // its default text colour.
        const std::optional<ThemeColor> colour = cell.style ? Theme::syntaxColor(*cell.style) : std::nullopt;
        return colour ? QVariant(colour->resolve(m_palette())) : QVariant();
    }
    case Qt::ToolTipRole:
        // The length is that of the text as drawn, where a line break takes three characters: 58
        // characters with two breaks become 62 and get a tool tip. The tip itself shows the value
        // with its real line breaks.
        if (index.column() == valueColumn && node.value && value(node).text.size() > toolTipLength)
            return *node.value;
        return {};
    case Qt::FontRole:
        return m_font;
    case Qt::SizeHintRole:
        // Only the height is set here; while it is zero or less, the view works out the size
        // itself.
        return m_rowHeight > 0 ? QVariant(QSize(-1, m_rowHeight)) : QVariant();
    default:
        return {};
    }
}

} // namespace quon
