#include "views/sql/ConnectionSheet.h"

#include "core/sql/DatabaseDriver.h"
#include "core/sql/SQLError.h"
#include "core/sql/TLSMode.h"
#include "model/base/Symbol.h"
#include "model/sql/ConnectionForm.h"
#include "views/commands/ContextMenus.h"
#include "widgets/Spinner.h"
#include "widgets/ViewStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int margin = 24;
constexpr int controlPixels = 15;
constexpr int statusHeight = 36; // two lines: the line keeps its place when empty

QLineEdit* textField(const QString& placeholder = {})
{
    auto* field = new QLineEdit;
    field->setFont(ViewStyle::font(controlPixels));
    field->setPlaceholderText(placeholder);
    return field;
}

// A control and what follows it on its row.
QWidget* line(std::initializer_list<QWidget*> parts, int stretchOf = 0)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    int index = 0;
    for (QWidget* part : parts)
        layout->addWidget(part, index++ == stretchOf ? 1 : 0);
    return row;
}

// A wrapping note of a known width, so that its rows reserve its whole height.
QLabel* note(const QString& text)
{
    constexpr int noteWidth = 440;
    QLabel* label = ViewStyle::label(text, ViewStyle::font(13), true, true);
    label->setFixedWidth(noteWidth);
    label->setMinimumHeight(label->heightForWidth(noteWidth));
    return label;
}

// The note under the TLS menu for the modes that take any certificate.
bool leavesCertificateUnchecked(TLSMode mode)
{
    return mode == TLSMode::prefer || mode == TLSMode::require;
}

void setTextKeepingCursor(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

} // namespace

ConnectionSheet::ConnectionSheet(ConnectionForm* form, QWidget* parent)
    : QDialog(parent), m_form(form), m_grid(new QGridLayout)
{
    form->setParent(this);
    const bool isNew = form->request().isNew;
    const QString title = isNew ? /*: Connection sheet title for a connection not saved yet */ tr("New Connection")
                                : /*: Connection sheet title for a saved connection */ tr("Edit Connection");
    setWindowModality(Qt::WindowModal);
    setWindowTitle(title);
    setFixedWidth(sheetWidth);
    setFont(ViewStyle::font(14));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(0);
    column->addWidget(ViewStyle::label(title, ViewStyle::font(18, QFont::DemiBold)));
    column->addSpacing(20);
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(14);
    m_grid->setColumnStretch(1, 1);
    column->addLayout(m_grid);

    //: Connection sheet: placeholder of the name field
    m_name = textField(tr("Production, Shop (local)…"));
    //: Connection sheet: label of the connection's name
    addRow(tr("Name"), m_name, nullptr);

    auto* drivers = new QWidget;
    auto* driverRow = new QHBoxLayout(drivers);
    driverRow->setContentsMargins(0, 0, 0, 0);
    driverRow->setSpacing(0);
    for (DatabaseDriver driver : DatabaseDrivers::all) {
        auto* button = new QPushButton(DatabaseDrivers::title(driver));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setAutoDefault(false);
        button->setFont(ViewStyle::font(13));
        connect(button, &QPushButton::clicked, form, [form, driver] { form->setDriver(driver); });
        driverRow->addWidget(button);
        m_drivers.append(button);
    }
    driverRow->addStretch();
    //: Connection sheet: label of the database kind (MariaDB, PostgreSQL…)
    addRow(tr("Server"), drivers, nullptr);
    addDivider(nullptr);

    //: Connection sheet: placeholder of the SQLite file's path
    m_file = textField(tr("/path/to/database.sqlite"));
    //: Connection sheet: button that opens a file dialog for the SQLite file
    auto* choose = new QPushButton(tr("Choose…"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &ConnectionSheet::chooseFile);
    //: Connection sheet: label of the SQLite file's path
    addRow(tr("File"), line({m_file, choose}), &m_fileRows);

    //: Connection sheet: placeholder of the host field, a sample name and a sample address
    m_host = textField(tr("db.example.com or 192.0.2.10"));
    m_port = textField();
    m_port->setFixedWidth(84);
    //: Connection sheet: label before the port field
    QLabel* portLabel = ViewStyle::label(tr("Port"), ViewStyle::font(14));
    //: Connection sheet: label of the server's host
    addRow(tr("Host"), line({m_host, portLabel, m_port}), &m_serverRows);
    //: Connection sheet: placeholder of the database field
    m_database = textField(tr("empty lists them all"));
    //: Connection sheet: label of the database to open
    addRow(tr("Database"), m_database, &m_serverRows);
    addDivider(&m_serverRows);
    m_user = textField();
    //: Connection sheet: label of the login's user name
    addRow(tr("User"), m_user, &m_serverRows);
    m_password = textField();
    m_password->setEchoMode(QLineEdit::Password);
    //: Connection sheet: label of the login's password
    addRow(tr("Password"), m_password, &m_serverRows);
    addDivider(&m_serverRows);

    m_tls = new QComboBox;
    m_tls->setFont(ViewStyle::font(controlPixels));
    m_tls->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (TLSMode mode : TLSModes::all)
        m_tls->addItem(TLSModes::title(mode));
    m_tlsNote = note(
        //: Connection sheet: under the TLS menu for "When offered" and "Required"
        tr("The certificate is not checked: a server that asks for the password itself gets it only after you agree."));
    auto* tls = new QWidget;
    auto* tlsColumn = new QVBoxLayout(tls);
    tlsColumn->setContentsMargins(0, 0, 0, 0);
    tlsColumn->setSpacing(8);
    tlsColumn->addWidget(m_tls, 0, Qt::AlignLeft);
    tlsColumn->addWidget(m_tlsNote);
    //: Connection sheet: label of the encryption menu
    addRow(tr("TLS"), tls, &m_serverRows);

    //: Connection sheet: the checkbox that turns the SSH tunnel on
    m_tunnel = new QCheckBox(tr("Connect through an SSH server"));
    m_tunnel->setFont(ViewStyle::font(controlPixels));
    //: Connection sheet: label of the SSH tunnel checkbox
    addRow(tr("SSH tunnel"), m_tunnel, &m_serverRows);

    //: Connection sheet: placeholder of the SSH server field; the parts stay in English order
    m_tunnelField = textField(tr("user@host:port"));
    m_tunnelField->setFont(ViewStyle::monospace(controlPixels));
    m_hostsAction = m_tunnelField->addAction(
        Symbols::icon(Symbol::chevronDown, palette().color(QPalette::PlaceholderText)), QLineEdit::TrailingPosition);
    //: Connection sheet: tooltip of the button that lists the hosts of the user's ssh configuration
    m_hostsAction->setToolTip(tr("Hosts in ~/.ssh/config"));
    connect(m_hostsAction, &QAction::triggered, this, &ConnectionSheet::showConfigHosts);
    auto* tunnel = new QWidget;
    auto* tunnelColumn = new QVBoxLayout(tunnel);
    tunnelColumn->setContentsMargins(0, 0, 0, 0);
    tunnelColumn->setSpacing(8);
    tunnelColumn->addWidget(m_tunnelField);
    tunnelColumn->addWidget(note(
        //: Connection sheet: under the SSH server field
        tr("Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. Host and port above are the "
           "database as the SSH server reaches it: 127.0.0.1 when both run on the same machine.")));
    //: Connection sheet: label of the SSH server's address
    addRow(tr("SSH server"), tunnel, &m_tunnelRows);

    column->addSpacing(16);
    auto* status = new QHBoxLayout;
    status->setSpacing(8);
    m_spinner = new Spinner(14);
    status->addWidget(m_spinner, 0, Qt::AlignTop);
    m_status = ViewStyle::label(QString(), ViewStyle::font(14), false, true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A known width, so that the height of a wrapped failure is known before the sheet is laid out again.
    m_status->setFixedWidth(sheetWidth - 2 * margin - m_spinner->sizeHint().width() - status->spacing());
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status->addWidget(m_status, 1);
    column->addLayout(status);
    column->addSpacing(12);

    auto* buttons = new QHBoxLayout;
    //: Connection sheet: tries the connection without saving it
    m_test = new QPushButton(tr("Test"));
    m_test->setAutoDefault(false);
    connect(m_test, &QPushButton::clicked, form, &ConnectionForm::test);
    buttons->addWidget(m_test);
    buttons->addStretch(1);
    //: Connection sheet: closes it without saving
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    //: Connection sheet: stores the connection and closes the sheet
    m_save = new QPushButton(tr("Save"));
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &ConnectionSheet::accept);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    const ConnectionProfile& profile = form->profile();
    m_name->setText(profile.name);
    m_file->setText(profile.database);
    m_host->setText(profile.host);
    m_port->setText(form->portText());
    m_database->setText(profile.database);
    m_user->setText(profile.user);
    m_tunnelField->setText(form->tunnelText());
    connect(m_name, &QLineEdit::textEdited, form, &ConnectionForm::setName);
    connect(m_file, &QLineEdit::textEdited, form, &ConnectionForm::setDatabase);
    connect(m_host, &QLineEdit::textEdited, form, &ConnectionForm::setHost);
    connect(m_port, &QLineEdit::textEdited, form, &ConnectionForm::setPortText);
    connect(m_database, &QLineEdit::textEdited, form, &ConnectionForm::setDatabase);
    connect(m_user, &QLineEdit::textEdited, form, &ConnectionForm::setUser);
    connect(m_password, &QLineEdit::textEdited, form, &ConnectionForm::setPassword);
    connect(m_tunnelField, &QLineEdit::textEdited, form, &ConnectionForm::setTunnelText);
    connect(m_tls, &QComboBox::activated, form, [form](int index) { form->setTls(TLSModes::all.at(index)); });
    connect(m_tunnel, &QCheckBox::toggled, form, &ConnectionForm::setUsesTunnel);
    connect(form, &ConnectionForm::changed, this, &ConnectionSheet::refresh);
    connect(form, &ConnectionForm::saved, this, [this] { QDialog::accept(); });
    pickFile = [this] {
        //: Connection sheet: title of the dialog that picks the SQLite file
        return QFileDialog::getOpenFileName(this, tr("Choose the database file"));
    };
    refresh();
    m_name->setFocus();
}

void ConnectionSheet::addRow(const QString& label, QWidget* control, QList<QWidget*>* group)
{
    const int row = m_grid->rowCount();
    QLabel* title = ViewStyle::label(label, ViewStyle::font(controlPixels));
    title->setBuddy(control);
    control->setAccessibleName(label);
    // Level with the first line of its control: a note may hang below that line.
    title->setFixedHeight(std::max(title->sizeHint().height(), m_name ? m_name->sizeHint().height() : 0));
    m_grid->addWidget(title, row, 0, Qt::AlignRight | Qt::AlignTop);
    m_grid->addWidget(control, row, 1);
    if (group)
        *group << title << control;
}

void ConnectionSheet::addDivider(QList<QWidget*>* group)
{
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    m_grid->addWidget(divider, m_grid->rowCount(), 0, 1, 2);
    if (group)
        *group << divider;
}

QPushButton* ConnectionSheet::driverButton(int index) const
{
    return m_drivers.value(index);
}

bool ConnectionSheet::offersConfigHosts() const
{
    return m_hostsAction->isVisible();
}

QString ConnectionSheet::statusShown() const
{
    return m_status->text();
}

void ConnectionSheet::refresh()
{
    const ConnectionForm& form = *m_form;
    const ConnectionProfile& profile = form.profile();
    const bool sqlite = profile.driver == DatabaseDriver::sqlite;
    for (qsizetype i = 0; i < m_drivers.size(); ++i) {
        const bool chosen = DatabaseDrivers::all[i] == profile.driver;
        m_drivers[i]->setChecked(chosen);
        // The style's pressed shade hardly shows in the dark palette: the chosen segment wears the selection colours.
        QPalette colours = palette();
        if (chosen) {
            colours.setColor(QPalette::Button, colours.color(QPalette::Highlight));
            colours.setColor(QPalette::ButtonText, colours.color(QPalette::HighlightedText));
        }
        m_drivers[i]->setPalette(colours);
    }
    for (QWidget* widget : std::as_const(m_fileRows))
        widget->setVisible(sqlite);
    for (QWidget* widget : std::as_const(m_serverRows))
        widget->setVisible(!sqlite);
    for (QWidget* widget : std::as_const(m_tunnelRows))
        widget->setVisible(!sqlite && form.usesTunnel());
    // The model may change a field the user did not type in: a chosen file names the connection.
    setTextKeepingCursor(m_name, profile.name);
    setTextKeepingCursor(m_file, profile.database);
    setTextKeepingCursor(m_database, profile.database);
    setTextKeepingCursor(m_tunnelField, form.tunnelText());
    const std::optional<int> defaultPort = DatabaseDrivers::defaultPort(profile.driver);
    m_port->setPlaceholderText(defaultPort ? QString::number(*defaultPort) : QString());
    m_password->setPlaceholderText(form.passwordPlaceholder().value_or(QString()));
    m_tls->setCurrentIndex(
        int(std::find(TLSModes::all.begin(), TLSModes::all.end(), profile.tls) - TLSModes::all.begin()));
    m_tlsNote->setVisible(!sqlite && leavesCertificateUnchecked(profile.tls));
    m_tunnel->setChecked(form.usesTunnel());
    m_hostsAction->setVisible(!form.configHosts().isEmpty());

    const std::optional<QString> problem = form.problem();
    m_test->setEnabled(!problem && !form.testing());
    m_save->setEnabled(!problem && !form.saving());
    m_spinner->setVisible(form.testing());
    QString text = QStringLiteral(" ");
    QColor colour = palette().color(QPalette::WindowText);
    if (form.testing()) {
        text = sqlite
            ? /*: Connection sheet: while the test opens a SQLite file */ tr("Opening…")
            : /*: Connection sheet: while the test connects; %1 the connection in one line */ tr("Connecting to %1…")
                  .arg(form.edited().summary());
    } else if (form.saveFailure()) {
        text = *form.saveFailure();
        colour = ViewStyle::red(palette());
    } else if (const std::optional<SQLModel::TestOutcome>& result = form.testResult()) {
        if (result->error) {
            text = u"\u2715 " + result->error->description();
            colour = ViewStyle::red(palette());
        } else {
            text = u"\u2713 " + result->text.value_or(QString());
            colour = QColor(0x1f, 0x9d, 0x3a);
        }
    } else if (problem) {
        text = *problem;
        colour = palette().color(QPalette::PlaceholderText);
    }
    m_status->setText(text);
    m_status->setMinimumHeight(std::max(statusHeight, m_status->heightForWidth(m_status->width())));
    ViewStyle::setTextColour(m_status, colour);
    // Rows come and go with the driver and the tunnel: the height follows, the width stays.
    adjustSize();
}

void ConnectionSheet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The status line's colours are the palette's.
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

void ConnectionSheet::chooseFile()
{
    const QString path = pickFile();
    if (!path.isEmpty())
        m_form->chooseFile(path);
}

void ConnectionSheet::showConfigHosts()
{
    QList<ContextMenuEntry> entries;
    for (const QString& host : m_form->configHosts())
        entries << ContextMenuEntry::item(host, true, [form = QPointer(m_form), host] {
            if (form)
                form->setTunnelText(host);
        });
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(ViewStyle::font(controlPixels));
    ContextMenus::fill(*menu, entries, AppMode::sql);
    menu->popup(QCursor::pos());
}

void ConnectionSheet::accept()
{
    m_form->save();
}

} // namespace quon
