/*
 * Builds a dialog that turns typed text or a clicked list row into a remote host and an optional
 * path. The address field holds the single source of truth: list clicks only write into it, and
 * both the Connect button's enabled state and the final hand-over come from running parse on its
 * text. A successful connect emits connectTo and then closes the sheet; Cancel closes it with no
 * signal.
 */
#include "views/remote/ConnectSheet.h"

#include "core/fs/VirtualPath.h"
#include "widgets/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int sheetWidth = 420;

QWidget* hostRow(const QString& host, bool recent)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(6, 2, 6, 2);
    line->addWidget(ViewStyle::label(host, ViewStyle::monospace(14)));
    line->addStretch();
    if (recent)
        //: Connect sheet: marks a host in the list that was connected before.
        line->addWidget(ViewStyle::label(ConnectSheet::tr("recent"), ViewStyle::font(12), true));
    return row;
}

} // namespace

ConnectSheet::ConnectSheet(const QStringList& recent, const QStringList& configHosts, QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    //: Connect sheet title
    const QString title = tr("Connect to SFTP Host");
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(ViewStyle::label(title, ViewStyle::font(15, QFont::DemiBold)));
    //: Connect sheet: how the connection is made
    QLabel* explanation = ViewStyle::label(tr("Uses ssh as your terminal does: your keys, the agent and "
                                              "~/.ssh/config. A password, a key's passphrase or a new host key "
                                              "is asked for here."),
        ViewStyle::font(13), true, true);
    // 420 less the two 16-pixel margins leaves 388. The dialog's own width is never set, because
    // the fixed-size layout takes it from its contents.
    explanation->setFixedWidth(sheetWidth - 32);
    column->addWidget(explanation);

    m_field = new QLineEdit;
    m_field->setFont(ViewStyle::monospace(14));
    //: Connect sheet: placeholder of the address field; the parts stay in English order
    m_field->setPlaceholderText(tr("user@host:port/path"));
    column->addWidget(m_field);
    setFocusProxy(m_field);

    m_hosts = new QListWidget;
    m_hosts->setFixedHeight(160);
    // Recent hosts come first and a config host already among them is skipped. With recent {a, b}
    // and config {b, c} the list is a, b, c, and the index test below marks a and b as recent.
    QStringList entries = recent;
    for (const QString& host : configHosts)
        if (!recent.contains(host))
            entries << host;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(m_hosts);
        // The row widget draws the host, so the item itself has no text; the click handlers read
        // the address back from this role.
        item->setData(Qt::UserRole, entries[i]);
        QWidget* row = hostRow(entries[i], i < recent.size());
        item->setSizeHint(row->sizeHint());
        m_hosts->setItemWidget(item, row);
    }
    m_hosts->setVisible(!entries.isEmpty());
    column->addWidget(m_hosts);
    connect(m_hosts, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { m_field->setText(item->data(Qt::UserRole).toString()); });
    connect(m_hosts, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_field->setText(item->data(Qt::UserRole).toString());
        connectIfValid();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    //: Connect sheet: closes it without connecting
    auto* cancel = new QPushButton(tr("Cancel"));
    // Keeps Return on Connect: an auto-default button would take over as the default one while it
    // has the focus.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    //: Connect sheet: opens the host in the active panel
    m_connect = new QPushButton(tr("Connect"));
    m_connect->setDefault(true);
    connect(m_connect, &QPushButton::clicked, this, &ConnectSheet::connectIfValid);
    buttons->addWidget(m_connect);
    column->addLayout(buttons);
    // Ties the sheet to its size hint, so it can't be resized by hand and shrinks when the host
    // list is hidden.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_field, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_connect->setEnabled(parse(text).has_value()); });
    // Without recent hosts value(0) is an empty string, which leaves the text unchanged and emits
    // no textChanged. The explicit check below therefore sets the button's first state.
    m_field->setText(recent.value(0));
    m_connect->setEnabled(parse(m_field->text()).has_value());
}

std::optional<ConnectSheet::Address> ConnectSheet::parse(const QString& text)
{
    // The view only narrows over the caller's text; nothing is copied until the path is turned
    // into a string at the end.
    QStringView rest = QStringView(text);
    while (!rest.isEmpty() && (rest.front() == u' ' || rest.front() == u'\t'))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && (rest.back() == u' ' || rest.back() == u'\t'))
        rest.chop(1);
    if (rest.startsWith(VirtualPath::sftpScheme, Qt::CaseInsensitive))
        rest = rest.sliced(VirtualPath::sftpScheme.size());
    // The first slash splits host from path and stays with the path. "me@box:22/srv" has it at
    // index 9, giving "me@box:22" and "/srv"; "box/" gives the path "/", while "box" gives no path
    // at all.
    const qsizetype slash = rest.indexOf(u'/');
    const std::optional<RemoteHost> host = RemoteHost::parse(slash < 0 ? rest : rest.first(slash));
    if (!host)
        return std::nullopt;
    return Address {*host, slash < 0 ? std::nullopt : std::optional(rest.sliced(slash).toString())};
}

void ConnectSheet::connectIfValid()
{
    // Parsed afresh because a double click arrives here without passing through the button, whose
    // disabled state would otherwise stop bad text.
    const std::optional<Address> address = parse(m_field->text());
    if (!address)
        return;
    emit connectTo(address->first, address->second);
    accept();
}

} // namespace quon
